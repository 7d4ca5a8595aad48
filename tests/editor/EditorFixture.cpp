#include "EditorFixture.h"

#include "DocumentsFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tavrix::test {

Ui::TScriptedDialogs::THandler ChooseType(TTableType type) {
    return [type](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(type.Chip);
        emit list->activated(type.Chip);
        const char* matrices[] = {"Matrix8x8", "Matrix16x8", "Matrix20x12"};
        dialog.findChild<QRadioButton*>(QString::fromLatin1(matrices[type.Matrix]))->click();
        if (type.Combo)
            dialog.findChild<QCheckBox*>(QStringLiteral("ComboChk"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
}

Ui::TScriptedDialogs::THandler ChooseChip(TTavrixChip chip) {
    return [chip](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TavrixSelection"));
        list->setCurrentIndex(chip);
        emit list->activated(chip);
        dialog.findChild<QPushButton*>(QStringLiteral("OK"))->click();
        return dialog.result();
    };
}

void EditorTest::SetUp() {
    ASSERT_TRUE(Folder.isValid());
    Ui::SetDocumentsFolder(Folder.path());
    Ui::SetKeyboardLayout(&Layout);
    Window = std::make_unique<TKeyMain>(Clock);
    Window->show();
    QApplication::setActiveWindow(Window.get());
    QApplication::processEvents();
}

void EditorTest::TearDown() {
    Window.reset();
    Ui::SetKeyboardLayout(nullptr);
    Ui::SetDocumentsFolder(QString());
}

void EditorTest::NewTable(TTableType type) {
    Dialogs.Handlers.push_back(ChooseType(type));
    Window->New1Click();
    QApplication::processEvents();
}

void EditorTest::TypeKey(QWidget* button, int evdev) {
    const auto native = static_cast<quint32>(evdev + 8);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, native, 0, 0);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, native, 0, 0);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

void EditorTest::TypeKeys(std::initializer_list<int> evdevs) {
    for (int evdev : evdevs) {
        TTavrixButton* current = Window->CurrentKeyButton();
        ASSERT_NE(current, nullptr);
        TypeKey(current, evdev);
    }
}

QAction* EditorTest::Item(const char* name) const {
    return Window->findChild<QAction*>(QString::fromLatin1(name));
}

TTavrixButton* EditorTest::Button(int row, int column, int level) {
    return Window->KeyButton(row, column,
                             PageNumber(Window->Document().Table().TableType.Chip, level));
}

void EditorTest::WriteFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string EditorTest::ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

std::string HeaderText(const std::string& chipLine, const std::string& matrixLine) {
    const std::string separator = ";=================================================\r\n";
    return separator + chipLine + "\r\n" + matrixLine + "\r\n" +
           "; Created: 5 Mar 2024 14:03:09\r\n; Modified: 5 Mar 2024 14:03:09\r\n" + separator +
           "\r\n";
}

} // namespace tavrix::test
