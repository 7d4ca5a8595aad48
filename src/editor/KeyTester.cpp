#include "editor/KeyTester.h"

#include "document/KeyTesting.h"
#include "editor/KeyGridWidget.h"
#include "editor/LayoutView.h"
#include "editor/TableEditor.h"
#include "keys/KeyButton.h"
#include "platform/KeyData.h"
#include "vocabulary/KeyCaption.h"
#include "vocabulary/KeyVocabulary.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

namespace tavrix {
namespace {

constexpr std::uint16_t escCode = 0x29;

} // namespace

// The observer's lambda holds this object, so the destructor has to take it off the document
// again.
KeyTester::KeyTester(TableEditor& editor, QWidget& window)
    : QObject(&window), m_editor(editor), m_window(window) {
    // An undo from the menu changes what the table sends.
    m_observer = m_editor.document().observe([this](const std::vector<KeyPosition>&, bool) {
        if (m_running)
            showProgress();
    });
}

KeyTester::~KeyTester() {
    m_editor.document().forgetObserver(m_observer);
    if (m_running)
        qApp->removeEventFilter(this);
}

void KeyTester::start() {
    // A second start during a test is ignored, as it would throw away the keys already seen.
    if (m_running)
        return;
    m_running = true;
    m_seen.clear();
    m_escapes = 0;
    m_editor.stopRecording();
    // Both views go to the first level, as the positions tested are those of the Normal level.
    m_editor.grid().setCurrentLevel(0);
    m_editor.layoutView().setCurrentIndex(0);
    qApp->installEventFilter(this);
    showProgress();
}

void KeyTester::stop() {
    if (!m_running)
        return;
    m_running = false;
    qApp->removeEventFilter(this);
    // An empty list of positions takes the marks off again.
    m_editor.markKeys({}, testedKeyColour);
    emit stopped();
}

QString KeyTester::progressText() const {
    // %Ln takes the number of testable positions and picks the plural form by it; %1 is the tested
    // count, written in the user's locale.
    return tr("%1 of %Ln positions tested", nullptr, m_testable).arg(QLocale().toString(m_tested));
}

bool KeyTester::eventFilter(QObject* watched, QEvent* event) {
    return takeEvent(watched, event) || QObject::eventFilter(watched, event);
}

bool KeyTester::takeEvent(QObject* watched, QEvent* event) {
    // The application filter sees the events of every object. A key press reaches the QWindow
    // before the widget, and the cast lets that first delivery pass, so one press is not handled
    // twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false; // a dialog or a menu of the window works as ever
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut fires: every key is one to test.
        event->accept();
        return true;
    case QEvent::KeyPress:
        keyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        // The release tells the next press whether it repeats the key.
        keyDataFromEvent(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click on a key would record into it or open its macro.
        return qobject_cast<KeyButton*>(widget) != nullptr;
    default:
        return false;
    }
}

void KeyTester::keyPressed(const QKeyEvent& event) {
    const std::optional<std::uint32_t> data = keyDataFromEvent(event);
    if (!data || (*data & keyDataWasDownFlag))
        return; // a held key counts once
    const std::optional<std::uint16_t> usage = usageOfKeyPress(*data);
    if (!usage) {
        m_escapes = 0;
        emit notice(tr("This key sends no code a table can hold"));
        return;
    }
    m_escapes = *usage == escCode ? m_escapes + 1 : 0;
    if (m_escapes == 2) {
        stop();
        return;
    }
    m_seen.insert(*usage);
    if (!tableSends(m_editor.document().table(), *usage))
        emit notice(tr("%1: no key of this table sends it")
                        .arg(QString::fromStdString(keyCaptionText(*usage))));
    showProgress();
}

void KeyTester::showProgress() {
    const KeyTable& table = m_editor.document().table();
    const std::vector<KeyPosition> tested = testedPositions(table, m_seen);
    // Both counts are stored before progressChanged goes out, so a receiver that calls
    // progressText gets the new numbers.
    m_tested = static_cast<int>(tested.size());
    m_testable = static_cast<int>(testablePositions(table).size());
    m_editor.markKeys(tested, testedKeyColour);
    emit progressChanged();
}

} // namespace tavrix
