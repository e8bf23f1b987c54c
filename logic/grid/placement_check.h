// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// CheckCell: the repeat rule applied to one cell of a list of texts.

#include "cells/units.h"
#include "grid/text_list.h"

namespace quilvane {

// True when no peer of the cell (its row, column and box) reads the same
// number as the cell's own entry in the list. Values come from the list only,
// never from the cells; entries past the list's end read 0, and a cell reading
// 0 clashes with every peer reading 0. index must lie in 0..80.
// Inline because the solver checks every try.
[[gnu::always_inline]] inline bool CheckCell(int index, const TextList& list) {
  const std::int16_t* values = list.Values();  // zeros past the end
  return !RepeatsAmongPeers(index, [values](int cell) { return values[cell]; });
}

}  // namespace quilvane
