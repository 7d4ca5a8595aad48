#include "keymap/KeyMapExport.h"

#include "document/FileWrite.h"
#include "platform/LocalPath.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace tavrix {
namespace {

constexpr int pdfResolution = 600; // dots per inch of the PDF's coordinates
constexpr double pageMarginMm = 10;

// Both texts go into one arg() call, so a "%2" inside the path is not mistaken for the second
// placeholder.
QString cannotWrite(const QString& path, const QString& why) {
    //: %1 is the file, %2 the reason
    return QCoreApplication::translate("KeyMapExport", "Cannot write \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), why);
}

// A table of three levels accepts 0, 1, 2 and everyLevel (-1); 3 or -2 sets the error. The whole
// list is checked, even for an SVG or PNG that draws only its first entry.
bool checkLevels(const KeyMapDrawing& drawing, const std::vector<int>& levels, QString& error) {
    if (levels.empty()) {
        error = QCoreApplication::translate("KeyMapExport", "no level to draw");
        return false;
    }
    for (int level : levels)
        if ((level < 0 || level >= drawing.levelCount()) && level != KeyMapDrawing::everyLevel) {
            error = drawing.levelCount() == 1
                        ? QCoreApplication::translate(
                              "KeyMapExport", "the table has no level %1; its only level is 0")
                              .arg(level)
                        : QCoreApplication::translate(
                              "KeyMapExport", "the table has no level %1; its levels are 0 to %2")
                              .arg(level)
                              .arg(drawing.levelCount() - 1);
            return false;
        }
    return true;
}

bool writePdf(const KeyMapDrawing& drawing, QBuffer& file, const std::vector<int>& levels,
              const QPageSize& paper) {
    // Resolution and page layout must be set before paintKeyMapPages begins the painter, since the
    // page size in dots that it paints into follows from both.
    QPdfWriter writer(&file);
    writer.setResolution(pdfResolution);
    writer.setTitle(drawing.title());
    writer.setCreator(QStringLiteral("Tavrix Table Editor"));
    writer.setPageLayout(QPageLayout(
        paper, keyMapWantsLandscape(drawing) ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(pageMarginMm, pageMarginMm, pageMarginMm, pageMarginMm),
        QPageLayout::Millimeter));
    return paintKeyMapPages(drawing, writer, levels);
}

// How large an image of `level` is made, in whole pixels. A width asked for
// is the image's width exactly; the height follows the drawing's shape.
QSize mapImageSize(const KeyMapDrawing& drawing, const KeyMapSize& size, int level) {
    if (size.pngWidth) {
        const QSizeF units = drawing.size(level);
        // Rounded up as pixelSize rounds, but a rounding error's worth above
        // a whole pixel is no pixel more.
        return {*size.pngWidth, static_cast<int>(std::ceil(
                                    units.height() * *size.pngWidth / units.width() - 1e-6))};
    }
    // A key's pitch is 19.05 mm, three quarters of an inch.
    return drawing.pixelSize(size.dpi ? *size.dpi * 0.75 : keyMapPixelsPerKey, level);
}

bool writeSvg(const KeyMapDrawing& drawing, QBuffer& file, int level, const QSize& size) {
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The generator writes both as they stand into the XML; a layout or
    // file name may hold "&" or "<".
    generator.setTitle(drawing.title().toHtmlEscaped());
    generator.setDescription(drawing.levelHeading(level).toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    drawing.paint(painter, QRectF(QPointF(0, 0), size), level);
    return painter.end();
}

bool writePng(const KeyMapDrawing& drawing, QBuffer& file, int level, const QSize& size,
              QString& why) {
    if (const int longest = std::max(size.width(), size.height()); longest > maxImageSide) {
        why = (size.width() >= size.height()
                   ? QCoreApplication::translate(
                         "KeyMapExport",
                         "the drawing would be %1 px wide; a PNG is made up to %2 px on a side")
                   : QCoreApplication::translate(
                         "KeyMapExport",
                         "the drawing would be %1 px high; a PNG is made up to %2 px on a side"))
                  .arg(QLocale().toString(longest), QLocale().toString(maxImageSide));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        why = QCoreApplication::translate("KeyMapExport",
                                          "there is not enough memory for a %1 by %2 px image")
                  .arg(QLocale().toString(size.width()), QLocale().toString(size.height()));
        return false;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        drawing.paint(painter, QRectF(QPointF(0, 0), size), level);
    }
    return image.save(&file, "PNG");
}

} // namespace

QPageSize localePaper() {
    // Where the custom is inches, the paper is Letter.
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

std::optional<QPageSize> paperNamed(const QString& name) {
    // Tries the page size ids in turn and compares their keys, not their translated names; ids
    // without a valid size are passed over.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QPageSize paper(static_cast<QPageSize::PageSizeId>(id));
        if (paper.isValid() && paper.key().compare(name, Qt::CaseInsensitive) == 0)
            return paper;
    }
    return std::nullopt;
}

std::vector<int> allLevels(const KeyMapDrawing& drawing) {
    std::vector<int> levels;
    for (int level = 0; level < drawing.levelCount(); ++level)
        levels.push_back(level);
    return levels;
}

bool keyMapWantsLandscape(const KeyMapDrawing& drawing) {
    // A square drawing counts as landscape.
    return drawing.aspectRatio() >= 1;
}

// Levels are taken as they come; writeKeyMap has checked them before, and another caller must do
// so itself.
bool paintKeyMapPages(const KeyMapDrawing& drawing, QPagedPaintDevice& device,
                      const std::vector<int>& levels) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Beginning the painter already opens the first page, so two levels need one newPage().
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        drawing.paint(painter, QRectF(0, 0, device.width(), device.height()), levels[i]);
    }
    return painter.end();
}

bool writeKeyMap(const KeyMapDrawing& drawing, const QString& path, KeyMapFormat format,
                 const std::vector<int>& levels, QString& error, const KeyMapSize& size) {
    if (!checkLevels(drawing, levels, error))
        return false;
    if (const QString why = drawing.tooLarge(); !why.isEmpty()) {
        error = cannotWrite(path, why);
        return false;
    }
    // Drawn whole in memory first: the file is written as a table is saved,
    // so that a full disk or a failed sync is told as such and leaves the
    // file that was there, not half a key map.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    QString notDrawn = QCoreApplication::translate("KeyMapExport", "the drawing could not be made");
    switch (format) {
    case KeyMapFormat::Pdf:
        drawn = writePdf(drawing, buffer, levels, size.paper.value_or(localePaper()));
        break;
    case KeyMapFormat::Svg:
        drawn =
            writeSvg(drawing, buffer, levels.front(), mapImageSize(drawing, size, levels.front()));
        break;
    case KeyMapFormat::Png:
        drawn = writePng(drawing, buffer, levels.front(),
                         mapImageSize(drawing, size, levels.front()), notDrawn);
        break;
    }
    buffer.close();
    if (!drawn) {
        error = cannotWrite(path, notDrawn);
        return false;
    }
    std::string why;
    if (writeFileBytes(platform::toLocalPath(path),
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       why) != WriteStatus::Written) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

} // namespace tavrix
