#include "keys/MacroDialog.h"
#include "KeyButtonCodes.h"
#include "ScriptedDialogs.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace tavrix {
namespace {

using test::codes;
using test::Codes;

// Slot contents, 0 for an empty slot.
Codes slotCodes(const MacroDialog& dialog) {
    Codes codes;
    for (int k = 1; k <= dialog.slotCount(); ++k)
        codes.push_back(dialog.slotCode(k));
    return codes;
}

std::unique_ptr<MacroDialog> makeForm(int slotCount, QWidget* owner) {
    return std::make_unique<MacroDialog>(slotCount, owner);
}

Chip chipOf(int slotCount) {
    return slotCount == 8 ? Chip::Sylvo : slotCount == 4 ? Chip::Mirsk : Chip::Pentra;
}

// A calling key button in a window, as the grid holds it, with a sibling for
// its focus to move on to.
// The test keeps the keys of the button's position, as a table does.
struct Caller {
    explicit Caller(int kind, Codes codes = {}) : type{chipOf(kind), Matrix::M16x8, false} {
        keys.keys = std::move(codes);
        button = new KeyButton(&window);
        next = new KeyButton(&window);
        next->move(50, 0);
        show();
        window.show();
        button->setFocus();
        test::keysOfButton() = [this](const KeyButton&) { return keys; };
    }
    ~Caller() { test::keysOfButton() = {}; }
    void show() { button->showKeys(keys, FaceRule::of(type, {0, 1, 1})); }

    TableType type;
    PositionKeys keys;
    QWidget window;
    KeyButton* button;
    KeyButton* next;
};

// Runs execute() on `caller` with a script that works the visible dialog and
// answers its result. Returns what execute() answers.
std::optional<PositionKeys> runForm(int kind, Caller& caller,
                            const std::function<int(MacroDialog&)>& script) {
    platform::ScriptedDialogs dialogs;
    dialogs.handlers.push_back([&](QDialog& d) {
        d.show();
        return script(dynamic_cast<MacroDialog&>(d));
    });
    auto dialog = makeForm(kind, caller.button);
    return dialog->execute(*caller.button, caller.keys, caller.type);
}

int press(QDialog& dialog, const char* name) {
    dialog.findChild<QAbstractButton*>(name)->click();
    return dialog.result();
}

void sendKey(QWidget* target, QEvent::Type type, int evdev) {
    QKeyEvent event(type, 0, Qt::NoModifier, static_cast<quint32>(evdev + 8), 0, 0);
    QApplication::sendEvent(target, &event);
}

// Types into whichever control has the focus, as the keyboard would.
void type(QDialog& dialog, QEvent::Type type, int evdev) {
    sendKey(dialog.focusWidget(), type, evdev);
}

constexpr int evdevLeftShift = 42, evdevA = 30, evdevB = 48;

TEST(MacroDialog, FormsBySlotCount) {
    struct Case {
        int kind;
        const char* title;
        const char* okName;
        int slotCount;
        int rows;
    };
    const Case cases[] = {
        {31, "Macro", "OK", 31, 4},
        {8, "Key sequence", "Ok", 8, 1},
        {4, "Key sequence", "Ok", 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto dialog = makeForm(c.kind, nullptr);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        // The form takes the size its controls need, and keeps it.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        ASSERT_EQ(dialog->slotCount(), c.slotCount);
        std::set<int> rows;
        for (int k = 1; k <= c.slotCount; ++k)
            rows.insert(dialog->slot(k)->y());
        EXPECT_EQ(int(rows.size()), c.rows);
        EXPECT_NE(dialog->findChild<QPushButton*>(c.okName), nullptr);
        EXPECT_EQ(dialog->findChild<QRadioButton*>("Typing") != nullptr, c.kind == 31);
        for (const char* name : {"Stable", "Typing"}) {
            if (auto* mode = dialog->findChild<QRadioButton*>(name)) {
                EXPECT_FALSE(mode->toolTip().isEmpty()) << name;
            }
        }
        for (const char* name : {"Edit", "Insert", "Delete", "ClearAll"})
            EXPECT_EQ(dialog->findChild<QToolButton*>(name)->focusPolicy(), Qt::NoFocus);
        // Every control lies inside the form, clear of the others.
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(dialog->rect().contains(control->geometry()));
            for (QWidget* other : controls) {
                if (other != control) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << "overlaps " << other->objectName().toStdString();
                }
            }
        }
    }
}

