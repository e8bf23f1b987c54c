// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Clearing repeats with the classifier's second thoughts.

#include "pictures/repeat_repair.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "cells/units.h"

namespace quilvane::pictures {
namespace {

constexpr int kMaxRepairs = 6;
constexpr int kChoicesTried = 3;

int Digit(const CellGuess& guess) { return guess.ranked[guess.choice]; }

// Whether `digit` in `cell` would repeat one its peers hold.
bool Clashes(const std::array<CellGuess, kCellCount>& guesses, int cell, int digit) {
  return digit != 0 &&
         RepeatsAmongPeers(cell, [&](int at) { return at == cell ? digit : Digit(guesses[at]); });
}

std::vector<int> CellsInRepeats(const std::array<CellGuess, kCellCount>& guesses) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (Clashes(guesses, cell, Digit(guesses[cell]))) cells.push_back(cell);
  return cells;
}

// How much the cell's taken digit is preferred over its next.
float Margin(const CellGuess& guess) { return guess.score[guess.choice] - guess.score[guess.choice + 1]; }

// The least sure cell that can take another digit without a repeat.
bool RepairOne(std::array<CellGuess, kCellCount>& guesses, std::array<bool, kCellCount>& changed) {
  std::vector<int> cells = CellsInRepeats(guesses);
  std::sort(cells.begin(), cells.end(),
            [&](int a, int b) { return Margin(guesses[a]) < Margin(guesses[b]); });
  for (int cell : cells) {
    CellGuess& guess = guesses[cell];
    if (guess.ranked[0] == 0 || changed[cell]) continue;
    for (int choice = 1; choice < kChoicesTried; ++choice) {
      if (Clashes(guesses, cell, guess.ranked[choice])) continue;
      guess.choice = choice;
      changed[cell] = true;
      return true;
    }
  }
  return false;
}

}  // namespace

CellGuess RankedGuess(const DigitScores& scores) {
  std::array<int, 9> order;  // digits only
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return scores[a] > scores[b]; });
  CellGuess guess;
  guess.turned = scores[kTurned];
  // A blob the network takes for no digit leaves the cell empty.
  if (scores[kNoDigit] > scores[order[0]]) return guess;
  for (int i = 0; i < 9; ++i) {
    guess.ranked[i] = order[i] + 1;
    guess.score[i] = scores[order[i]];
  }
  return guess;
}

std::array<bool, kCellCount> RepairRepeats(std::array<CellGuess, kCellCount>& guesses) {
  std::array<bool, kCellCount> changed{};
  for (int round = 0; round < kMaxRepairs && RepairOne(guesses, changed); ++round) {
  }
  return changed;
}

}  // namespace quilvane::pictures
