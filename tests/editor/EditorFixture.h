#pragma once

// A main window with every platform seam scripted: message boxes, dialogs and
// file dialogs answer from queues, the documents folder is a fresh temporary
// folder, the clock stands still and the keys have their US names.

#include "FixedClock.h"
#include "FixedDesktopLayout.h"
#include "KeyButtonCodes.h"
#include "ScriptedDialogs.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessageBoxes.h"
#include "editor/KeyGridWidget.h"
#include "editor/MainWindow.h"
#include "keys/KeyButton.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavrix::test {

// Drives the new-table dialog as a user would: picks the chip, clicks the
// matrix, ticks Combo, clicks OK. A control the rules disabled stays as it is.
platform::ScriptedDialogs::Handler chooseType(TableType type);
// Picks `chip` in the table-type dialog and clicks OK.
platform::ScriptedDialogs::Handler chooseChip(Chip chip);

// Evdev key codes as a Linux keyboard reports them.
inline constexpr int evdevA = 30;
inline constexpr int evdevB = 48;
inline constexpr int evdevC = 46;

// A shown main window with every platform seam scripted.
class EditorWindow {
public:
    EditorWindow();
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // File, New with the type dialog answered.
    void newTable(TableType type);
    // A new table of `type` put straight into the document and shown.
    void showTable(TableType type);
    // Presses and releases a key on `button`, as xcb reports it.
    static void typeKey(QWidget* button, int evdev);
    // Types into whatever key button has the focus, which records.
    void typeKeys(std::initializer_list<int> evdevs);
    // Codes entered at `button` one by one, as typing sends them (also codes
    // no PC key has), the focus left where it is.
    void give(KeyButton* button, const std::vector<std::uint16_t>& codes);
    // The macro dialog of `button` run, as a click on the focused key runs
    // it, with the dialog seam's script.
    void runMacroDialog(KeyButton* button);

    QAction* item(const char* name) const;
    // Chooses the menu item `name` (its object name).
    void trigger(const char* name) const;
    // The key button of a position in the view in sight: the layout's where
    // the layout shows one, else the grid's.
    KeyButton* button(KeyPosition at) const;
    KeyButton* gridButton(KeyPosition at) const;
    // Shows the button's level, focuses it and starts its recording, as a
    // click on it would.
    KeyButton* focus(KeyPosition at) const;
    KeyButton* currentButton() const;
    // The title as the desktop shows it: "[*]" becomes "*" with unsaved
    // changes and goes without.
    std::string shownTitle() const;
    QString pathIn(const QString& name) const { return folder.filePath(name); }
    static void writeFile(const QString& path, const std::string& bytes);
    static std::string readFile(const QString& path);

    FixedClock clock{{2024, 3, 5, 14, 3, 9}};
    // US names, whatever the machine's keyboard: a test that wants legends
    // installs them.
    platform::FixedDesktopLayout desktop;
    QTemporaryDir folder;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFileDialogs files;
    std::unique_ptr<MainWindow> window;
};

class EditorTest : public ::testing::Test, public EditorWindow {};

// An ID no process has: that of a child that has ended and been waited for.
long long endedProcess();

// The seven header lines a table of this fixture's clock starts with.
std::string headerText(const std::string& chipLine, const std::string& matrixLine);

} // namespace tavrix::test
