// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Records the grid's steps as differences and puts them back.

#include "history/grid_history.h"

#include <string_view>
#include <utility>

namespace quilvane {
namespace {

// Bits packed into CellLook::flags by Keep and read back by Apply; each boolean look of a cell
// takes its own bit.
enum : std::uint8_t { kEnabled = 1, kBold = 2, kCentred = 4 };

// Each text as its length (one byte, or 255 and four bytes) and its bytes:
// the working list of a validation fits in under two hundred bytes.
std::string PackTexts(const std::vector<std::string>& texts) {
  std::string packed;
  for (const std::string& text : texts) {
    // Texts shorter than 255 bytes take a one-byte length. Longer ones take 255 and then a
    // four-byte length, low byte first: a 300-byte text is written as 255, 0x2C, 0x01, 0, 0 and
    // then its bytes.
    if (text.size() < 255) {
      packed += static_cast<char>(text.size());
    } else {
      packed += static_cast<char>(255);
      for (int shift = 0; shift < 32; shift += 8) packed += static_cast<char>((text.size() >> shift) & 0xFF);
    }
    packed += text;
  }
  return packed;
}

// Reads the layout PackTexts writes, replacing whatever the list held.
void UnpackTexts(std::string_view packed, TextList& list) {
  list.Clear();
  std::size_t at = 0;
  while (at < packed.size()) {
    std::size_t length = static_cast<std::uint8_t>(packed[at++]);
    if (length == 255) {
      length = 0;
      // Rebuilds the four-byte length low byte first, the reverse of PackTexts.
      for (int shift = 0; shift < 32; shift += 8) length |= std::size_t{static_cast<std::uint8_t>(packed[at++])} << shift;
    }
    list.Append(packed.substr(at, length));
    at += length;
  }
}

std::vector<std::string> TextsOf(const TextList& list) {
  std::vector<std::string> texts;
  texts.reserve(list.Count());
  for (int index = 0; index < list.Count(); ++index) texts.push_back(list.Text(index));
  return texts;
}

}  // namespace

GridState StateOf(const Grid& grid, bool solveEnabled, const GameMark& game) {
  GridState state;
  for (int index = 0; index < kCellCount; ++index) state.cells[index] = grid[index];
  state.lstBin = TextsOf(grid.lstBin);
  state.optSmall = grid.OptSmall;
  state.solveEnabled = solveEnabled;
  state.game = game;
  return state;
}

bool GridHistory::Record(std::string name, const GridState& before, const GridState& after) {
  std::vector<int> changed;
  for (int index = 0; index < kCellCount; ++index) {
    if (before.cells[index] != after.cells[index]) changed.push_back(index);
  }
  const bool listChanged = before.lstBin != after.lstBin;
  const bool togglesChanged = before.optSmall != after.optSmall || before.solveEnabled != after.solveEnabled;
  // A change to the game alone records nothing, since GameMark is not compared here.
  if (changed.empty() && !listChanged && !togglesChanged) return false;
  // Recording after some undos drops the undone steps, so they can no longer be redone.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(applied_), steps_.end());
  Step& step = steps_.emplace_back();
  step.name = std::move(name);
  step.listChanged = listChanged;
  Keep(step.before, before, changed, listChanged);
  Keep(step.after, after, changed, listChanged);
  // recordedAt takes the new changes_ value, so ForgetStepsSince(c) removes exactly the steps
  // recorded after Changes() returned c.
  step.recordedAt = ++changes_;
  // Beyond the limit the oldest step goes, and applied_ is then set to the new size.
  if (steps_.size() > limit_) steps_.pop_front();
  applied_ = steps_.size();
  return true;
}

bool GridHistory::ForgetStepsSince(std::uint64_t changes) {
  // Any undo, redo or clear after `changes` sets lastTakenAt_ above it. For example, with
  // Changes() at 5, two records get recordedAt 6 and 7, and ForgetStepsSince(5) pops both unless
  // an Undo moved lastTakenAt_ to 8.
  if (lastTakenAt_ > changes) return false;
  while (!steps_.empty() && steps_.back().recordedAt > changes) steps_.pop_back();
  applied_ = steps_.size();
  // Forgetting also counts as a change, so a command still holding the older Changes() value sees
  // that the history moved.
  ++changes_;
  return true;
}

// Each kept cell's text is appended to one pool, and textEnd is the pool's length after it: texts
// "5", "" and "28" give ends 1, 1 and 3.
void GridHistory::Keep(Side& side, const GridState& state, const std::vector<int>& changed, bool listChanged) {
  side.cells.reserve(changed.size());
  for (int index : changed) {
    const Cell& cell = state.cells[index];
    side.texts += cell.text;
    const std::uint8_t flags = (cell.enabled ? kEnabled : 0) | (cell.bold ? kBold : 0) | (cell.centred ? kCentred : 0);
    side.cells.push_back({static_cast<std::uint8_t>(index), flags, static_cast<std::int16_t>(cell.points),
                          static_cast<std::uint32_t>(side.texts.size())});
  }
  // When the list did not change, lstBin stays empty and Apply leaves the grid's list alone.
  if (listChanged) side.lstBin = PackTexts(state.lstBin);
  side.optSmall = state.optSmall;
  side.solveEnabled = state.solveEnabled;
  side.game = state.game;
}

bool GridHistory::Apply(const Side& side, bool listChanged, Grid& grid) {
  // Each cell's text is the slice of the pool from the previous cell's end to its own textEnd.
  std::uint32_t textStart = 0;
  for (const CellLook& look : side.cells) {
    Cell& cell = grid.Edit(look.index);
    cell.text.assign(side.texts, textStart, look.textEnd - textStart);
    textStart = look.textEnd;
    cell.enabled = (look.flags & kEnabled) != 0;
    cell.bold = (look.flags & kBold) != 0;
    cell.centred = (look.flags & kCentred) != 0;
    cell.points = look.points;
  }
  if (listChanged) UnpackTexts(side.lstBin, grid.lstBin);
  grid.OptSmall = side.optSmall;
  // The game is handed out by Undo and Redo, not here; Apply only reports the toggle.
  return side.solveEnabled;
}

std::optional<std::string> GridHistory::UndoName() const {
  if (applied_ == 0) return std::nullopt;
  return steps_[applied_ - 1].name;
}

std::optional<std::string> GridHistory::RedoName() const {
  if (applied_ == steps_.size()) return std::nullopt;
  return steps_[applied_].name;
}

std::optional<bool> GridHistory::Undo(Grid& grid, GameMark* game) {
  if (applied_ == 0) return std::nullopt;
  // Undo moves applied_ back first and restores that step's before side; Redo reads the step at
  // applied_ and then moves past it.
  const Step& step = steps_[--applied_];
  lastTakenAt_ = ++changes_;
  if (game) *game = step.before.game;
  return Apply(step.before, step.listChanged, grid);
}

std::optional<bool> GridHistory::Redo(Grid& grid, GameMark* game) {
  if (applied_ == steps_.size()) return std::nullopt;
  const Step& step = steps_[applied_++];
  lastTakenAt_ = ++changes_;
  if (game) *game = step.after.game;
  return Apply(step.after, step.listChanged, grid);
}

void GridHistory::Clear() {
  steps_.clear();
  applied_ = 0;
  // Clearing also raises lastTakenAt_, so a ForgetStepsSince call based on an earlier Changes()
  // value is refused.
  lastTakenAt_ = ++changes_;
}

}  // namespace quilvane
