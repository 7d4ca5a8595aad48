#include "editor/HelpBrowser.h"
#include "EditorFixture.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrix {
namespace {

using test::EditorTest;

std::set<QString> anchorsOf(const QTextDocument& document) {
    std::set<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
    return anchors;
}

// A program run from its build tree finds the guide in the sources.
TEST(UserGuide, IsFoundFromTheBuildTree) {
    const QString page = userGuidePath();
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.endsWith(QStringLiteral("/resources/help/index.html"))) << page.toStdString();
}

TEST(UserGuide, OpensBesideTheWindowAtTheShortcuts) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    showUserGuide(&window, QStringLiteral("shortcuts"));
    QPointer<HelpBrowser> guide =
        window.findChild<HelpBrowser*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    QTextBrowser* text = guide->browser();
    EXPECT_EQ(text->documentTitle(), "Tavrix Table Editor User Guide");
    EXPECT_EQ(guide->windowTitle(), "Tavrix Table Editor User Guide");
    const std::set<QString> anchors = anchorsOf(*text->document());
    EXPECT_TRUE(anchors.count(QStringLiteral("shortcuts")));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Ctrl+Shift+S")));
    // The table of shortcuts is at the end: the page has been scrolled to it.
    EXPECT_GT(text->verticalScrollBar()->value(), 0);

    // Asked for again, the same window comes back, at the new place.
    text->verticalScrollBar()->setValue(0);
    showUserGuide(&window, QStringLiteral("shortcuts"));
    EXPECT_EQ(window.findChildren<HelpBrowser*>().size(), 1);
    EXPECT_GT(text->verticalScrollBar()->value(), 0);

    // Close takes it away.
    guide->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guide, nullptr);
}

// Help, User Guide opens the guide at its start, before any table is open;
// Help, Keyboard Shortcuts brings the same window to the table of shortcuts.
TEST_F(EditorTest, TheHelpMenuOpensTheUserGuide) {
    ASSERT_TRUE(item("actionUserGuide")->isEnabled());
    trigger("actionUserGuide");
    auto* guide = window->findChild<HelpBrowser*>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->browser()->verticalScrollBar()->value(), 0);
    trigger("actionKeyboardShortcuts");
    EXPECT_EQ(window->findChildren<HelpBrowser*>(), QList<HelpBrowser*>{guide});
    EXPECT_GT(guide->browser()->verticalScrollBar()->value(), 0);
}

TEST(UserGuide, AMissingGuideSaysWhereItWasLookedFor) {
    const QString page = QDir::temp().filePath(QStringLiteral("no-such-guide/index.html"));
    HelpBrowser guide(page, QStringLiteral("shortcuts"), nullptr);
    const QString text = guide.browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("The user guide is missing")));
    EXPECT_TRUE(text.contains(page)) << text.toStdString();
    EXPECT_EQ(guide.windowTitle(), "User Guide Missing");
}

// Every page of the guide reads offline: no scripts, nothing from the
// network, and every link and picture leads to a page, heading or file that
// is there.
TEST(UserGuide, EveryLinkLeadsSomewhere) {
    const QDir folder = QFileInfo(userGuidePath()).dir();
    const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    const QRegularExpression idPattern(QStringLiteral(R"re((?:id|name)="([^"]+)")re"));
    const QRegularExpression linkPattern(QStringLiteral(R"re((href|src)="([^"]*)")re"));
    std::map<QString, std::set<QString>> anchors;
    std::map<QString, QString> texts;
    for (const QString& name : pages) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        texts[name] = QString::fromUtf8(file.readAll());
        for (const auto& match : idPattern.globalMatch(texts[name]))
            EXPECT_TRUE(anchors[name].insert(match.captured(1)).second)
                << name.toStdString() << ": " << match.captured(1).toStdString() << " twice";
    }
    int links = 0;
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        for (const auto& match : linkPattern.globalMatch(text)) {
            const QString target = match.captured(2);
            SCOPED_TRACE(target.toStdString());
            ++links;
            const QUrl url(target);
            const QString file = url.path().isEmpty() ? name : url.path();
            if (!url.isRelative())
                ADD_FAILURE() << "leads out of the guide";
            else if (!folder.exists(file))
                ADD_FAILURE() << "no such file";
            else if (url.hasFragment() && !anchors[file].count(url.fragment()))
                ADD_FAILURE() << "no such heading";
        }
    }
    EXPECT_GT(links, 0);
}

QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// What of a page must not drift from the English one as paragraphs are
// added: its headings' anchors and the keyboard shortcuts it names, each as
// often and in the same order.
// As plain strings, so that a failure shows which differ.
std::vector<std::string> matchesOf(const QString& text, const QString& pattern) {
    std::vector<std::string> found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found.push_back(match.captured(1).toStdString());
    return found;
}

TEST(UserGuide, EachTranslationHasTheEnglishHeadingsAndShortcuts) {
    const QString english = readText(userGuidePath());
    const QString anchors = QStringLiteral(R"re((?:id|name)="([^"]+)")re");
    const QString shortcuts = QStringLiteral(R"re(<kbd>([^<]+)</kbd>)re");
    ASSERT_FALSE(matchesOf(english, anchors).empty());
    ASSERT_FALSE(matchesOf(english, shortcuts).empty());
    for (const char* const code : {"de", "fr"}) {
        const QString language = QString::fromLatin1(code);
        SCOPED_TRACE(language.toStdString());
        const QString page = userGuidePath(language);
        EXPECT_TRUE(page.endsWith(QStringLiteral("/index.%1.html").arg(language)))
            << page.toStdString();
        const QString text = readText(page);
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        EXPECT_EQ(matchesOf(text, anchors), matchesOf(english, anchors));
        EXPECT_EQ(matchesOf(text, shortcuts), matchesOf(english, shortcuts));
    }
    // A language without a guide of its own reads the English one; a
    // territory finds its language's.
    EXPECT_EQ(userGuidePath(QStringLiteral("nl")), userGuidePath());
    EXPECT_EQ(userGuidePath(QStringLiteral("fr_CA")), userGuidePath(QStringLiteral("fr")));
}

// Help, User Guide opens the guide in the language of the program's texts,
// its window titled in it.
TEST(UserGuide, OpensInTheLanguageOfTheProgram) {
    const std::pair<QLocale::Language, const char*> languages[] = {
        {QLocale::German, "Tavrix Table Editor – Benutzerhandbuch"},
        {QLocale::French, "Guide de l'utilisateur de Tavrix Table Editor"}};
    for (const auto& [language, title] : languages) {
        SCOPED_TRACE(title);
        const Translations translations{QLocale(language)};
        ASSERT_TRUE(translations.haveOwnCatalogue());
        QWidget window;
        showUserGuide(&window);
        auto* guide = window.findChild<HelpBrowser*>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->windowTitle(), QString::fromUtf8(title));
    }
}

} // namespace
} // namespace tavrix
