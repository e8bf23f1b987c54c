// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Measuring text contrast in renderings, as WCAG 2 defines it.

#include <QColor>
#include <QImage>
#include <QRect>

namespace quilvane::testing {

// WCAG 2 relative luminance of an sRGB colour, and the contrast of two.
double Luminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

struct AreaColours {
  QColor background;  // the colour most of the area shows
  QColor glyph;       // the stroke: the colour that stands out most from the background
  int glyphPixels = 0;
  double contrast() const { return ContrastRatio(glyph, background); }
};

// Reads an area of a rendering: the background is its commonest colour and
// a glyph's stroke the colour of highest contrast to it (anti-aliased edges
// are blends of the two, so they always contrast less).
AreaColours ColoursOf(const QImage& image, const QRect& area);

}  // namespace quilvane::testing
