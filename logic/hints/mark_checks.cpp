// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Missing and leftover marks, and the candidates the marks make.

#include "hints/mark_checks.h"

#include <algorithm>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {

std::optional<Hint> MissingMarkHint(const HintGrid& grid, const DigitGrid& solution) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int digit = solution[cell];
    // Skips filled cells, empty cells with no marks, and cells whose marks already include
    // solution[cell]. The first cell left is reported.
    if (grid.values[cell] != 0 || grid.marks[cell] == 0 || (grid.marks[cell] & DigitBit(digit))) continue;
    Hint hint;
    const std::string d = std::to_string(digit);
    hint.text = Fill(Tr("Hints", "%1 has no mark %2, but the solution has %2 there"), {Capitalized(CellName(cell)), d});
    hint.highlight = {cell};
    hint.missingMark = Placement{cell, digit};
    hint.candidates = {{cell, digit, CandidateRole::Pattern}};
    // Set because the text states the solution's digit for the cell.
    hint.reveals = true;
    return hint;
  }
  return std::nullopt;
}

std::optional<Hint> LeftoverMarkHint(const HintGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int digit = grid.values[cell];
    // Only entries 1..9 are checked, and a peer loses a mark only while it is still empty.
    if (digit < 1 || digit > 9) continue;
    std::vector<Elimination> cleared;
    for (const int peer : PeersOf(cell)) {
      if (grid.values[peer] == 0 && (grid.marks[peer] & DigitBit(digit))) cleared.push_back({peer, digit});
    }
    if (cleared.empty()) continue;
    SortEliminations(cleared);
    Hint hint;
    // losing is built from cleared here, before cleared is moved into the hint at the end.
    hint.losing = LosingCells(cleared);
    hint.text = Fill(hint.losing.size() == 1 ? Tr("Hints", "%1 holds %2, so %3, which sees it, cannot be %2")
                                             : Tr("Hints", "%1 holds %2, so %3, which see it, cannot be %2"),
                     {Capitalized(CellName(cell)), std::to_string(digit), CellList(hint.losing)});
    hint.pattern = {cell};
    hint.highlight = hint.losing;
    // losing is sorted and never holds the cell itself, since a cell is not among its own peers.
    // Inserting at lower_bound therefore keeps highlight in index order.
    hint.highlight.insert(std::ranges::lower_bound(hint.highlight, cell), cell);
    hint.eliminations = std::move(cleared);
    return hint;
  }
  return std::nullopt;
}

CandidateGrid MarkedCandidates(const HintGrid& grid) {
  // value() throws std::bad_optional_access if CandidatesOf gives nothing. Empty cells without
  // marks keep these computed candidates.
  CandidateGrid candidates = CandidatesOf(grid.values).value();
  for (int cell = 0; cell < kCellCount; ++cell) {
    // Marks replace the computed candidates outright, so a mark that the entries forbid still
    // counts as a candidate.
    if (grid.values[cell] == 0 && grid.marks[cell] != 0) candidates.candidates[cell] = grid.marks[cell];
  }
  return candidates;
}

CellSet MarkedCells(const HintGrid& grid) {
  CellSet marked;
  for (int cell = 0; cell < kCellCount; ++cell) marked[cell] = grid.values[cell] == 0 && grid.marks[cell] != 0;
  return marked;
}

}  // namespace quilvane
