// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Colours for the player's board from the desktop palette, with the contrast rule applied.

#include "board/board_colours.h"

#include <cmath>

namespace quilvane {
namespace {

// Relative luminance of an sRGB colour, from 0 for black to 1 for white, with alpha ignored: each
// channel is made linear, then weighted. Mid grey 0.5 gives about 0.214.
double Luminance(const QColor& colour) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor Mix(const QColor& a, const QColor& b, double share) {
  auto channel = [share](double x, double y) { return x + (y - x) * share; };
  return QColor::fromRgbF(static_cast<float>(channel(a.redF(), b.redF())),
                          static_cast<float>(channel(a.greenF(), b.greenF())),
                          static_cast<float>(channel(a.blueF(), b.blueF())));
}

}  // namespace

double ContrastOf(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Ranges from 1 for equal luminance to 21 for white against black, (1 + 0.05) / (0 + 0.05); the
  // order of the two colours does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A little above 4.5, so that rounding in anti-aliased glyph cores still measures 4.5.
QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio) {
  // Darkens on backgrounds brighter than 0.18 and lightens otherwise. At that boundary black gives
  // 0.23 / 0.05 and white 1.05 / 0.23, both about 4.6.
  const QColor goal = Luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
  QColor colour = wanted;
  // Each step mixes from the wanted colour afresh, 5% further toward the goal, and stops at the
  // first that meets the ratio. If none does, step 20 yields the goal itself.
  for (int step = 1; step <= 20 && ContrastOf(colour, background) < ratio; ++step) {
    colour = Mix(wanted, goal, step / 20.0);
  }
  return colour;
}

// The highlight tints and both line colours read base or given. Members are initialised in
// declaration order, so base and given must stay declared before them.
BoardColours::BoardColours(const QPalette& palette)
    : base(palette.color(QPalette::Active, QPalette::Base)),
      unit(Mix(base, palette.color(QPalette::Active, QPalette::Highlight), 0.12)),
      sameDigit(Mix(base, palette.color(QPalette::Active, QPalette::Highlight), 0.30)),
      selected(Mix(base, palette.color(QPalette::Active, QPalette::Highlight), 0.45)),
      given(palette.color(QPalette::Active, QPalette::Text)),
      entry(palette.color(QPalette::Active, QPalette::Highlight)),
      repeat(Luminance(base) > 0.18 ? QColor(0xc0, 0x10, 0x10) : QColor(0xff, 0x70, 0x70)),
      thinLine(Mix(base, given, 0.35)),
      thickLine(Mix(base, given, 0.85)),
      hintRing(Luminance(base) > 0.18 ? QColor(0xd0, 0x40, 0x00) : QColor(0xff, 0x90, 0x30)),
      hintLosing(Luminance(base) > 0.18 ? QColor(0x10, 0x50, 0xc0) : QColor(0x70, 0xb0, 0xff)),
      colourA(Luminance(base) > 0.18 ? QColor(0x00, 0x80, 0x60) : QColor(0x40, 0xd0, 0xa0)),
      colourB(Luminance(base) > 0.18 ? QColor(0xa0, 0x20, 0x90) : QColor(0xf0, 0x80, 0xe0)),
      fin(Luminance(base) > 0.18 ? QColor(0x90, 0x60, 0x00) : QColor(0xe0, 0xb0, 0x40)) {}

}  // namespace quilvane
