// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What a hint looks at and what it says: the types every technique shares.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cells/cell_index.h"
#include "cells/digit_mask.h"
#include "hints/technique.h"

namespace quilvane {

// What the player sees, as the window hands it over: the entries, and the
// marks (on the classic board, its temporary numbers) apart from them.
struct HintGrid {
  std::array<int, kCellCount> values{};  // the reading of each cell's entry; 0 for none.
                                         // May lie outside 1..9 (a player can type "12").
  std::bitset<kCellCount> given;         // locked cells: the puzzle. When no cell is given,
                                         // the entries are taken as the puzzle.
  // Each cell's marks; 0 for a cell with an entry, none, or small text that
  // is not marks. A hint works on them when the grid has any: an empty cell
  // without marks then counts as holding every digit its peers' entries allow.
  std::array<DigitMask, kCellCount> marks{};
  bool hasMarks = false;  // some cell has a mark
};

struct Placement {
  int cell;
  int digit;
  friend bool operator==(const Placement&, const Placement&) = default;
};

struct Elimination {
  int cell;
  int digit;
  friend bool operator==(const Elimination&, const Elimination&) = default;
};

// How a candidate takes part in a step, so that a board can colour it.
enum class CandidateRole : std::uint8_t {
  Pattern,  // makes the pattern the step names
  ColourA,  // colouring's first colour; an ALS step's set A
  ColourB,  // colouring's second colour; an ALS step's set B
  Fin,      // a finned fish's fin
};

struct MarkedCandidate {
  int cell;
  int digit;
  CandidateRole role = CandidateRole::Pattern;
  friend bool operator==(const MarkedCandidate&, const MarkedCandidate&) = default;
};

// One link of a chain, between two candidates: strong when one of the two
// must be true, weak when they cannot both be.
struct ChainLink {
  int fromCell;
  int fromDigit;
  int toCell;
  int toDigit;
  bool strong = false;
  friend bool operator==(const ChainLink&, const ChainLink&) = default;
};

// What to do next and why, for the status line: one step. Finding a hint
// never changes the grid; ApplyHint (grid_exchange.h) does what it says.
struct Hint {
  std::string text;                       // one line of plain English
  std::vector<int> highlight;             // cells concerned, in index order, no duplicates
  std::optional<Placement> placement;     // what the hint says goes where, if anything
  std::vector<Elimination> eliminations;  // what the hint says cannot go where
  // Told apart for the rings: the cells making the pattern the hint names
  // (in the order a chain is read; index order otherwise), and the cells
  // that lose a candidate, in index order. Both lie within highlight.
  std::vector<int> pattern;
  std::vector<int> losing;
  bool ordered = false;  // the pattern is a chain or a wing, read in order
  // The technique of the step the text names: none for a single, a
  // judgement or a mark to fix. An offer to fill in the marks names the
  // technique that needs them.
  std::vector<Technique> steps;
  // The hint tells a digit of the solution outright rather than a step of
  // reasoning, so a game it helped earns no best time.
  bool reveals = false;
  // The same on the candidates, for a board that shows them: the pattern's
  // candidates with their roles, and a chain's links in reading order.
  std::vector<MarkedCandidate> candidates;
  std::vector<ChainLink> links;
  // The reasoning in full, a line each, for a details view, where the text
  // is too short to hold it: a chain's links, a forcing chain's path.
  std::vector<std::string> details;
  // A cell's marks lack the solution's digit: applying the hint adds it.
  std::optional<Placement> missingMark;
  // The next step needs marks the grid does not have: applying the hint
  // fills them in.
  bool offersMarks = false;
};

}  // namespace quilvane
