// The windows and dialogs take every text a user sees or hears from the
// translations, and ask for each text of the catalogue under the context the
// catalogue holds it in.

#include "EditorFixture.h"

#include "editor/NewTableDialog.h"
#include "editor/TableTypeDialog.h"
#include "keys/KeySelectDialog.h"
#include "keys/MacroDialog.h"
#include "keys/MacroSelectDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace tavrix::test {
namespace {

constexpr char16_t openMark = u'\u2039';
constexpr char16_t closeMark = u'\u203A';

// Translates every text into itself between marks, and remembers the
// context each was asked under.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int = -1) const override {
        if (!sourceText || !*sourceText)
            return {};
        asked.emplace(QString::fromUtf8(context), textKey(QString::fromUtf8(sourceText),
                                                          QString::fromUtf8(disambiguation)));
        return QChar(openMark) + QString::fromUtf8(sourceText) + QChar(closeMark);
    }
    bool isEmpty() const override { return false; }

    // A text with its disambiguation: a caption translated as it comes
    // (an on-screen key's) is the same text only with the same comment.
    static QString textKey(const QString& source, const QString& disambiguation) {
        return source + QChar(u'\x1f') + disambiguation;
    }

    mutable std::set<std::pair<QString, QString>> asked;
};

// Text and disambiguation -> the contexts the committed catalogue holds them in.
std::map<QString, std::set<QString>> catalogueContexts() {
    QFile file(QStringLiteral(TAVRIX_TEST_DATA "/../../resources/translations/tavrix_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<QString, std::set<QString>> contexts;
    QXmlStreamReader xml(&file);
    QString context;
    QString* reading = nullptr;
    QString source;
    QString disambiguation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"message") {
            source.clear();
            disambiguation.clear();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            reading = &source;
        } else if (xml.isStartElement() && xml.name() == u"comment") {
            reading = &disambiguation;
        } else if (xml.isStartElement() && xml.name() == u"byte" && reading) {
            // lupdate writes a control character such as CR as <byte value="xd"/>.
            const QString value = xml.attributes().value(QStringLiteral("value")).toString();
            reading->append(QChar(value.mid(1).toUShort(nullptr, 16)));
        } else if (xml.isCharacters() && reading) {
            reading->append(xml.text());
        } else if (xml.isEndElement() && (xml.name() == u"source" || xml.name() == u"comment")) {
            reading = nullptr;
        } else if (xml.isEndElement() && xml.name() == u"message") {
            contexts[MarkingTranslator::textKey(source, disambiguation)].insert(context);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return contexts;
}

bool marked(const QString& text) {
    return text.contains(QChar(openMark)) && text.contains(QChar(closeMark));
}

// Texts without a letter (numbers, "...", "$E8") need no translation.
bool hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every text of `widget` and its children a user sees or hears, with where
// it was found; the keys of the on-screen keyboard and the macro slots show
// key captions, which stay as the keyboard prints them.
std::vector<std::pair<std::string, QString>> shownTexts(QWidget& widget) {
    std::vector<std::pair<std::string, QString>> texts;
    const auto add = [&texts](const QObject& owner, const char* what, const QString& text) {
        if (hasWords(text))
            texts.emplace_back(owner.objectName().toStdString() + " " + what, text);
    };
    add(widget, "title", widget.windowTitle());
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        if (child->property("keyCode").isValid() || qobject_cast<KeyButton*>(child))
            continue;
        add(*child, "tooltip", child->toolTip());
        add(*child, "accessible name", child->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(child))
            add(*child, "text", label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            add(*child, "text", button->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(child))
            add(*child, "placeholder", edit->placeholderText());
    }
    return texts;
}

class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    void expectAllMarked(QWidget& widget) {
        SCOPED_TRACE(widget.objectName().toStdString());
        for (const auto& [where, text] : shownTexts(widget))
            EXPECT_TRUE(marked(text)) << where << ": " << text.toStdString();
    }

    // A text the catalogue holds is asked for under one of its contexts:
    // under another the translation is never found. Qt's own classes ask
    // their own catalogue.
    void expectCataloguedContexts() {
        const std::map<QString, std::set<QString>> catalogue = catalogueContexts();
        ASSERT_FALSE(catalogue.empty());
        for (const auto& [context, text] : translator.asked) {
            const bool qtOwn = context.size() > 1 && context[0] == u'Q' && context[1].isUpper() &&
                               context != u"QObject";
            const auto held = catalogue.find(text);
            if (qtOwn || held == catalogue.end())
                continue;
            EXPECT_TRUE(held->second.contains(context))
                << '"' << text.toStdString() << "\" asked under " << context.toStdString();
        }
    }

    MarkingTranslator translator;
};

TEST_F(TranslationTest, TheMainWindowsMenusTabsAndKeysAreTranslated) {
    EditorWindow editor;
    editor.showTable({Chip::Sylvo, Matrix::M20x12, true});
    QMenuBar* bar = editor.window->menuBar();
    std::vector<QMenu*> menus;
    for (QAction* top : bar->actions())
        if (top->menu())
            menus.push_back(top->menu());
    for (std::size_t m = 0; m < menus.size(); ++m)
        for (QAction* item : menus[m]->actions()) {
            if (item->menu())
                menus.push_back(item->menu());
            // The recent tables are named by their paths.
            if (item->isSeparator() || menus[m]->objectName() == u"menuRecent" ||
                !hasWords(item->text()))
                continue;
            EXPECT_TRUE(marked(item->text())) << item->text().toStdString();
            if (!item->statusTip().isEmpty()) {
                EXPECT_TRUE(marked(item->statusTip())) << item->statusTip().toStdString();
            }
        }
    EXPECT_GE(menus.size(), 6U);

    auto* levels = editor.window->findChild<QTabWidget*>(QStringLiteral("SylvoPage"));
    ASSERT_NE(levels, nullptr);
    for (int level = 0; level < levels->count(); ++level)
        EXPECT_TRUE(marked(levels->tabText(level))) << levels->tabText(level).toStdString();

    KeyButton* key = editor.gridButton({0, 2, 3});
    ASSERT_NE(key, nullptr);
    for (const QString& text : {key->toolTip(), key->accessibleName()})
        EXPECT_TRUE(text.startsWith(QChar(openMark))) << text.toStdString();
    expectCataloguedContexts();
}

TEST_F(TranslationTest, EveryDialogsTextsAreTranslated) {
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<KeySelectDialog>(nullptr));
    dialogs.push_back(std::make_unique<MacroDialog>(31, nullptr));
    dialogs.push_back(std::make_unique<MacroDialog>(8, nullptr));
    dialogs.push_back(std::make_unique<MacroDialog>(4, nullptr));
    dialogs.push_back(std::make_unique<MacroSelectDialog>(nullptr));
    dialogs.push_back(std::make_unique<NewTableDialog>(nullptr));
    // A Mirsk table shows a reason beside every choice it cannot take.
    auto typeDialog = std::make_unique<TableTypeDialog>(nullptr);
    typeDialog->setCurrentType({Chip::Mirsk, Matrix::M8x8, false});
    typeDialog->selectChip(Chip::Mirsk);
    dialogs.push_back(std::move(typeDialog));
    for (const std::unique_ptr<QDialog>& dialog : dialogs)
        expectAllMarked(*dialog);
    expectCataloguedContexts();
}

} // namespace
} // namespace tavrix::test
