// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A printed puzzle never repeats a digit in a row, column or box, so a
// repeat in what was read means a misread: the least sure of the cells
// involved takes its next best digit when that clears the repeat.

#include <array>

#include "pictures/digit_model.h"

#include "cells/cell_index.h"

namespace quilvane::pictures {

struct CellGuess {
  std::array<int, 9> ranked{};  // digits 1-9, most believed first; ranked[0] 0 for an empty cell
  std::array<float, 9> score{}; // the network's score for each ranked digit
  int choice = 0;               // index into ranked of the digit taken
  float turned = 0;             // the network's score for a turned digit
};

CellGuess RankedGuess(const DigitScores& scores);

// Changes choices until no repeat is left or none can be cleared; returns
// the cells it changed.
std::array<bool, kCellCount> RepairRepeats(std::array<CellGuess, kCellCount>& guesses);

}  // namespace quilvane::pictures
