#pragma once

// Changing the host legends while keys are on screen: every key button
// shows its keys anew at once, and whatever else names keys may follow the
// notice too. The table is untouched; it holds key codes, not names.

#include "vocabulary/HostLegends.h"

#include <QObject>

namespace tavrix {

class HostLegendsNotice : public QObject {
    Q_OBJECT

signals:
    void changed();
};

// The one notice; it lives as long as the program.
HostLegendsNotice& hostLegendsNotice();

// Installs `legends` and tells everyone that shows keys.
void changeHostLegends(HostLegends legends);

} // namespace tavrix
