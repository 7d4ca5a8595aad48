// File, Export Key Map and File, Print: the key map of the table in sight,
// written where the user says or printed through the print dialog.

#include "EditorFixture.h"
#include "editor/LayoutView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>

namespace tavrix::test {
namespace {

// The page objects of a PDF: they stay uncompressed, the content does not.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    auto page = QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))
                    .globalMatch(QString::fromLatin1(file.readAll()));
    for (; page.hasNext(); page.next())
        ++count;
    return count;
}

class KeyMapCommands : public EditorTest {
protected:
    // A Pentra 16x8 table, three levels, an A typed into Normal row 0 col 0.
    void showPentraWithA() {
        showTable({Chip::Pentra, Matrix::M16x8});
        focus({0, 1, 1});
        typeKeys({evdevA});
    }
    QString svgText(const QString& name) const {
        return QString::fromUtf8(QByteArray::fromStdString(readFile(pathIn(name))));
    }
    // A print dialog answer that prints into the PDF `path`, pages `from` to
    // `to` (0 and 0: all).
    platform::ScriptedDialogs::Handler printTo(const QString& path, int from = 0, int to = 0) {
        return [path, from, to](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            EXPECT_NE(print, nullptr);
            if (!print)
                return int(QDialog::Rejected);
            QPrinter* printer = print->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            if (from > 0) {
                printer->setPrintRange(QPrinter::PageRange);
                printer->setFromTo(from, to);
            }
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(KeyMapCommands, WaitForATable) {
    EXPECT_FALSE(item("actionExportKeyMap")->isEnabled());
    EXPECT_FALSE(item("actionPrint")->isEnabled());
    showTable({Chip::Bevra, Matrix::M8x8});
    EXPECT_TRUE(item("actionExportKeyMap")->isEnabled());
    EXPECT_TRUE(item("actionPrint")->isEnabled());
}

TEST_F(KeyMapCommands, ExportWritesTheFileChosenInItsFormat) {
    showPentraWithA();
    files.paths = {pathIn("map.pdf")};
    trigger("actionExportKeyMap");
    ASSERT_EQ(files.shown.size(), 1u);
    const platform::FileDialogRequest& request = files.shown[0].request;
    EXPECT_TRUE(files.shown[0].save);
    EXPECT_EQ(request.directory, QDir(folder.path()).filePath("keys.pdf"));
    EXPECT_EQ(request.filters.join('|'), "PDF Files (*.pdf)|SVG Images (*.svg)|PNG Images (*.png)");
    EXPECT_EQ(request.defaultSuffix, "pdf");
    // A PDF holds every level.
    EXPECT_EQ(pdfPageCount(pathIn("map.pdf")), 3);

    // An image shows the level in sight, with the key just typed.
    files.paths = {pathIn("normal.svg")};
    trigger("actionExportKeyMap");
    const QString normal = svgText("normal.svg");
    EXPECT_TRUE(normal.contains(">Normal level</text>")) << normal.toStdString();
    EXPECT_TRUE(normal.contains(">A</text>"));
    EXPECT_TRUE(normal.contains(">Tavrix Pentra 16x8 Matrix - keys.asm</text>"));

    // A PNG asks how wide, at its natural width first.
    window->grid().setCurrentLevel(2);
    files.paths = {pathIn("fn2.png")};
    dialogs.handlers.push_back([](QDialog& dialog) {
        auto& width = dynamic_cast<QInputDialog&>(dialog);
        EXPECT_EQ(width.intValue(), 670);
        width.setIntValue(1340);
        return int(QDialog::Accepted);
    });
    trigger("actionExportKeyMap");
    EXPECT_EQ(QImage(pathIn("fn2.png"), "PNG").width(), 1340);
    // Cancelled, nothing is written.
    files.paths = {pathIn("none.png")};
    trigger("actionExportKeyMap");
    EXPECT_FALSE(QFile::exists(pathIn("none.png")));
    files.paths = {pathIn("fn2.svg")};
    trigger("actionExportKeyMap");
    EXPECT_TRUE(svgText("fn2.svg").contains(">FN2 level</text>"));
    EXPECT_FALSE(svgText("fn2.svg").contains(">A</text>"));
    EXPECT_TRUE(boxes.shown.empty());
    // Exporting is no change to the table.
    EXPECT_EQ(window->document().fileName(), pathIn("keys.asm").toStdString());
}

// One page with every level on each key, the choice kept for the next start.
TEST_F(KeyMapCommands, AllLevelsOnEachKeyMakesOnePage) {
    showPentraWithA();
    item("actionKeyMapAllLevels")->setChecked(true);
    files.paths = {pathIn("all.pdf")};
    trigger("actionExportKeyMap");
    EXPECT_EQ(pdfPageCount(pathIn("all.pdf")), 1);
    files.paths = {pathIn("all.svg")};
    trigger("actionExportKeyMap");
    EXPECT_TRUE(svgText("all.svg").contains(">All levels</text>"));
    EXPECT_TRUE(QSettings().value(QStringLiteral("keyMapAllLevels")).toBool());
    item("actionKeyMapAllLevels")->setChecked(false);
    EXPECT_FALSE(QSettings().value(QStringLiteral("keyMapAllLevels")).toBool());
}

TEST_F(KeyMapCommands, ExportRefusesANameOfNoKnownFormatAndReportsAFailedWrite) {
    showTable({Chip::Bevra, Matrix::M8x8});
    files.paths = {pathIn("map.txt")};
    trigger("actionExportKeyMap");
    EXPECT_FALSE(QFile::exists(pathIn("map.txt")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(".pdf, .svg or .png"))
        << boxes.shown[0].text.toStdString();

    files.paths = {pathIn("no-such-folder/map.pdf")};
    trigger("actionExportKeyMap");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, platform::Icon::Critical);
    EXPECT_TRUE(boxes.shown[1].text.contains("no-such-folder"))
        << boxes.shown[1].text.toStdString();

    // Cancelled: nothing written, nothing said.
    trigger("actionExportKeyMap");
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(KeyMapCommands, ExportDrawsTheLayoutInSight) {
    newTable({Chip::Sylvo, Matrix::M20x12});
    files.paths = {pathIn("keys.asm")};
    trigger("actionSave");
    ASSERT_TRUE(QDir(folder.path()).mkpath("layouts"));
    ASSERT_TRUE(QFile::copy(TAVRIX_TEST_DATA "/layouts/sixty.json", pathIn("layouts/sixty.json")));
    files.paths = {pathIn("layouts/sixty.json")};
    boxes.answers.clear();
    trigger("actionChooseLayout");
    ASSERT_NE(window->shownLayout(), nullptr);

    files.paths = {pathIn("sixty.svg")};
    trigger("actionExportKeyMap");
    const QString sixty = svgText("sixty.svg");
    EXPECT_TRUE(sixty.contains("layout: Sixty")) << sixty.left(2000).toStdString();
    // A layout key is labelled with its matrix position; the grid has none.
    EXPECT_TRUE(sixty.contains(">4,13</text>"));

    trigger("actionGridView");
    ASSERT_EQ(window->shownLayout(), nullptr);
    files.paths = {pathIn("grid.svg")};
    trigger("actionExportKeyMap");
    EXPECT_FALSE(svgText("grid.svg").contains("layout:"));
    EXPECT_FALSE(svgText("grid.svg").contains(">4,13</text>"));
}

TEST_F(KeyMapCommands, PrintGoesThroughThePrintDialogToThePrinter) {
    showPentraWithA();
    dialogs.handlers.push_back(printTo(pathIn("all.pdf")));
    trigger("actionPrint");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].className, "QPrintDialog");
    EXPECT_EQ(pdfPageCount(pathIn("all.pdf")), 3);

    // The page range picks levels.
    dialogs.handlers.push_back(printTo(pathIn("fn1.pdf"), 2, 2));
    trigger("actionPrint");
    EXPECT_EQ(pdfPageCount(pathIn("fn1.pdf")), 1);

    // Cancelled: nothing printed.
    dialogs.handlers.push_back(platform::ScriptedDialogs::reject());
    trigger("actionPrint");
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}, QDir::Files),
              QStringList({"all.pdf", "fn1.pdf"}));
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace tavrix::test
