#pragma once

// The main window's status bar: where the next typed key goes and what the
// key there holds, whether keys are being recorded, the key test's state,
// the layout keys the matrix lacks and the table's type. A message (a menu
// item's tip, the key test's word on a key) stands in for the key's text
// while it lasts.
//
// The texts share the bar's width in order of importance: the recording
// mark, then the message or the key's text, then the test's progress, the
// layout keys outside the matrix and the table's type. A text with too
// little room is cut with "…" and shows whole in its tooltip; one that would
// keep too little of itself hides, and so do all less important ones.

#include <QStatusBar>

#include <vector>

namespace tavrix {

class ElidedLabel;
class KeyButton;

// How long the status bar says that recording stopped.
inline constexpr int recordingStoppedMs = 4000;

// The widths the texts get of `room`, in order of importance: each gets
// what it wants while room is left, `gap` apart; one left with less than
// `least` of what it wants gets 0, and so does every one after it. The
// first gets what is left however little. A text that wants 0 takes nothing.
std::vector<int> shareStatusRoom(const std::vector<int>& wanted, int room, int gap, int least);

class EditorStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit EditorStatusBar(QWidget* parent = nullptr);

    // The current key, or none, and whether it records; `loaded` while a
    // table is open. While the keys are tested the bar shows the test alone.
    void showKey(const KeyButton* current, bool loaded);
    // The key test runs, with `progress` ("2 of 3 positions tested"), or not.
    void showTest(bool running, const QString& progress);
    void showTableType(const QString& type);
    // How many keys of the layout shown lie outside the matrix, and all of
    // them in words; none hides the note.
    void showOutsideMatrix(int count, const QString& whole);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The message is drawn by its own label, cut to fit; the bar draws only
    // its panel.
    void paintEvent(QPaintEvent* event) override;

private:
    ElidedLabel* addText(const char* name);
    // Gives each text its share of the line's width.
    void fit();

    QWidget* m_line = nullptr;
    ElidedLabel* m_keyStatus = nullptr;
    ElidedLabel* m_message = nullptr;
    ElidedLabel* m_recordingMark = nullptr;
    ElidedLabel* m_outsideMatrix = nullptr;
    ElidedLabel* m_testProgress = nullptr;
    ElidedLabel* m_tableType = nullptr;
    bool m_wasRecording = false;
    bool m_testing = false;
    bool m_recording = false;
};

} // namespace tavrix
