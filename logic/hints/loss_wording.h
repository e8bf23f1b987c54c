// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How a step says what it rules out when the cells lose different digits.

#include <string>
#include <vector>

#include "hints/hint_types.h"

namespace quilvane {

// "row 5, columns 8 and 9 cannot be 1 or 5, and row 4, column 3 cannot be
// 8": cells that lose the same digits are named together, digits ascending.
std::string LossWords(const std::vector<Elimination>& cleared);

}  // namespace quilvane
