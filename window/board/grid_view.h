// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// GridView: the classic board's cells as a view of the game's grid.

#include <QString>
#include <array>

#include "game/game.h"

namespace quilvane {

class CellBox;

// Shows the grid in the 81 cell boxes and hands what the user types in them
// to the game. The boxes are brought up to date only where the grid changed,
// whenever the game says so, so a search can write millions of tries a
// second while the screen shows the latest ones.
class GridView : public GameObserver {
 public:
  GridView(Game& game, const std::array<CellBox*, kCellCount>& boxes);
  ~GridView() override;

  void CellsChanged(const std::bitset<kCellCount>& cells) override;

 private:
  void Draw(int index);
  void TakeTypedText(int index, const QString& text);

  Game& game_;
  std::array<CellBox*, kCellCount> boxes_;
  bool drawing_ = false;
};

}  // namespace quilvane
