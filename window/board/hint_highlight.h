// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Rings over the grid for the cells a hint is about.

#include <QWidget>
#include <vector>

namespace quilvane {

class CellBox;

// Rings the cells a hint is about, over the grid, until the next key press or
// click anywhere in the program: the pattern and the cell the hint fills in
// one colour, the cells that lose a candidate in another. A chain's cells
// are numbered in the order it is read and joined by lines. The cells
// themselves are not touched, so their text keeps its colours and contrast.
class HintHighlight : public QWidget {
 public:
  // grid: the frame that holds the cells, which the rings are drawn over.
  explicit HintHighlight(QWidget* grid);

  // rings: the pattern and anything else the hint is about; losing: cells
  // that lose a candidate; chain: the pattern in reading order, when it is
  // a chain (or a wing), else empty.
  void Show(const std::vector<CellBox*>& rings, const std::vector<CellBox*>& losing,
            const std::vector<CellBox*>& chain);
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawChain(QPainter& painter) const;

  std::vector<CellBox*> rings_;
  std::vector<CellBox*> losing_;
  std::vector<CellBox*> chain_;
};

}  // namespace quilvane
