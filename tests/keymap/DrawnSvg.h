#pragma once

// A key map's SVG read back as a viewer draws it: the key shapes and the
// texts, each where it lands on the page, so that tests check the picture
// rather than the drawing's own numbers.

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace tavrix {

struct DrawnShape {
    // The path's bounding box in its own coordinates, its corners mapped to
    // the page: top left, top right, bottom right, bottom left.
    QPolygonF corners;
    QString fill;
};

struct DrawnText {
    QString text;
    QString fill;
    double size = 0; // the font's size in the page's pixels
    // The line's box from its ascent to its descent in its own coordinates,
    // and mapped to the page.
    QRectF local;
    QTransform transform;
    QPolygonF box;
};

struct DrawnSvg {
    QSizeF size; // the view box
    std::vector<DrawnShape> shapes;
    std::vector<DrawnText> texts;
};

inline QTransform svgMatrix(const QString& attribute) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("matrix\\(([^)]*)\\)")).match(attribute);
    if (!m.hasMatch())
        return {};
    const QStringList v = m.captured(1).split(QLatin1Char(','));
    if (v.size() != 6)
        return {};
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                      v[4].toDouble(), v[5].toDouble());
}

inline QPolygonF mappedBox(const QRectF& box, const QTransform& transform) {
    return transform.map(
        QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}));
}

// What QSvgGenerator writes: groups that carry the transform, fill and font
// of the shapes and texts inside them.
inline DrawnSvg readDrawnSvg(const QByteArray& svg) {
    DrawnSvg drawn;
    QXmlStreamReader xml(svg);
    struct Group {
        QTransform transform;
        QString fill, family, weight;
        double size = 0;
    };
    std::vector<Group> groups{Group{}};
    const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            groups.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto value = [&](const char* name, const QString& otherwise) {
            return a.hasAttribute(QLatin1String(name)) ? a.value(QLatin1String(name)).toString()
                                                       : otherwise;
        };
        if (xml.name() == QLatin1String("svg")) {
            const QStringList box = value("viewBox", QString()).split(QLatin1Char(' '));
            if (box.size() == 4)
                drawn.size = QSizeF(box[2].toDouble(), box[3].toDouble());
        } else if (xml.name() == QLatin1String("g")) {
            Group group = groups.back();
            if (a.hasAttribute(QLatin1String("transform")))
                group.transform = svgMatrix(value("transform", QString())) * group.transform;
            group.fill = value("fill", group.fill);
            group.family = value("font-family", group.family);
            group.weight = value("font-weight", group.weight);
            group.size = value("font-size", QString::number(group.size)).toDouble();
            groups.push_back(group);
        } else if (xml.name() == QLatin1String("path")) {
            std::vector<double> numbers;
            auto found = number.globalMatch(value("d", QString()));
            while (found.hasNext())
                numbers.push_back(found.next().captured().toDouble());
            // A point's box is empty, and QRectF::united passes over it.
            double left = 0, top = 0, right = 0, bottom = 0;
            for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
                const double x = numbers[i], y = numbers[i + 1];
                left = i == 0 ? x : std::min(left, x);
                right = i == 0 ? x : std::max(right, x);
                top = i == 0 ? y : std::min(top, y);
                bottom = i == 0 ? y : std::max(bottom, y);
            }
            const QRectF box(QPointF(left, top), QPointF(right, bottom));
            drawn.shapes.push_back({mappedBox(box, groups.back().transform), groups.back().fill});
        } else if (xml.name() == QLatin1String("text")) {
            const Group& group = groups.back();
            DrawnText text;
            text.size = value("font-size", QString::number(group.size)).toDouble();
            QFont font(value("font-family", group.family));
            font.setPixelSize(100);
            font.setWeight(static_cast<QFont::Weight>(value("font-weight", group.weight).toInt()));
            const double x = value("x", QString()).toDouble();
            const double y = value("y", QString()).toDouble();
            text.text = xml.readElementText();
            const QFontMetricsF metrics(font);
            const double scale = text.size / 100;
            const QRectF box(x, y - metrics.ascent() * scale,
                             metrics.horizontalAdvance(text.text) * scale,
                             (metrics.ascent() + metrics.descent()) * scale);
            text.fill = value("fill", group.fill);
            text.local = box;
            text.transform = group.transform;
            text.box = mappedBox(box, group.transform);
            drawn.texts.push_back(text);
        }
    }
    return drawn;
}

inline QPointF centreOf(const QPolygonF& polygon) {
    QPointF sum;
    for (const QPointF& point : polygon)
        sum += point;
    return polygon.isEmpty() ? sum : sum / static_cast<double>(polygon.size());
}

} // namespace tavrix
