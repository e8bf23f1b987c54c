// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the game tells those who show it: the cells written, and what else changed.

#include <bitset>
#include <cstdint>

#include "cells/cell_index.h"

namespace quilvane {

// What changed besides the cells; several at once are or-ed together.
enum class GameChange : unsigned {
  SolveAllowed = 1,  // COMPUTER SOLUTION became available, or not
  Steps = 2,         // a step was recorded, undone or redone: the game to keep changed
  Clock = 4,         // a game started or ended, paused or went on; its level, help or mistakes shown
  Hint = 8,          // a hint was shown or put away
  KeptGame = 16,     // the last session's game was offered or taken
  Statistics = 32,   // a new puzzle of a level was taken, or ended
  Puzzle = 64,       // undo or redo brought another puzzle into the grid
};

class GameChanges {
 public:
  constexpr GameChanges() = default;
  constexpr GameChanges(GameChange change) : bits_(static_cast<unsigned>(change)) {}  // NOLINT: a set of one
  constexpr bool Has(GameChange change) const { return (bits_ & static_cast<unsigned>(change)) != 0; }
  constexpr GameChanges& operator|=(GameChanges other) {
    bits_ |= other.bits_;
    return *this;
  }
  constexpr bool Any() const { return bits_ != 0; }

 private:
  unsigned bits_ = 0;
};

constexpr GameChanges operator|(GameChanges a, GameChanges b) { return a |= b; }

// Every view of the game (both boards, the window's menus and status line)
// follows it through this one interface, each the same way.
class GameObserver {
 public:
  virtual ~GameObserver() = default;

  // The cells written since the last notice: at the end of every change, and
  // at each turn of a search (which may write millions of tries between two).
  virtual void CellsChanged(const std::bitset<kCellCount>& cells) { (void)cells; }
  virtual void GameChanged(GameChanges changes) { (void)changes; }
  // A command is about to change the grid: what was under way for the old
  // grid (a count of its solutions) or said of it no longer holds.
  virtual void CommandStarting() {}
  // The search under way was stopped, by a command or the program's end.
  virtual void SearchStopped() {}
  // The player solved the puzzle alone, in this many seconds.
  virtual void PuzzleSolved(std::int64_t seconds) { (void)seconds; }
};

}  // namespace quilvane
