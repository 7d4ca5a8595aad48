#pragma once

// The key glyphs (rsBack ... rsUp): small pictures that a key button shows
// instead of a caption. They are drawn in code at the scale asked for, so they
// stay sharp on every screen, and are transparent around the picture.

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tavrix {

// Every glyph name, in no particular order.
QStringList glyphNames();
// The glyph's size in device-independent pixels; invalid for an unknown name.
QSize glyphSize(const QString& name);
// The glyph drawn for the given device pixel ratio, its lines in `ink` and
// its red and green arrows made to show on `surface`; null for an unknown
// name.
QPixmap loadGlyph(const QString& name, qreal devicePixelRatio, const QColor& ink = Qt::black,
                  const QColor& surface = Qt::white);
// The glyph at 1x and 2x for a button of this palette (its button text on
// its button face), or of the application's; null for an unknown name.
QIcon glyphIcon(const QString& name, const QPalette& palette);
QIcon glyphIcon(const QString& name);

} // namespace tavrix
