#include "editor/EditorStatusBar.h"

#include "editor/ElidedLabel.h"
#include "keys/KeyButton.h"
#include "platform/Contrast.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace tavrix {

std::vector<int> shareStatusRoom(const std::vector<int>& wanted, int room, int gap, int least) {
    std::vector<int> given(wanted.size(), 0);
    bool first = true;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] <= 0)
            continue;
        const int left = room - (first ? 0 : gap);
        const int share = std::clamp(left, 0, wanted[i]);
        if (!first && share < std::min(least, wanted[i]))
            break;
        given[i] = share;
        room = left - share;
        first = false;
    }
    return given;
}

EditorStatusBar::EditorStatusBar(QWidget* parent) : QStatusBar(parent) {
    // One line of the bar's whole width holds every text: the bar itself
    // would push its widgets' texts past each other or cut them mid-word.
    m_line = new QWidget;
    m_line->setObjectName(QStringLiteral("statusLine"));
    m_line->installEventFilter(this);
    addPermanentWidget(m_line, 1);
    m_keyStatus = addText("keyStatus");
    m_message = addText("statusMessage");
    m_recordingMark = addText("recordingMark");
    m_recordingMark->setText(tr("\u25CF Recording"));
    QFont bold = m_recordingMark->font();
    bold.setBold(true);
    m_recordingMark->setFont(bold);
    m_outsideMatrix = addText("outsideMatrix");
    m_testProgress = addText("testProgress");
    m_tableType = addText("tableType");
    // As tall as the bold mark: a font family's weights share their line
    // height, and the bold face loads only once recording first shows.
    m_line->setMinimumHeight(m_keyStatus->sizeHint().height());
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        m_message->setText(message);
        fit();
    });
    fit();
}

ElidedLabel* EditorStatusBar::addText(const char* name) {
    auto* label = new ElidedLabel(m_line);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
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
    m_recording = recording;
    if (m_wasRecording && !recording && !m_testing)
        showMessage(tr("Recording stopped"), recordingStoppedMs);
    else if (recording)
        clearMessage();
    m_wasRecording = recording;
    if (m_testing) {
        m_keyStatus->setText(tr("Press the keys of the keyboard; Esc twice ends the test"));
    } else if (!current) {
        m_keyStatus->setText(loaded ? tr("Click a key to record keys into it") : QString());
    } else {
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
    fit();
}

void EditorStatusBar::showTest(bool running, const QString& progress) {
    m_testing = running;
    m_testProgress->setText(running ? progress : QString());
    fit();
}

void EditorStatusBar::showTableType(const QString& type) {
    m_tableType->setText(type);
    fit();
}

void EditorStatusBar::showOutsideMatrix(int count, const QString& whole) {
    m_outsideMatrix->setText(count == 0 ? QString()
                             : count == 1
                                 ? tr("1 layout key outside the matrix")
                                 : tr("%Ln layout keys outside the matrix", nullptr, count));
    m_outsideMatrix->setToolTip(whole);
    m_outsideMatrix->setAccessibleDescription(whole);
    fit();
}

void EditorStatusBar::fit() {
    // The message, while there is one, in place of the key's text.
    const bool message = !currentMessage().isEmpty();
    ElidedLabel* main = message ? m_message : m_keyStatus;
    (message ? m_keyStatus : m_message)->hide();
    // In order of importance, and from the right edge, as they stand.
    const std::vector<ElidedLabel*> byImportance{m_recordingMark, main, m_testProgress,
                                                 m_outsideMatrix, m_tableType};
    const std::vector<ElidedLabel*> fromRight{m_tableType, m_outsideMatrix, m_testProgress,
                                              m_recordingMark};
    std::vector<int> wanted;
    for (const ElidedLabel* text : byImportance) {
        const bool shown = text == m_recordingMark ? m_recording : !text->text().isEmpty();
        wanted.push_back(shown ? text->sizeHint().width() : 0);
    }
    const int gap = 2 * fontMetrics().averageCharWidth();
    const std::vector<int> given =
        shareStatusRoom(wanted, m_line->width(), gap, 8 * fontMetrics().averageCharWidth());
    const int height = m_line->height();
    for (std::size_t i = 0; i < byImportance.size(); ++i)
        if (given[i] > 0)
            byImportance[i]->resize(given[i], height);
    main->move(0, 0);
    int right = m_line->width();
    for (ElidedLabel* text : fromRight) {
        const auto at = std::find(byImportance.begin(), byImportance.end(), text);
        const int width = given[static_cast<std::size_t>(at - byImportance.begin())];
        if (width > 0) {
            right -= width;
            text->move(right, 0);
            right -= gap;
        }
    }
    for (std::size_t i = 0; i < byImportance.size(); ++i)
        byImportance[i]->setVisible(given[i] > 0);
    // The bar draws the frames of the texts that show.
    update();
}

bool EditorStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_line && event->type() == QEvent::Resize)
        fit();
    return QStatusBar::eventFilter(watched, event);
}

void EditorStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    for (const ElidedLabel* text : m_line->findChildren<ElidedLabel*>()) {
        if (!text->isVisible())
            continue;
        QStyleOption frame;
        frame.rect = QRect(text->mapTo(this, QPoint()), text->size()).adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, text);
    }
}

} // namespace tavrix
