// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The small menu a right click on the player's board opens to toggle marks.

#include <QPoint>
#include <optional>

#include "marks/marks.h"

class QWidget;

namespace quilvane {

// Shows the digits 1..9 at `where` (global pixels), the cell's marks
// checked, and returns the digit chosen; nothing when dismissed. With
// `editable` false every digit is shown but disabled (a given or a number).
std::optional<int> PickMark(DigitMask marks, bool editable, const QPoint& where, QWidget* parent);

}  // namespace quilvane
