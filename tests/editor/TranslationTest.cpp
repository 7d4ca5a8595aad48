// Every text of the main window, its dialogs and its boxes comes from the
// catalogue of each language the program ships: shown through a translator
// that marks what it translates, no word stands outside the marks, the
// catalogue holds every text asked for under the context it is asked under
// (under another the translation would never be found), and no longer text
// runs past its dialog's edge or is cut off in its control, with the
// desktop's fonts as they are and half as large again.

#include "EditorFixture.h"
#include "MarkingTranslator.h"
#include "ShownTexts.h"
#include "document/CoreText.h"
#include "document/HeaderBlock.h"
#include "editor/FoundKeys.h"
#include "editor/NewTableDialog.h"
#include "editor/PreviewDialog.h"
#include "editor/TableTypeDialog.h"
#include "keys/KeyButton.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"
#include "platform/MessageBoxes.h"
#include "templates/TemplateFiles.h"
#include "templates/TemplateFolders.h"
#include "vocabulary/KeyVocabulary.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>

#include <map>
#include <set>

namespace tavrix::test {
namespace {

const TableType sylvo20x12combo{Chip::Sylvo, Matrix::M20x12, true};

// Words that are names in every language: the program, the chips and their
// table types, the levels and the key captions, which follow the legend
// setting instead.
std::set<QString> namesOfEveryLanguage() {
    std::set<QString> names{QStringLiteral("FN1"), QStringLiteral("FN2")};
    const QRegularExpression word(QStringLiteral("\\p{L}+"));
    auto addWords = [&](const QString& text) {
        for (const auto& match : word.globalMatch(text))
            names.insert(match.captured());
    };
    addWords(platform::applicationTitle());
    for (const std::string_view chip : chipNames)
        addWords(QString::fromUtf8(chip.data(), qsizetype(chip.size())));
    for (const std::string_view matrix : matrixNames)
        addWords(QString::fromUtf8(matrix.data(), qsizetype(matrix.size())));
    addWords(QString::fromStdString(tableTypeName({Chip::Sylvo, Matrix::M20x12, true})));
    for (const KeyEntry& key : keyVocabulary())
        addWords(QString::fromStdString(key.caption));
    // A template's name is what tavrix-table new --template takes.
    for (const std::string& name : templateNames(templateFolders()))
        addWords(QString::fromStdString(name));
    return names;
}

class Untranslated {
public:
    void check(const std::vector<ShownText>& texts) {
        const QRegularExpression word(QStringLiteral("\\p{L}+"));
        // Codes such as $AA and 0x1C, and the table's file name, are no words.
        const QRegularExpression code(QStringLiteral("(\\$|0x)[0-9A-F]+\\b|[\\w-]+\\.asm"));
        for (const ShownText& shown : texts)
            for (const auto& match : word.globalMatch(unmarkedPart(shown.text).remove(code)))
                if (!m_names.count(match.captured()))
                    m_found.insert(shown.where + ": " + shown.text.toStdString());
    }
    void check(const QWidget& root) { check(ShownTexts().of(root)); }
    std::string list() const {
        std::string all;
        for (const std::string& line : m_found)
            all += line + "\n";
        return all;
    }

private:
    std::set<QString> m_names = namesOfEveryLanguage();
    std::set<std::string> m_found;
};

std::string lines(const std::set<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts)
        all += text + "\n";
    return all;
}

// The controls whose longer text runs past the dialog's edge.
std::string cutOffControls(QWidget& dialog) {
    dialog.show();
    QApplication::processEvents();
    std::string cut;
    for (const QWidget* control : dialog.findChildren<QWidget*>())
        if (control->isVisible() &&
            !dialog.rect().contains(QRect(control->mapTo(&dialog, QPoint()), control->size())))
            cut += control->objectName().toStdString() + " ";
    dialog.hide();
    return cut;
}

// Each language the program ships.
class Translated : public ::testing::TestWithParam<QLocale::Language> {
protected:
    // The core's texts (a refused table type beside its choice) go through
    // the same translator, as the program's start has them.
    Translated() {
        QLocale::setDefault(language);
        EXPECT_TRUE(translator.loaded());
        installCoreTextHooks();
    }
    ~Translated() override {
        setCoreTextHooks(nullptr, nullptr);
        QLocale::setDefault(QLocale::c());
    }

