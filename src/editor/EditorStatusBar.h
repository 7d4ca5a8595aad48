#pragma once

// The main window's status bar: where the next typed key goes and what the
// key there holds, whether keys are being recorded, the key test's state,
// the layout keys the matrix lacks and the table's type.

#include <QStatusBar>

class QLabel;

namespace tavrix {

class KeyButton;

// How long the status bar says that recording stopped.
inline constexpr int recordingStoppedMs = 4000;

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

private:
    QLabel* m_keyStatus = nullptr;
    QLabel* m_recordingMark = nullptr;
    QLabel* m_outsideMatrix = nullptr;
    QLabel* m_testProgress = nullptr;
    QLabel* m_tableType = nullptr;
    bool m_wasRecording = false;
    bool m_testing = false;
};

} // namespace tavrix
