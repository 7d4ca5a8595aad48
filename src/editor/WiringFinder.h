#pragma once

// Keys, Find Wiring: the chip gets a probe table in which every Normal-level
// position sends a key of its own; while the finder holds the keyboard, each
// key pressed on the panel names the matrix position it is wired to. At the
// end, however it ends, the user's own table goes back to the chip. The
// document is only read. Keys, Find Wiring runs it modally; shown modeless
// beside a layout editor it still holds the keyboard while the mouse clicks
// the key that the next press names.

#include "document/KeyPosition.h"
#include "document/KeyTable.h"
#include "download/core/HeldDevices.h"
#include "download/core/ProbeTable.h"
#include "hid/HidDevice.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

namespace tavrix {

class WiringFinder final : public QDialog {
    Q_OBJECT

public:
    // A copy of `userTable` is what the chip gets back; `chipName` is the
    // chip as the Download menu names it.
    WiringFinder(const KeyTable& userTable, HidDevicePtr chip, const QString& chipName,
                 QWidget* parent = nullptr);
    ~WiringFinder() override;

    // Downloads the first pass and holds the keyboard. False when the probe
    // did not reach the chip; the user has been told, and the user's table
    // has been sent back.
    bool start();
    // The positions found, in the order their keys were first pressed.
    const std::vector<KeyPosition>& found() const { return m_found; }
    int pass() const { return m_pass; }
    int passCount() const { return m_probe.passCount(); }
    bool listening() const { return m_listening; }
    // The user's table is on the chip again.
    bool restored() const { return m_restored; }

    void done(int result) override;

signals:
    // A key was pressed whose position had not been found yet; row and
    // column from 0, as the grid's labels and layout files count them.
    void positionFound(int row, int column);
    // Every press that names a position, found before or not: shown beside
    // a layout editor (modeless), the position goes to the key clicked last.
    void positionPressed(int row, int column);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void nextPass();
    // Sends the pass's probe; on failure ends the search.
    bool sendPass();
    void listen(bool on);
    void keyPressed(std::uint16_t usage);
    // Sends the user's table back, offering to try again while it fails.
    void restore();
    void showPass();

    KeyTable m_user;
    WiringProbe m_probe;
    HidDevicePtr m_chip;
    QString m_chipName;
    std::vector<KeyPosition> m_found;
    int m_pass = 0;
    std::optional<std::uint8_t> m_lead; // the first code of a two-code key
    bool m_listening = false;
    bool m_probing = false; // a probe may be on the chip
    bool m_restored = true;

    QLabel* m_passLabel = nullptr;
    QLabel* m_lastFound = nullptr;
    QLabel* m_notice = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_nextPass = nullptr;
};

// Keys, Find Wiring on the chips `devices` holds: asks which chip when there
// are several, runs the finder over `window` for `userTable`, calls
// `positionFound` for each position found (row and column from 0) and
// answers the finder's last word for the status bar; empty when nothing ran.
QString findWiring(QWidget* window, const KeyTable& userTable, const HeldDevices& devices,
                   const std::function<void(int row, int column)>& positionFound);

// The pressed key's code as the key button reads it: by the scan code; empty
// for a release, a repeat or a key the chips have no code for.
std::optional<std::uint16_t> usageOfPress(const QKeyEvent& event);

} // namespace tavrix
