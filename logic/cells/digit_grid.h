// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A puzzle or solution as 81 plain digits.

#include <array>
#include <cstdint>

#include "cells/cell_index.h"

namespace quilvane {

// A puzzle or a solution as plain digits, cell by cell in index order:
// 0 for an empty cell, 1..9 for a number.
using DigitGrid = std::array<std::uint8_t, kCellCount>;

}  // namespace quilvane
