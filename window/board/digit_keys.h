// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Which digit a key press stands for, whatever the keyboard layout and Shift.

class QKeyEvent;

namespace quilvane {

// The digit 0..9 of the key pressed, also with Shift held (on a French
// layout the digits are shifted; on most others Shift gives a sign): read
// from the key code, else from the physical key, else from the US shifted
// signs. -1 for any other key.
int DigitOfKey(const QKeyEvent& event);

}  // namespace quilvane
