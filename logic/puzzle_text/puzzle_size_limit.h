// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How large a puzzle text may be, for reading and writing alike.

#include <cstddef>

namespace quilvane {

// Larger sizes are refused unread. The largest public collections (the
// 49,151-puzzle sudoku17 list is about 4 MB) fit four times over.
inline constexpr std::size_t kMaxPuzzleBytes = std::size_t{16} << 20;

}  // namespace quilvane
