// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// GridHistory: the undo and redo steps of the grid, each the difference it made.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "grid/grid_model.h"

namespace quilvane {

// The game around the grid when a step was taken: which puzzle it was (a
// number the window gives each new, opened or resumed puzzle), its clock and
// level. Undoing a step that replaced the puzzle brings the old game back;
// within one puzzle the clock runs on.
struct GameMark {
  std::uint32_t puzzle = 0;
  std::int64_t seconds = 0;
  std::int8_t level = -1;  // the window's level number; -1 for none
  bool assisted = false;
  bool finished = true;
  bool operator==(const GameMark&) const = default;
};

// Everything a step puts back: the cells with their looks, the working list,
// the temporary-number toggle, and whether COMPUTER SOLUTION was available.
struct GridState {
  std::array<Cell, kCellCount> cells;
  std::vector<std::string> lstBin;
  bool optSmall = false;
  bool solveEnabled = false;
  GameMark game;
  bool operator==(const GridState&) const = default;
};

GridState StateOf(const Grid& grid, bool solveEnabled, const GameMark& game = {});

// The steps the player can undo and redo. A step keeps only the cells that
// changed (packed: a typed digit costs a few hundred bytes) and the working
// list only when it changed. The oldest steps go beyond the limit.
class GridHistory {
 public:
  static constexpr std::size_t kDefaultLimit = 1000;

  explicit GridHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  // Records what changed from before to after under a name such as "Typing";
  // nothing when nothing changed. The steps undone so far are dropped.
  // True when a step was recorded.
  bool Record(std::string name, const GridState& before, const GridState& after);

  // The name of the step Undo or Redo would take; nothing when there is none.
  std::optional<std::string> UndoName() const;
  std::optional<std::string> RedoName() const;

  // Puts the grid back as it was before the last step (Undo) or as the step
  // left it (Redo), through Grid::Edit so that the cells are drawn again.
  // Returns whether COMPUTER SOLUTION was available then; nothing when there
  // was no step to take.
  // game, when given, receives the game as it was then.
  std::optional<bool> Undo(Grid& grid, GameMark* game = nullptr);
  std::optional<bool> Redo(Grid& grid, GameMark* game = nullptr);

  std::size_t UndoCount() const { return applied_; }
  std::size_t RedoCount() const { return steps_.size() - applied_; }
  // Grows with every step recorded, undone or redone, so that a command can
  // tell whether another one changed the history while it ran.
  std::uint64_t Changes() const { return changes_; }
  // Forgets the steps recorded since the history stood at `changes` (what
  // Changes() said then), so that a longer change can record them as part of
  // its own one step: a search that ended by itself takes in the edits made
  // while it ran. Nothing is forgotten, and false returned, when a step was
  // undone, redone or cleared since.
  bool ForgetStepsSince(std::uint64_t changes);
  void Clear();

 private:
  // One cell as it was, its text kept in the side's text pool.
  struct CellLook {
    std::uint8_t index;
    std::uint8_t flags;
    std::int16_t points;
    std::uint32_t textEnd;  // where its text ends in the pool
  };
  struct Side {
    std::vector<CellLook> cells;
    std::string texts;
    std::string lstBin;  // packed, when the step changed it
    bool optSmall = false;
    bool solveEnabled = false;
    GameMark game;
  };
  struct Step {
    std::string name;
    Side before;
    Side after;
    bool listChanged = false;
    std::uint64_t recordedAt = 0;  // changes_ once it was recorded
  };

  static void Keep(Side& side, const GridState& state, const std::vector<int>& changed, bool listChanged);
  static bool Apply(const Side& side, bool listChanged, Grid& grid);

  std::deque<Step> steps_;
  std::size_t applied_ = 0;  // steps_[0, applied_) are done; the rest were undone
  std::size_t limit_;
  std::uint64_t changes_ = 0;
  std::uint64_t lastTakenAt_ = 0;  // changes_ after the last undo, redo or clear
};

}  // namespace quilvane
