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
// checked, and returns the digit chosen; nothing when dismissed. Only a
// cell that can take marks is offered it.
std::optional<int> PickMark(DigitMask marks, const QPoint& where, QWidget* parent);

}  // namespace quilvane
