#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace tavrix {

namespace {

qreal channel(qreal value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

qreal luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

qreal contrastRatio(const QColor& a, const QColor& b) {
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor contrasting(const QColor& colour, const QColor& surface, qreal minimum) {
    if (contrastRatio(colour, surface) >= minimum)
        return colour;
    // Black and white are the ends: the middle grey's luminance decides
    // which of them is the farther from the surface.
    const bool lighten = luminance(surface) < 0.18;
    const QColor hsl = colour.toHsl();
    QColor best = lighten ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 50; ++step) {
        const qreal l = lighten ? hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 50.0
                                : hsl.lightnessF() * (1 - step / 50.0);
        // In the eight bits a channel is drawn with.
        const QColor tried =
            QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l, hsl.alphaF()).rgba());
        if (contrastRatio(tried, surface) >= minimum) {
            best = tried;
            break;
        }
    }
    return best;
}

bool isDarkPalette(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

} // namespace tavrix
