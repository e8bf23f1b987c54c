// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What typing and double clicks do to a cell.

#include "grid/grid_model.h"
#include "grid/window_services.h"

namespace quilvane {

// Only the digits 1 to 9 pass silently. Anything else typed into a cell
// (0, letters, signs, Backspace 8, Enter 13) is warned about; the cell still
// takes the key once the warning is dismissed.
constexpr bool IsWarnedCharacter(char32_t code) { return code < U'1' || code > U'9'; }
void WarnAboutTypedCharacter(WindowServices& window, char32_t code);

// A double click: flips the window-wide toggle and gives the cell the look it
// now names (small: a temporary number; large: a full-size number), whatever
// the cell looked like. The text stays.
void ToggleTemporaryNumber(Grid& grid, int index);

}  // namespace quilvane
