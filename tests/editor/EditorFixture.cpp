#include "EditorFixture.h"

#include "editor/LayoutView.h"
#include "vocabulary/HostLegends.h"

#include "platform/DocumentsFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QWindow>

#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::test {

// setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the handler
// emits it itself. The names in `matrices` must stand in the order of the Matrix values that index
// them.
platform::ScriptedDialogs::Handler chooseType(TableType type) {
    return [type](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(type.chip);
        emit list->activated(type.chip);
        const char* matrices[] = {"Matrix8x8", "Matrix16x8", "Matrix20x12"};
        dialog.findChild<QRadioButton*>(QString::fromLatin1(matrices[type.matrix]))->click();
        // A click toggles, so this relies on the box starting unticked.
        if (type.combo)
            dialog.findChild<QCheckBox*>(QStringLiteral("ComboChk"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
}

platform::ScriptedDialogs::Handler chooseChip(Chip chip) {
    return [chip](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(chip);
        emit list->activated(chip);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
}

EditorWindow::EditorWindow() {
    EXPECT_TRUE(folder.isValid());
    QSettings().clear(); // no recent files, folder or place from another test
    setHostLegends({});
    platform::setDocumentsFolder(folder.path());
    window = std::make_unique<MainWindow>(clock);
    // The keys a button shows are the document's.
    keysOfButton() = [this](const KeyButton& button) {
        return window->document().keysAt(button.position());
    };
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
}

EditorWindow::~EditorWindow() {
    keysOfButton() = {};
    window.reset();
    platform::setDocumentsFolder(QString());
    setHostLegends({});
}

void EditorWindow::newTable(TableType type) {
    dialogs.handlers.push_back(chooseType(type));
    trigger("actionNew");
    QApplication::processEvents();
}

void EditorWindow::showTable(TableType type) {
    window->document().newTable(type, folder.filePath("keys.asm").toStdString());
    window->showLoadedTable();
}

// An X11 key code is the evdev code plus 8, so A arrives as 30 + 8 = 38. The Qt key is left 0, so
// only the native scan code says which key it was. sendEvent delivers at once, so the events may
// live on the stack.
void EditorWindow::typeKey(QWidget* button, int evdev) {
    const auto native = static_cast<quint32>(evdev + 8);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

// The current button is looked up again for each key, because an entered key can move the focus
// on.
void EditorWindow::typeKeys(std::initializer_list<int> evdevs) {
    for (int evdev : evdevs) {
        KeyButton* current = currentButton();
        ASSERT_NE(current, nullptr);
        // As a user clicks the key before typing into it.
        current->setRecording(true);
        typeKey(current, evdev);
    }
}

void EditorWindow::give(KeyButton* button, const std::vector<std::uint16_t>& codes) {
    for (const std::uint16_t code : codes)
        window->editor().typeKey(button->position(), code);
}

void EditorWindow::runMacroDialog(KeyButton* button) {
    window->editor().editKeySequence(*button);
}

QAction* EditorWindow::item(const char* name) const {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// The assertion leaves only this function; the calling test runs on.
void EditorWindow::trigger(const char* name) const {
    QAction* action = item(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
}

KeyButton* EditorWindow::button(KeyPosition at) const {
    if (window->shownLayout())
        if (KeyButton* key = window->layoutView().button(at))
            return key;
    return gridButton(at);
}

KeyButton* EditorWindow::gridButton(KeyPosition at) const {
    return window->grid().button(window->document().table().tableType.chip, at);
}

// The level is shown first, since a button on a hidden page cannot take the focus at once.
KeyButton* EditorWindow::focus(KeyPosition at) const {
    window->grid().setCurrentLevel(at.level);
    KeyButton* focused = button(at);
    focused->setFocus(Qt::MouseFocusReason);
    focused->setRecording(true);
    return focused;
}

std::string EditorWindow::shownTitle() const {
    return window->windowHandle()->title().toStdString();
}

KeyButton* EditorWindow::currentButton() const {
    return window->currentButton();
}

void EditorWindow::writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The marker keeps a file that cannot be opened apart from an empty one.
std::string EditorWindow::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

// The child uses _exit so that it neither runs the parent's exit handlers nor flushes its copied
// buffers. Waiting for it matters: until then the ended child still holds its ID.
long long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string headerText(const std::string& chipLine, const std::string& matrixLine) {
    const std::string separator = ";=================================================\r\n";
    return separator + chipLine + "\r\n" + matrixLine + "\r\n" +
           "; Created: 5 Mar 2024 14:03:09\r\n; Modified: 5 Mar 2024 14:03:09\r\n" + separator +
           "\r\n";
}

} // namespace tavrix::test