// A style whose dialogs put Cancel before OK, as some desktops do.
class CancelFirstStyle : public QProxyStyle {
public:
    CancelFirstStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// OK and Cancel stand in the desktop's order; whatever it is, the last key
// of a sequence moves the focus on to OK, not to the button that comes first.
TEST(MacroDialog, TheLastKeyMovesOnToOKInTheDesktopsOrder) {
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new CancelFirstStyle);
    for (int kind : {31, 4}) {
        SCOPED_TRACE(chipOf(kind));
        Caller caller(kind);
        runForm(kind, caller, [&](MacroDialog& d) {
            auto* ok = d.findChild<QPushButton*>(kind == 31 ? "OK" : "Ok");
            auto* cancel = d.findChild<QPushButton*>("Cancel");
            EXPECT_LT(cancel->mapTo(&d, QPoint()).x(), ok->mapTo(&d, QPoint()).x());
            d.slot(d.slotCount())->setFocus();
            d.slot(d.slotCount())->setRecording(true);
            type(d, QEvent::KeyPress, evdevA);
            EXPECT_EQ(d.focusWidget(), ok);
            return press(d, "Cancel");
        });
    }
    QApplication::setStyle(before);
}

TEST(MacroDialog, OpensWithTheButtonsKeysAndFocusOnTheFirstEmptySlot) {
    struct Case {
        int kind;
        int keys;
        int focusedSlot;
    };
    const Case cases[] = {{31, 0, 1}, {31, 3, 4}, {31, 31, 31}, {8, 8, 8}, {4, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys, " << chipOf(c.kind));
        Codes keys;
        for (int i = 0; i < c.keys; ++i)
            keys.push_back(static_cast<std::uint16_t>(0x04 + i));
        Caller caller(c.kind, keys);
        runForm(c.kind, caller, [&](MacroDialog& d) {
            Codes expected = keys;
            expected.resize(d.slotCount(), 0);
            EXPECT_EQ(slotCodes(d), expected);
            EXPECT_EQ(d.focusWidget(), d.slot(c.focusedSlot));
            // One key a slot, each drawn as a key alone.
            EXPECT_EQ(d.slot(1)->face().rule.keyLimit, 1);
            return press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, OKAnswersTheFilledSlotsAndCancelNothing) {
    Caller caller(31, {0x04, 0x05, 0x06});
    caller.keys.macro = 3;
    caller.show();

    EXPECT_EQ(runForm(31, caller,
                      [](MacroDialog& d) {
                          d.clearSlots();
                          d.findChild<QRadioButton*>("Typing")->click();
                          return press(d, "Cancel");
                      }),
              std::nullopt);
    // The dialog only answers: the button shows what it showed.
    EXPECT_EQ(codes(*caller.button), (Codes{0x04, 0x05, 0x06}));

    // Slots 1, 2 and 5 filled: the keys close up; typing mode is taken over,
    // and the position keeps calling its macro.
    EXPECT_EQ(runForm(31, caller,
                      [](MacroDialog& d) {
                          d.setSlotCode(3, 0);
                          d.setSlotCode(5, 0x07);
                          d.findChild<QRadioButton*>("Typing")->click();
                          return press(d, "OK");
                      }),
              (PositionKeys{{0x04, 0x05, 0x07}, 3, false}));

    // Every slot emptied: no keys, but the macro reference stays.
    caller.keys = {{0x04}, 3, false};
    caller.show();
    EXPECT_EQ(runForm(31, caller,
                      [](MacroDialog& d) {
                          EXPECT_TRUE(d.findChild<QRadioButton*>("Typing")->isChecked());
                          d.clearSlots();
                          EXPECT_EQ(d.focusWidget(), d.slot(1));
                          return press(d, "OK");
                      }),
              (PositionKeys{{}, 3, false}));
}

TEST(MacroDialog, EightAndFourKeyFormsNeverChangeStable) {
    for (int kind : {8, 4}) {
        Caller caller(kind);
        caller.keys = {{0x04}, 0, false};
        caller.show();
        EXPECT_EQ(runForm(kind, caller,
                          [](MacroDialog& d) {
                              d.setSlotCode(2, 0x05);
                              return press(d, "Ok");
                          }),
                  (PositionKeys{{0x04, 0x05}, 0, false}));
    }
}

// Insert, Delete and Edit on the first, a middle and the last slot of the
// 4-key form holding A, B, C, D.
TEST(MacroDialog, InsertDeleteAndEditActOnTheFocusedSlot) {
    struct Case {
        const char* name;
        int slot;
        void (MacroDialog::*handler)();
        Codes after;
    };
    const Case cases[] = {
        {"insert first", 1, &MacroDialog::insertSlot, {0, 0x04, 0x05, 0x06}},
        {"insert middle", 2, &MacroDialog::insertSlot, {0x04, 0, 0x05, 0x06}},
        {"insert last", 4, &MacroDialog::insertSlot, {0x04, 0x05, 0x06, 0}},
        {"delete first", 1, &MacroDialog::deleteSlot, {0x05, 0x06, 0x07, 0}},
        {"delete middle", 2, &MacroDialog::deleteSlot, {0x04, 0x06, 0x07, 0}},
        {"delete last", 4, &MacroDialog::deleteSlot, {0x04, 0x05, 0x06, 0}},
        {"edit first", 1, &MacroDialog::editSlot, {0x7F, 0x05, 0x06, 0x07}},
        {"edit middle", 3, &MacroDialog::editSlot, {0x04, 0x05, 0x7F, 0x07}},
        {"edit last", 4, &MacroDialog::editSlot, {0x04, 0x05, 0x06, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caller caller(4, {0x04, 0x05, 0x06, 0x07});
        platform::ScriptedDialogs dialogs;
        // The key selection dialog that Edit opens picks "Mute".
        auto pickMute = [](QDialog& d) {
            auto* list = d.findChild<QComboBox*>("SpecialKeys");
            list->setCurrentIndex(list->findText("Mute"));
            dynamic_cast<KeySelectDialog&>(d).chooseSpecialKey();
            return press(d, "OK");
        };
        dialogs.handlers.push_back([&](QDialog& d) {
            auto& form = dynamic_cast<MacroDialog&>(d);
            d.show();
            form.slot(c.slot)->setFocus();
            (form.*c.handler)();
            EXPECT_EQ(slotCodes(form), c.after);
            // Insert and Delete keep the focus; Edit moves it on, from the
            // last slot to OK.
            QWidget* expected = form.slot(c.slot);
            if (c.handler == &MacroDialog::editSlot)
                expected = c.slot < 4 ? static_cast<QWidget*>(form.slot(c.slot + 1))
                                      : form.findChild<QPushButton*>("Ok");
            EXPECT_EQ(d.focusWidget(), expected);
            // Nothing happens while the focus is on a push button.
            form.findChild<QPushButton*>("Cancel")->setFocus();
            form.insertSlot();
            form.deleteSlot();
            form.editSlot();
            EXPECT_EQ(slotCodes(form), c.after);
            return press(d, "Cancel");
        });
        dialogs.handlers.push_back(pickMute); // for the key selection dialog Edit opens
        MacroDialog dialog(4, caller.button);
        dialog.execute(*caller.button, caller.keys, caller.type);
        EXPECT_EQ(dialogs.shown.size(), c.handler == &MacroDialog::editSlot ? 2u : 1u);
    }
}

// Shifting keys between slots keeps each slot's own focus rule: the 8-key
// form's last slot still keeps the focus, the one before it still moves on.
TEST(MacroDialog, ShiftedSlotsKeepTheirFocusRule) {
    for (auto handler : {&MacroDialog::insertSlot, &MacroDialog::deleteSlot}) {
        Caller caller(8, {0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B});
        runForm(8, caller, [&](MacroDialog& d) {
            d.slot(1)->setFocus();
            (d.*handler)();
            EXPECT_TRUE(d.slot(7)->autoNext());
            EXPECT_FALSE(d.slot(8)->autoNext());
            d.slot(8)->setFocus();
            type(d, QEvent::KeyPress, evdevB);
            EXPECT_EQ(d.focusWidget(), d.slot(8));
            return press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, TypingFillsOneSlotPerKeyAndRecordsReleasesInTypingMode) {
    struct Case {
        const char* mode;
        Codes filled;
    };
    const Case cases[] = {{"Stable", {0xE1, 0x04}}, {"Typing", {0xE1, 0x04, 0xE9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Caller caller(31);
        runForm(31, caller, [&](MacroDialog& d) {
            d.findChild<QRadioButton*>(c.mode)->click();
            d.slot(1)->setRecording(true); // as after a click on it
            type(d, QEvent::KeyPress, evdevLeftShift);
            type(d, QEvent::KeyPress, evdevA);
            type(d, QEvent::KeyRelease, evdevA);
            type(d, QEvent::KeyRelease, evdevLeftShift);
            Codes expected = c.filled;
            expected.resize(31, 0);
            EXPECT_EQ(slotCodes(d), expected);
            EXPECT_EQ(d.focusWidget(), d.slot(static_cast<int>(c.filled.size()) + 1));
            // The mode switch refreshes the faces: a modifier press shows its
            // caption in stable mode and its press glyph in typing mode.
            d.findChild<QRadioButton*>("Typing")->click();
            EXPECT_EQ(d.slot(1)->faceGlyph(), "RsLShiftDn");
            d.findChild<QRadioButton*>("Stable")->click();
            EXPECT_EQ(d.slot(1)->faceCaption(), "L-Shift");
            return press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, AKeyInTheLastSlotMovesOnOnlyWhereTheFormSaysSo) {
    struct Case {
        int kind;
        const char* focusAfter; // null: the last slot keeps the focus
    };
    const Case cases[] = {{31, "OK"}, {4, "Ok"}, {8, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(chipOf(c.kind));
        Caller caller(c.kind);
        runForm(c.kind, caller, [&](MacroDialog& d) {
            KeyButton* last = d.slot(d.slotCount());
            last->setFocus();
            last->setRecording(true);
            type(d, QEvent::KeyPress, evdevA);
            type(d, QEvent::KeyPress, evdevB); // replaces, when the focus stayed
            QWidget* expected = c.focusAfter ? d.findChild<QWidget*>(c.focusAfter) : last;
            EXPECT_EQ(d.focusWidget(), expected);
            EXPECT_EQ(d.slotCode(d.slotCount()), c.focusAfter ? 0x04 : 0x05);
            EXPECT_EQ(last->keyCount(), 1);
            return press(d, "Cancel");
        });
    }
}

TEST(MacroDialog, OpenerPicksTheFormByChip) {
    const std::pair<Chip, const char*> cases[] = {
        {Chip::Sylvo, "Key sequence for"}, {Chip::Pentra, "Macro for"}, {Chip::Quesk, "Macro for"},
        {Chip::Mirsk, "Key sequence for"}, {Chip::Bevra, nullptr},
    };
    for (const auto& [chip, form] : cases) {
        SCOPED_TRACE(chip);
        // Mirsk's rows 7 and 8 take four keys.
        KeyButton button;
        button.setPosition({1, chip == Chip::Mirsk ? 7 : 1, 1});
        platform::ScriptedDialogs dialogs;
        openMacroDialogFor(button, {}, {chip, Matrix::M8x8, false});
        ASSERT_EQ(dialogs.shown.size(), form ? 1u : 0u);
        if (form) {
            EXPECT_EQ(dialogs.shown[0].title, QString::fromLatin1(form) + " FN1, row " +
                                                  (chip == Chip::Mirsk ? "6" : "0") + ", column 0");
        }
    }
}

// While no slot records, the arrows, Home and End move among the slots as
// they stand, rows of eight after the mode choice; at an edge the focus stays.
TEST(MacroDialog, ArrowsMoveAmongTheSlotsWhileNoneRecords) {
    const struct {
        int kind;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {8, 1, Qt::Key_Right, 2}, {8, 1, Qt::Key_Left, 1},    {8, 8, Qt::Key_Right, 8},
        {8, 3, Qt::Key_End, 8},   {8, 5, Qt::Key_Home, 1},    {31, 1, Qt::Key_Down, 9},
        {31, 9, Qt::Key_Up, 1},   {31, 30, Qt::Key_Down, 31}, {4, 2, Qt::Key_Up, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " slots, from " << c.from);
        Caller caller(c.kind);
        runForm(c.kind, caller, [&](MacroDialog& d) {
            for (int k = 1; k <= d.slotCount(); ++k)
                d.slot(k)->setRecording(false);
            d.slot(c.from)->setFocus();
            QTest::keyClick(d.slot(c.from), c.key);
            EXPECT_EQ(d.focusWidget(), d.slot(c.to));
            EXPECT_FALSE(d.slot(c.to)->recording());
            // A recording slot takes the arrow as a key.
            d.slot(c.to)->setRecording(true);
            QTest::keyClick(d.slot(c.to), c.key);
            EXPECT_EQ(d.focusWidget(), d.slot(c.to));
            return press(d, "Cancel");
        });
    }
}

// The title says what the dialog edits and where.
TEST(MacroDialog, TitleNamesWhatItEdits) {
    for (const auto& [kind, title] : {std::pair{31, "Macro for Normal, row 0, column 0"},
                                      std::pair{8, "Key sequence for Normal, row 0, column 0"}}) {
        Caller caller(kind);
        caller.button->setPosition({0, 1, 1});
        runForm(kind, caller, [&, title = title](MacroDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromLatin1(title));
            return press(d, "Cancel");
        });
    }
}

} // namespace
} // namespace tavrix
