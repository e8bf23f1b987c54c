// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The two small dialogs before printing: what of the current puzzle, and
// which new puzzles; each ends in Print... or Save as PDF....

#include <optional>
#include <vector>

#include "generating/puzzle_generator.h"

class QWidget;

namespace quilvane {

enum class PrintOutput { Printer, Pdf };

struct PuzzlePrintChoice {
  bool asItStands = false;  // the player's numbers and marks too, not the givens alone
  PrintOutput output = PrintOutput::Printer;
};

// "Print Puzzle" (object name "PrintPuzzleDialog"). Nothing when cancelled.
// The choice is remembered for the next time.
std::optional<PuzzlePrintChoice> AskPuzzlePrint(QWidget* parent);

struct NewPuzzlesChoice {
  int count = 0;
  std::vector<Level> levels;  // at least one
  int perPage = 1;
  bool solutions = false;
  PrintOutput output = PrintOutput::Printer;
};

// "Print New Puzzles" (object name "PrintNewPuzzlesDialog"): how many, which
// levels, how many to a page, solutions or not. Nothing when cancelled. The
// choices are remembered for the next time.
std::optional<NewPuzzlesChoice> AskNewPuzzles(QWidget* parent);

}  // namespace quilvane
