#pragma once

#include <array>
#include <bitset>
#include <QString>
#include <string>

#include "grid_model.h"

namespace quilvane {

class CellBox;

// What a cell shows. The logic reads and writes this; the cell boxes are
// brought up to date whenever the event loop gets a turn, so a search can
// write millions of tries a second while the screen shows the latest ones.
struct CellState {
  std::string text;
  bool enabled = true;
  int points = kFullSizePoints;
  bool bold = true;
  bool centred = true;
};

class GridMirror {
 public:
  explicit GridMirror(const std::array<CellBox*, kCellCount>& boxes);

  const CellState& Cell(int index) const { return cells_[index]; }
  // Marks the cell to be shown anew at the next Flush.
  CellState& Edit(int index) {
    stale_.set(index);
    return cells_[index];
  }
  // Pushes every edited cell to its box. Cheap when nothing changed.
  void Flush();

 private:
  void Show(int index);
  void TakeTypedText(int index, const QString& text);

  std::array<CellBox*, kCellCount> boxes_;
  std::array<CellState, kCellCount> cells_{};
  std::bitset<kCellCount> stale_;
  bool flushing_ = false;
};

}  // namespace quilvane
