#include "editor/EditorStatusBar.h"

#include "editor/ElidedLabel.h"
#include "keys/KeyButton.h"
#include "platform/Contrast.h"

#include <QLabel>

namespace tavrix {

EditorStatusBar::EditorStatusBar(QWidget* parent) : QStatusBar(parent) {
    // Where the next typed key goes and what the key there holds, cut short
    // where the window is narrow; on the right whether keys are being
    // recorded, and the table's type.
    m_keyStatus = new ElidedLabel;
    m_keyStatus->setObjectName(QStringLiteral("keyStatus"));
    addWidget(m_keyStatus, 1);
    m_recordingMark = new QLabel(tr("\u25CF Recording"));
    m_recordingMark->setObjectName(QStringLiteral("recordingMark"));
    QFont bold = m_recordingMark->font();
    bold.setBold(true);
    m_recordingMark->setFont(bold);
    m_recordingMark->hide();
    addPermanentWidget(m_recordingMark);
    m_outsideMatrix = new QLabel;
    m_outsideMatrix->setObjectName(QStringLiteral("outsideMatrix"));
    m_outsideMatrix->hide();
    addPermanentWidget(m_outsideMatrix);
    m_testProgress = new QLabel;
    m_testProgress->setObjectName(QStringLiteral("testProgress"));
    m_testProgress->hide();
    addPermanentWidget(m_testProgress);
    m_tableType = new QLabel;
    m_tableType->setObjectName(QStringLiteral("tableType"));
    addPermanentWidget(m_tableType);
}

void EditorStatusBar::showKey(const KeyButton* current, bool loaded) {
    // The test records nothing: the bar names no recording while it runs.
    const bool recording = !m_testing && current && current->recording();
    if (recording) {
        // Coloured for the palette in force when it shows, light or dark.
        QPalette colours = m_recordingMark->palette();
        colours.setColor(
            QPalette::WindowText,
            contrasting(recordingColour, palette().color(QPalette::Window), textContrast));
        m_recordingMark->setPalette(colours);
    }
    m_recordingMark->setVisible(recording);
    if (m_wasRecording && !recording && !m_testing)
        showMessage(tr("Recording stopped"), recordingStoppedMs);
    else if (recording)
        clearMessage();
    m_wasRecording = recording;
    if (m_testing) {
        m_keyStatus->setText(tr("Press the keys of the keyboard; Esc twice ends the test"));
        return;
    }
    if (!current) {
        m_keyStatus->setText(loaded ? tr("Click a key to record keys into it") : QString());
        return;
    }
    QString key = current->placeAndKeysInWords();
    // A sequence says how long it is: retyping a key makes one.
    if (const int count = current->keyCount(); count > 1)
        //: %1 is where the key is and what it holds; %n how many keys it holds
        key = tr("%1 (%n keys)", nullptr, count).arg(key);
    // The way out first, where a narrow window still shows it.
    m_keyStatus->setText(
        recording ? tr("Hold Esc or click outside the keys to stop recording. %1").arg(key)
                  : tr("%1. Click the key or press Enter to record.").arg(key));
}

void EditorStatusBar::showTest(bool running, const QString& progress) {
    m_testing = running;
    m_testProgress->setVisible(running);
    m_testProgress->setText(progress);
}

void EditorStatusBar::showTableType(const QString& type) {
    m_tableType->setText(type);
}

void EditorStatusBar::showOutsideMatrix(int count, const QString& whole) {
    m_outsideMatrix->setVisible(count > 0);
    m_outsideMatrix->setText(count == 1 ? tr("1 layout key outside the matrix")
                                        : tr("%Ln layout keys outside the matrix", nullptr, count));
    m_outsideMatrix->setToolTip(whole);
    m_outsideMatrix->setAccessibleDescription(whole);
}

} // namespace tavrix
