#pragma once

// Options, Key Legends: the keyboard layout whose legends name the keys, kept
// as the user's setting. Until the user chooses, the desktop's layout; "US
// names" is a choice of its own.

#include "legends/LayoutRegistry.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace tavrix {

// The system's keyboard layouts, named in the program's language where the
// XKB data's catalogue translates their descriptions.
std::vector<KnownLayout> translatedLayouts();

// The choice saved: "" for US names, "de(nodeadkeys)" for a layout; none
// until the user has chosen.
std::optional<QString> savedKeyLegends();
void saveKeyLegends(const QString& layout);

// The layout whose legends name the keys: the choice, else the desktop's
// layout (platform::desktopLayout), US names for a plain US desktop; empty
// for US names.
QString keyLegendsInForce();

// Installs the legends of `layout`, empty for US names, and has every key
// shown anew. False, with the reason in `error`, for a layout that cannot be
// read: the legends stay as they were.
bool applyKeyLegends(const QString& layout, QString& error);

// At the editor's start: the legends in force, US names where the desktop's
// layout cannot be read (it is no choice of the user's to be told about).
void applyKeyLegendsAtStart();

// Asks for the legends in a dialog; a layout chosen is installed and saved.
// True when the legends changed.
bool askKeyLegends(QWidget* parent);

} // namespace tavrix
