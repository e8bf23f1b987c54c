// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Basic fish of sizes 2 to 4, found by trying every choice of base lines.

#include "hints/fish.h"

#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

Technique FishTechnique(int size) {
  return size == 2 ? Technique::XWing : size == 3 ? Technique::Swordfish : Technique::Jellyfish;
}

// The cross positions (columns for row bases) where each base line may hold
// the digit: bit k of lines[n] for the k-th cell of line n.
std::array<unsigned, 9> LinePlaces(const CandidateGrid& grid, int digit, bool rows) {
  std::array<unsigned, 9> lines{};
  for (int line = 0; line < 9; ++line) {
    for (int k = 0; k < 9; ++k) {
      const int cell = rows ? IndexOf(line, k) : IndexOf(k, line);
      if (grid.candidates[cell] & DigitBit(digit)) lines[line] |= 1u << k;
    }
  }
  return lines;
}

// "X-Wing: in rows 4 and 7, the digit 1 can only go in columns 3 and 5, so
// row 6, column 5; row 8, columns 3 and 5 cannot be 1".
std::string FishReason(Technique technique, int digit, bool rows, const std::vector<int>& bases,
                       const std::vector<int>& covers, const std::vector<Elimination>& cleared) {
  auto lines = [](bool ofRows, const std::vector<int>& numbers) {
    std::vector<std::string> words;
    for (const int line : numbers) words.push_back(std::to_string(line + 1));
    return Fill(ofRows ? Tr("Hints", "rows %1") : Tr("Hints", "columns %1"), {JoinWords(words, "and")});
  };
  return Fill(Tr("Hints", "%1: in %2, %3 can only go in %4, so %5 cannot be %6"),
              {TechniqueName(technique), lines(rows, bases), TheDigits(DigitBit(digit)), lines(!rows, covers),
               CellList(LosingCells(cleared)), std::to_string(digit)});
}

std::optional<EliminationStep> FishAt(const CandidateGrid& grid, int digit, bool rows, unsigned baseChoice,
                                      const std::array<unsigned, 9>& lines, int size) {
  unsigned cover = 0;
  for (int line = 0; line < 9; ++line) {
    if (baseChoice & (1u << line)) cover |= lines[line];
  }
  if (std::popcount(cover) != size) return std::nullopt;
  std::vector<int> bases;
  for (int line = 0; line < 9; ++line) {
    if (baseChoice & (1u << line)) bases.push_back(line);
  }
  std::vector<int> covers;
  CellSet targets;
  CellSet pattern;
  for (int k = 0; k < 9; ++k) {
    if (!(cover & (1u << k))) continue;
    covers.push_back(k);
    for (int line = 0; line < 9; ++line) {
      const int cell = rows ? IndexOf(line, k) : IndexOf(k, line);
      ((baseChoice & (1u << line)) ? pattern : targets).set(cell);
    }
  }
  std::vector<Elimination> cleared = ClearDigit(grid, targets, digit);
  if (cleared.empty()) return std::nullopt;
  const Technique technique = FishTechnique(size);
  const std::vector<int> cells = CellsIn(pattern & PlacesOf(grid, digit));
  return EliminationStep{technique, {}, {}, DigitBit(digit), cells, cleared,
                         FishReason(technique, digit, rows, bases, covers, cleared),
                         CandidatesAmong(grid, cells, DigitBit(digit))};
}

}  // namespace

std::optional<EliminationStep> FindFish(const CandidateGrid& grid, int size) {
  for (const bool rows : {true, false}) {
    for (int digit = 1; digit <= 9; ++digit) {
      const std::array<unsigned, 9> lines = LinePlaces(grid, digit, rows);
      unsigned eligible = 0;  // lines with one to `size` places for the digit
      for (int line = 0; line < 9; ++line) {
        if (lines[line] != 0 && std::popcount(lines[line]) <= size) eligible |= 1u << line;
      }
      for (unsigned choice = 0; choice < 512; ++choice) {
        if ((choice & ~eligible) != 0 || std::popcount(choice) != size) continue;
        if (auto step = FishAt(grid, digit, rows, choice, lines, size)) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
