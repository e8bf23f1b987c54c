// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The player's board's colours, taken from the desktop palette and kept readable.

#include <QColor>
#include <QPalette>

namespace quilvane {

// WCAG 2 contrast of two colours, 1 to 21.
double ContrastOf(const QColor& a, const QColor& b);

// wanted, moved towards black or white (whichever the background lacks)
// until it stands out from background by at least ratio.
QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio = 4.7);

// Backgrounds and inks of the player's board. Text colours are picked per
// cell against the background it gets, so every pairing stays readable.
struct BoardColours {
  explicit BoardColours(const QPalette& palette);

  QColor base;        // a plain cell
  QColor unit;        // the selected cell's row, column and box
  QColor sameDigit;   // a cell holding the selected digit, or that digit as a mark
  QColor selected;    // the selected cell
  QColor given;       // givens: the desktop's own text colour, drawn bold
  QColor entry;       // the player's numbers: the desktop's accent, drawn regular
  QColor repeat;      // a number that repeats among its peers
  QColor thinLine;
  QColor thickLine;
  QColor hintRing;    // a hint's pattern
  QColor hintLosing;  // the cells and candidates a hint takes something from
  QColor colourA;     // colouring's two colours (and an ALS step's sets), told apart from the rest
  QColor colourB;
  QColor fin;         // a finned fish's fins
};

}  // namespace quilvane
