// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The puzzles of a booklet: new ones made one after another with their
// solutions, beside the window with progress and Cancel, or numbered from
// a file.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "printing/booklet.h"

class QWidget;

namespace quilvane {

using PuzzleGenerator = std::function<std::optional<DigitGrid>(Level, const std::atomic<bool>& cancel)>;

// The level of each of count puzzles over the levels chosen: in equal
// shares, easiest first, the easier levels taking one more where count does
// not divide evenly. Empty when no level is chosen.
std::vector<Level> LevelsInTurn(int count, std::vector<Level> levels);

// A puzzle numbered for a booklet, with its level as qqwing rates it and its
// solution, each when it has exactly one solution.
NumberedPuzzle NumberedFromFile(int number, const DigitGrid& givens);

// A new puzzle at each level in turn, with its solution, numbered from 1;
// progress hears how many are done after each. Nothing once cancel is set.
std::optional<std::vector<NumberedPuzzle>> MakeNumberedPuzzles(const std::vector<Level>& levels,
                                                               const std::atomic<bool>& cancel,
                                                               const std::function<void(int done)>& progress = {},
                                                               const PuzzleGenerator& generate = GeneratePuzzle);

// The same on a worker thread while the window goes on: after a moment a
// window-modal dialog (object name "MakingPuzzles") counts them and offers
// Cancel. Nothing when cancelled or when the program quits meanwhile.
std::optional<std::vector<NumberedPuzzle>> MakePuzzlesBesideWindow(const std::vector<Level>& levels, QWidget* parent,
                                                                   const PuzzleGenerator& generate = GeneratePuzzle);

}  // namespace quilvane
