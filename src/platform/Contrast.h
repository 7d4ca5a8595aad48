#pragma once

// Colours that must be read on the palette's surfaces: the contrast ratio of
// two colours as accessibility guidelines measure it, and signal colours
// (a red, an orange) shifted in lightness until they stand apart from the
// surface they are drawn on, light palette or dark.

#include <QColor>
#include <QPalette>

namespace tavrix {

// Ratios the guidelines ask for: text, and lines and marks that are no text.
inline constexpr qreal textContrast = 4.5;
inline constexpr qreal markContrast = 3.0;

// From 1 (the same) to 21 (black on white).
qreal contrastRatio(const QColor& a, const QColor& b);
// `colour` itself where it already contrasts with `surface` by `minimum`,
// else its hue made lighter (on a dark surface) or darker (on a light one)
// just as far as needed.
QColor contrasting(const QColor& colour, const QColor& surface, qreal minimum);
// Whether the palette's windows are dark: light text on dark surfaces.
bool isDarkPalette(const QPalette& palette);

} // namespace tavrix
