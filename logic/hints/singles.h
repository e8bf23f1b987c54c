// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Naked and hidden singles: a cell with one candidate, a digit with one place.

#include <optional>

#include "cells/candidates.h"

namespace quilvane {

// A cell with one candidate left (naked), or a digit with one place left in
// a unit (hidden).
struct Single {
  bool hidden = false;
  int cell = 0;
  int digit = 0;
  Unit unit;  // hidden: the unit that leaves the digit one place
};

// Naked singles first, in index order; then hidden singles in boxes, rows,
// then columns (boxes first: they are the easiest to see), digits 1..9.
std::optional<Single> FindSingle(const CandidateGrid& grid);

}  // namespace quilvane
