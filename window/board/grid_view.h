// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// GridView: draws the grid model into the classic board's cells.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "grid/grid_model.h"

namespace quilvane {

class CellBox;

// Shows the grid in the 81 cell boxes and feeds what the user types back
// into it. The boxes are brought up to date only where the grid changed,
// whenever the event loop gets a turn, so a search can write millions of
// tries a second while the screen shows the latest ones.
class GridView {
 public:
  GridView(Grid& grid, const std::array<CellBox*, kCellCount>& boxes);

  // Draws every cell written since the last refresh. Cheap when none was.
  void Refresh();
  // Another view of the same grid, repainted whenever a refresh finds changes.
  void AlsoRepaint(QWidget* board) { board_ = board; }
  // Who puts the user's typing into the grid (by default, straight in), so
  // that the window can keep it as a step.
  void OnTyped(std::function<void(int index, std::string text)> typed) { typed_ = std::move(typed); }

 private:
  void Draw(int index);
  void TakeTypedText(int index, const QString& text);

  Grid& grid_;
  std::array<CellBox*, kCellCount> boxes_;
  QPointer<QWidget> board_;
  bool drawing_ = false;
  std::function<void(int index, std::string text)> typed_;
};

}  // namespace quilvane
