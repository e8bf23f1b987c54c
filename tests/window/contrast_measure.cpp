// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Contrast measured from the pixels of a rendering.

#include "contrast_measure.h"

#include <QHash>
#include <cmath>

namespace quilvane::testing {

// Each 0 to 255 channel is linearised and then weighted, so white gives 1.0 and black 0.0.
double Luminance(const QColor& colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The ratio is symmetric in its arguments. It runs from 1 for equal luminances to 21 for black
  // on white: (1.0 + 0.05) / (0.0 + 0.05).
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AreaColours ColoursOf(const QImage& image, const QRect& area) {
  // Clipping keeps pixel() inside the image. An area wholly outside leaves counts empty, so both
  // colours stay invalid and glyphPixels stays 0.
  const QRect inside = area.intersected(image.rect());
  QHash<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    // Alpha is masked off, so colours that differ only in transparency count as one.
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) & RGB_MASK];
  }
  AreaColours found;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) most = it.value(), found.background = QColor(it.key());
  }
  // Because best starts at 1.0 and the test is strict, the background itself never wins; an area
  // of one colour leaves glyph invalid.
  double best = 1.0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(QColor(it.key()), found.background);
    if (ratio > best) best = ratio, found.glyph = QColor(it.key()), found.glyphPixels = it.value();
  }
  return found;
}

}  // namespace quilvane::testing
