// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reads the public puzzle collections kept beside the checkout (../shared/puzzle-sets), shared by the
// counter's tests and benchmark.

#include <optional>
#include <string>
#include <vector>

#include "cells/digit_grid.h"

namespace quilvane::testing_grids {

// The collection's puzzles as LoadPuzzleSet in puzzles.h reads them, as grids. Nothing when the file
// cannot be opened (the collections live outside the repository and may be absent).
std::optional<std::vector<DigitGrid>> LoadPuzzleSet(const std::string& fileName);

}  // namespace quilvane::testing_grids
