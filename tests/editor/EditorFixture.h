#pragma once

// A main window with every platform seam scripted: message boxes, dialogs and
// file dialogs answer from queues, the documents folder is a fresh temporary
// folder and the clock stands still.

#include "KeyTableMain.h"
#include "KeyboardLayout.h"
#include "ScriptedDialogs.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "TavrixButton.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavrix::test {

class TFixedClock final : public TClock {
public:
    TDateTime Now() const override { return {2024, 3, 5, 14, 3, 9}; }
};

// Counts what the window asks of the keyboard layout.
class TRecordingLayout final : public Ui::TKeyboardLayout {
public:
    void SaveCurrent() override { Calls += "save "; }
    void ActivateUsEnglish() override { Calls += "us "; }
    void RestoreSaved() override { Calls += "restore "; }
    std::string Calls;
};

// Drives the new-table dialog as a user would: picks the chip, clicks the
// matrix, ticks Combo, clicks OK. A control the rules disabled stays as it is.
Ui::TScriptedDialogs::THandler ChooseType(TTableType type);
// Picks `chip` in the table-type dialog and clicks OK.
Ui::TScriptedDialogs::THandler ChooseChip(TTavrixChip chip);

// Evdev key codes as a Linux keyboard reports them.
inline constexpr int EvdevA = 30;
inline constexpr int EvdevB = 48;
inline constexpr int EvdevC = 46;

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // New, with the type dialog answered.
    void NewTable(TTableType type);
    // Presses and releases a key on `button`, as xcb reports it.
    static void TypeKey(QWidget* button, int evdev);
    // Types into whatever key button has the focus.
    void TypeKeys(std::initializer_list<int> evdevs);

    QAction* Item(const char* name) const;
    TTavrixButton* Button(int row, int column, int level);
    QString PathIn(const QString& name) const { return Folder.filePath(name); }
    static void WriteFile(const QString& path, const std::string& bytes);
    static std::string ReadFile(const QString& path);

    TFixedClock Clock;
    QTemporaryDir Folder;
    Ui::TScriptedMessageBoxes Boxes;
    Ui::TScriptedDialogs Dialogs;
    Ui::TScriptedFileDialogs Files;
    TRecordingLayout Layout;
    std::unique_ptr<TKeyMain> Window;
};

// The seven header lines a table of this fixture's clock starts with.
std::string HeaderText(const std::string& chipLine, const std::string& matrixLine);

} // namespace tavrix::test
