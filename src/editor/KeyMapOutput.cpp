// File, Export Key Map and File, Print: the table's key map, drawn in the
// layout the window shows or as the grid of matrix positions.

#include "editor/KeyMapOutput.h"

#include "platform/LocalPath.h"

#include "keymap/KeyMapDrawing.h"
#include "keymap/KeyMapExport.h"
#include "platform/DialogRunner.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QAbstractPrintDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <optional>

namespace tavrix {

namespace {

// The name offered first: the table's own, as a PDF, beside it.
QString keyMapPlace(const QString& tablePath) {
    // completeBaseName drops only the last suffix, so a table "board.v2.key" is offered as
    // "board.v2.pdf", in the folder of the table.
    const QFileInfo table(tablePath);
    return table.dir().filePath(table.completeBaseName() + QStringLiteral(".pdf"));
}

// How wide a PNG is to be, offered at its natural size; none when the user
// cancels.
std::optional<int> askImageWidth(QWidget* parent, const KeyMapDrawing& drawing, int level) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("imageWidthDialog"));
    dialog.setWindowTitle(QObject::tr("Export Key Map"));
    dialog.setLabelText(QObject::tr("Image &width in pixels:"));
    dialog.setInputMode(QInputDialog::IntInput);
    // The range has to be set before the value: a QInputDialog starts with the small range of a
    // spin box (0 to 99) and would cut a larger width down to it.
    dialog.setIntRange(1, maxImageSide);
    dialog.setIntStep(100);
    // The natural width is that of the level to be drawn, cut to the upper end of the range so
    // that the number offered is one the dialog accepts.
    dialog.setIntValue(
        std::min(drawing.pixelSize(keyMapPixelsPerKey, level).width(), maxImageSide));
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}

} // namespace

void runKeyMapExport(QWidget* parent, const KeyMapDrawing& drawing, const QString& tablePath,
                     int levelInSight, bool everyLevel) {
    // The file dialog starts on the PDF filter with the name from keyMapPlace. An empty answer
    // means that the user cancelled, and nothing is written or said.
    const QString path = platform::fileDialogs().getSaveFileName(
        parent, {QObject::tr("Export Key Map"),
                 {QObject::tr("PDF Files (*.pdf)"), QObject::tr("SVG Images (*.svg)"),
                  QObject::tr("PNG Images (*.png)")},
                 QStringLiteral("pdf"),
                 keyMapPlace(tablePath)});
    if (path.isEmpty())
        return;
    // The format follows from the path that came back, not from the filter picked in the dialog,
    // so a name typed with another suffix ends in the box below.
    const std::optional<KeyMapFormat> format = keyMapFormatOf(platform::toLocalPath(path));
    if (!format) {
        platform::messageBoxes().information(
            parent, platform::applicationTitle(),
            QObject::tr("\"%1\" was not written: a key map is a .pdf, .svg or .png file.")
                .arg(QFileInfo(path).fileName()),
            platform::Icon::Warning);
        return;
    }
    // A PDF has a page for every level; an image shows the level in sight.
    std::vector<int> levels = allLevels(drawing);
    // The list starts with all levels, which is what a PDF keeps. With everyLevel it becomes one
    // special entry for any format; otherwise an image gets the level in sight, clamped: with
    // three levels, 5 becomes 2 and -1 becomes 0. The clamp needs a drawing with at least one
    // level, as its upper bound would otherwise lie below 0.
    if (everyLevel)
        levels = {KeyMapDrawing::everyLevel};
    else if (*format != KeyMapFormat::Pdf)
        levels = {std::clamp(levelInSight, 0, drawing.levelCount() - 1)};
    // Only a PNG asks for a width; for PDF and SVG the size goes on with its defaults.
    KeyMapSize size;
    if (*format == KeyMapFormat::Png) {
        // At this point a PNG has exactly one entry in the list, so front() is the level whose
        // natural width is offered. Cancelling here drops the whole export before a file is
        // touched.
        const std::optional<int> width = askImageWidth(parent, drawing, levels.front());
        if (!width)
            return;
        size.pngWidth = *width;
    }
    QString error;
    if (!writeKeyMap(drawing, path, *format, levels, error, size))
        platform::messageBoxes().information(parent, platform::applicationTitle(), error,
                                             platform::Icon::Critical);
}

void runKeyMapPrint(QWidget* parent, const KeyMapDrawing& drawing, bool everyLevel) {
    // Checked before the dialog opens, so the user does not pick a printer for a drawing that
    // cannot be printed.
    if (const QString why = drawing.tooLarge(); !why.isEmpty()) {
        platform::messageBoxes().information(
            parent, platform::applicationTitle(),
            QObject::tr("The key map cannot be printed: %1.").arg(why), platform::Icon::Critical);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(drawing.title());
    // The orientation is set on the printer before the dialog is made from it; the user can still
    // change it there.
    printer.setPageOrientation(keyMapWantsLandscape(drawing) ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    // A page a level: the dialog's page range picks levels.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QObject::tr("Print Key Map"));
    // Page numbers count from 1 and levels from 0. With everyLevel there is a single page, so the
    // range is 1 to 1 and the choice of pages is switched off.
    dialog.setMinMax(1, everyLevel ? 1 : drawing.levelCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !everyLevel);
    if (platform::dialogs().exec(dialog) != QDialog::Accepted)
        return;
    std::vector<int> levels = allLevels(drawing);
    // Three cases: everyLevel prints its one page whatever the range says, a page range picks
    // levels, and anything else keeps all levels. A fromPage of 0 means that no range was set.
    if (everyLevel)
        levels = {KeyMapDrawing::everyLevel};
    else if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        levels.clear();
        // The end of the range is cut to the last level. With three levels, pages 2 to 9 give
        // levels 1 and 2.
        const int last = std::min(printer.toPage(), drawing.levelCount());
        for (int page = printer.fromPage(); page <= last; ++page)
            levels.push_back(page - 1);
    }
    // A range that starts past the last level, or ends before it starts, leaves no level, and
    // nothing is printed.
    if (levels.empty())
        return;
    // The message names the output file when the job goes to a file, and the printer when there is
    // none.
    if (!paintKeyMapPages(drawing, printer, levels))
        platform::messageBoxes().information(
            parent, platform::applicationTitle(),
            QObject::tr("The key map could not be printed on \"%1\".")
                .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                        : printer.outputFileName()),
            platform::Icon::Critical);
}

} // namespace tavrix
