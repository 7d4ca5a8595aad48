// The status bar's texts share its width in order of importance; a text cut
// short ends in "…" and shows whole in its tooltip, in every language the
// program ships, with the desktop's fonts as they come and half as large.

#include "editor/EditorStatusBar.h"
#include "EditorFixture.h"
#include "MarkingTranslator.h"
#include "document/CoreText.h"
#include "editor/ElidedLabel.h"
#include "editor/KeyTester.h"

#include <QApplication>
#include <QMenu>
#include <QStatusBar>

#include <optional>

namespace tavrix::test {
namespace {

TEST(StatusRoom, GoesToTheMostImportantTextsFirst) {
    struct Case {
        const char* what;
        std::vector<int> wanted;
        int room;
        std::vector<int> given;
    };
    // A gap of 10 between texts; a text keeps at least 30 or hides.
    const std::vector<Case> cases{
        {"all fit", {50, 200, 80}, 400, {50, 200, 80}},
        {"the last is cut", {50, 200, 80}, 320, {50, 200, 50}},
        {"the last would keep too little", {50, 200, 80}, 280, {50, 200, 0}},
        {"once one hides, all after it hide", {50, 200, 80, 20}, 280, {50, 200, 0, 0}},
        {"the first is cut however little is left", {500, 80}, 120, {120, 0}},
        {"a short text keeps itself whole or nothing", {50, 200, 20}, 275, {50, 200, 0}},
        {"texts that want nothing take no gap", {0, 200, 0, 80}, 290, {0, 200, 0, 80}},
        {"no room", {50, 200}, 0, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shareStatusRoom(c.wanted, c.room, 10, 30), c.given) << c.what;
}

struct Showing {
    QLocale::Language language;
    double scale;
};

class NarrowStatusBar : public ::testing::TestWithParam<Showing> {
protected:
    NarrowStatusBar() {
        QLocale::setDefault(language);
        EXPECT_TRUE(translator.loaded());
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * GetParam().scale);
        QApplication::setFont(larger);
        installCoreTextHooks();
        // Made in the language and the font size under test.
        editor.emplace();
    }
    ~NarrowStatusBar() override {
        editor.reset();
        setCoreTextHooks(nullptr, nullptr);
        QApplication::setFont(font);
        QLocale::setDefault(QLocale::c());
    }

    ElidedLabel* text(const char* name) const {
        return editor->window->statusBar()->findChild<ElidedLabel*>(QString::fromLatin1(name));
    }
    // The texts that show cut without "…" or without their whole text in
    // the tooltip, or that run into each other or off the bar.
    std::string badlyShown() const {
        QApplication::processEvents();
        QStatusBar& bar = *editor->window->statusBar();
        std::string bad;
        std::vector<QRect> taken;
        for (const ElidedLabel* label : bar.findChildren<ElidedLabel*>()) {
            if (!label->isVisible())
                continue;
            const QString name =
                label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\" ");
            if (label->elided() && (!label->shownText().endsWith(QChar(0x2026)) ||
                                    !label->toolTipText().startsWith(label->text())))
                bad += ("cut: " + name).toStdString();
            const QRect place(label->mapTo(&bar, QPoint()), label->size());
            if (!bar.rect().contains(place))
                bad += ("off the bar: " + name).toStdString();
            for (const QRect& other : taken)
                if (other.intersects(place))
                    bad += ("overlaps: " + name).toStdString();
            taken.push_back(place);
        }
        return bad;
    }

    const QFont font = QApplication::font();
    const QLocale language{GetParam().language};
    MarkingTranslator translator{language};
    std::optional<EditorWindow> editor;
};

TEST_P(NarrowStatusBar, CutsTheLeastImportantTextsFirstAndMarksEveryCut) {
    editor->showTable({Chip::Sylvo, Matrix::M20x12, true});
    editor->window->resize(editor->window->minimumWidth(), editor->window->height());
    // The bar asks the window for no more than its narrowest width.
    EXPECT_LE(editor->window->statusBar()->minimumSizeHint().width(),
              editor->window->minimumWidth());

    // Recording: the mark shows before all else.
    editor->focus({0, 1, 1});
    QApplication::processEvents();
    EXPECT_TRUE(text("recordingMark")->isVisible());
    EXPECT_TRUE(text("keyStatus")->isVisible());
    EXPECT_EQ(badlyShown(), "");

    // The key test's word on a key shows whole; the table's type gives way.
    editor->trigger("actionTestKeys");
    editor->window->statusBar()->showMessage(
        KeyTester::tr("%1: no key of this table sends it").arg(QStringLiteral("Z")));
    QApplication::processEvents();
    EXPECT_TRUE(text("statusMessage")->isVisible());
    EXPECT_FALSE(text("keyStatus")->isVisible());
    EXPECT_FALSE(text("statusMessage")->elided()) << text("statusMessage")->text().toStdString();
    EXPECT_EQ(badlyShown(), "");
    editor->trigger("actionTestKeys");

    // Every menu item's tip, as the pointer over it shows it.
    for (const QMenu* menu : editor->window->findChildren<QMenu*>())
        for (const QAction* item : menu->actions()) {
            if (item->statusTip().isEmpty())
                continue;
            editor->window->statusBar()->showMessage(item->statusTip());
            EXPECT_EQ(badlyShown(), "") << item->objectName().toStdString();
        }
    editor->window->statusBar()->clearMessage();
    EXPECT_TRUE(text("keyStatus")->isVisible());
    EXPECT_EQ(badlyShown(), "");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScales, NarrowStatusBar,
                         ::testing::Values(Showing{QLocale::German, 1.0},
                                           Showing{QLocale::German, 1.5},
                                           Showing{QLocale::French, 1.0},
                                           Showing{QLocale::French, 1.5}),
                         [](const auto& info) {
                             return QLocale::languageToCode(info.param.language).toStdString() +
                                    (info.param.scale == 1.0 ? "_100" : "_150");
                         });

} // namespace
} // namespace tavrix::test