    const QLocale language{GetParam()};
    MarkingTranslator translator{language};
    Untranslated untranslated;
};

TEST_P(Translated, TheMainWindowAndItsBoxes) {
    EditorWindow editor;
    editor.showTable(sylvo20x12combo);
    editor.give(editor.gridButton({0, 1, 1}), {0x04});
    editor.give(editor.gridButton({0, 2, 1}), {0x2B});
    // The lists of keys found and of differences speak the user's language.
    editor.window->findChild<FoundKeys*>()->find(0x04);
    const QString other = editor.pathIn(QStringLiteral("other.asm"));
    EditorWindow::writeFile(other, "; Tavrix Bevra\r\n; 8x8 Matrix\r\n\tdb 41\r\n");
    editor.files.paths = {other};
    editor.trigger("actionCompareWith");
    ASSERT_NE(editor.window->editor().comparison(), nullptr);
    untranslated.check(*editor.window);
    editor.dialogs.handlers.push_back([&](QDialog& dialog) {
        untranslated.check(dialog);
        return QDialog::Rejected;
    });
    editor.trigger("actionChipVendor");
    editor.trigger("actionAbout");
    editor.trigger("actionKeyboardShortcuts");
    for (const auto& box : editor.boxes.shown) {
        std::vector<ShownText> texts{{"box caption", box.caption},
                                     {"box text", box.text},
                                     {"box detail", box.detail},
                                     {"box action", box.action}};
        for (const QString& button : box.buttons)
            texts.push_back({"box button", button});
        untranslated.check(texts);
    }
    EXPECT_EQ(untranslated.list(), "");
    EXPECT_EQ(lines(translator.missing), "");
}

// The access keys that two items of one menu (or two menus of the bar)
// share, so that Alt and the letter cannot reach the second.
std::string sharedAccessKeys(const QWidget& menu) {
    std::map<QChar, QStringList> byKey;
    for (const QAction* action : menu.actions()) {
        const QString text = unmarkedText(action->text()).remove(QStringLiteral("&&"));
        if (const qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size())
            byKey[text[at + 1].toLower()] << text;
    }
    std::string shared;
    for (const auto& [key, texts] : byKey)
        if (texts.size() > 1)
            shared += texts.join(QStringLiteral(" / ")).toStdString() + "\n";
    return shared;
}

TEST_P(Translated, EveryMenuGivesEachItemItsOwnAccessKey) {
    EditorWindow editor;
    editor.showTable(sylvo20x12combo);
    EXPECT_EQ(sharedAccessKeys(*editor.window->menuBar()), "");
    for (const QMenu* menu : editor.window->findChildren<QMenu*>())
        EXPECT_EQ(sharedAccessKeys(*menu), "") << menu->objectName().toStdString();
}

// The controls whose own text does not fit them: a button narrower than its
// text, a one-line label narrower than its line. The key faces shrink their
// captions by design and are left out.
std::string cutTexts(QWidget& dialog) {
    dialog.show();
    QApplication::processEvents();
    std::string cut;
    const auto note = [&cut](const QWidget& control, const QString& text) {
        cut += control.objectName().toStdString() + " \"" + text.toStdString() + "\"\n";
    };
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisible() || qobject_cast<const KeyButton*>(control))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->wordWrap() && !label->text().isEmpty() &&
                label->width() < label->sizeHint().width())
                note(*label, label->text());
        } else if (const auto* check = qobject_cast<const QAbstractButton*>(control);
                   check && (qobject_cast<const QRadioButton*>(check) ||
                             qobject_cast<const QCheckBox*>(check))) {
            if (check->width() < check->sizeHint().width())
                note(*check, check->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            const QString text = QString(button->text()).remove(QRegularExpression("&(?!&)"));
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
            if (!text.isEmpty() &&
                button->width() < button->fontMetrics().horizontalAdvance(text) + icon)
                note(*button, button->text());
        }
    }
    dialog.hide();
    return cut;
}

// Each language the program ships, with the desktop's fonts as they come
// and half as large again (a display at 150 %).
struct Showing {
    QLocale::Language language;
    double scale;
};

class TranslatedDialogs : public ::testing::TestWithParam<Showing> {
protected:
    TranslatedDialogs() {
        QLocale::setDefault(language);
        EXPECT_TRUE(translator.loaded());
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * GetParam().scale);
        QApplication::setFont(larger);
        installCoreTextHooks();
    }
    ~TranslatedDialogs() override {
        setCoreTextHooks(nullptr, nullptr);
        QApplication::setFont(font);
        QLocale::setDefault(QLocale::c());
    }

    const QFont font = QApplication::font();
    const QLocale language{GetParam().language};
    MarkingTranslator translator{language};
    Untranslated untranslated;
};

TEST_P(TranslatedDialogs, AreTranslatedAndFitTheirTexts) {
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<NewTableDialog>());
    dialogs.push_back(std::make_unique<NewTableDialog>(nullptr, true));
    for (const int size : {31, 8, 4})
        dialogs.push_back(std::make_unique<MacroDialog>(size, nullptr));
    dialogs.push_back(std::make_unique<KeySelectDialog>(nullptr));
    dialogs.push_back(std::make_unique<MacroSelectDialog>(nullptr));
    dialogs.push_back(std::make_unique<PreviewDialog>());
    // A Mirsk table shows a reason beside every choice it cannot take.
    auto typeDialog = std::make_unique<TableTypeDialog>(nullptr);
    typeDialog->setCurrentType({Chip::Mirsk, Matrix::M8x8, false});
    typeDialog->selectChip(Chip::Mirsk);
    dialogs.push_back(std::move(typeDialog));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        untranslated.check(*dialog);
        EXPECT_EQ(cutOffControls(*dialog), "");
        EXPECT_EQ(cutTexts(*dialog), "");
    }
    EXPECT_EQ(untranslated.list(), "");
    EXPECT_EQ(lines(translator.missing), "");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScales, TranslatedDialogs,
                         ::testing::Values(Showing{QLocale::German, 1.0},
                                           Showing{QLocale::German, 1.5},
                                           Showing{QLocale::French, 1.0},
                                           Showing{QLocale::French, 1.5}),
                         [](const auto& info) {
                             return QLocale::languageToCode(info.param.language).toStdString() +
                                    (info.param.scale == 1.0 ? "_100" : "_150");
                         });

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::Values(QLocale::German, QLocale::French),
                         [](const auto& info) {
                             return QLocale::languageToCode(info.param).toStdString();
                         });

} // namespace
} // namespace tavrix::test
