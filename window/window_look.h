// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How the classic board looks: colours and fonts of cells, buttons and text.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QPushButton;

namespace quilvane::look {

// Positions and sizes are kept in twips, 15 to the pixel at 96 dots per inch;
// Qt's device-independent pixels take care of denser screens.
constexpr int FromTwips(int twips) { return twips / 15; }
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height));
}

inline const QColor kWindowColour(192, 255, 255);
inline const QColor kShadedBoxColour(255, 255, 192);
inline const QColor kButtonColour(128, 255, 255);
// Givens are drawn in a mid-dark grey: 5:1 on the shaded cells and more on
// white, readable yet plainly unlike the player's black entries. Qt's own
// disabled grey gave under 2:1.
inline const QColor kGivenTextColour(0x6d, 0x6d, 0x6d);

constexpr QRect kClientArea = TwipsRect(0, 0, 8910, 8490);
constexpr QRect kInfoRect = TwipsRect(120, 0, 8175, 1095);
constexpr QRect kFrameRect = TwipsRect(960, 1080, 6975, 5895);
constexpr QRect kResetRect = TwipsRect(960, 6960, 3375, 465);
constexpr QRect kValidateRect = TwipsRect(4320, 6960, 3615, 465);
constexpr QRect kTestRect = TwipsRect(960, 7440, 3375, 465);
constexpr QRect kSolveRect = TwipsRect(4320, 7440, 3615, 465);
constexpr QRect kQuitRect = TwipsRect(6600, 7920, 1335, 465);

// Cells sit on a 720 x 600 pitch inside the frame and overlap their
// neighbours by 15 twips.
constexpr QRect CellRect(int row, int column) {
  return TwipsRect(240 + 720 * column, 240 + 600 * row, 735, 615);
}
// The four corner boxes and the centre box are shaded.
constexpr bool IsShadedBox(int row, int column) { return (row / 3 + column / 3) % 2 == 0; }

// Windows fonts first, then their usual stand-ins on other systems.
QFont CellFont();
QFont ButtonFont();
QFont InfoFont();

// Every colour the classic board uses, text and background, so that it looks
// the same under a light or a dark desktop.
QPalette ClassicPalette();

// The five buttons look classic on the classic board and follow the desktop
// on the player's board.
void UseClassicLook(QPushButton* button);
void UseDesktopLook(QPushButton* button);

}  // namespace quilvane::look
