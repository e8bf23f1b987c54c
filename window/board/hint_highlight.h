// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Rings over the grid for the cells a hint is about.

#include <QWidget>
#include <vector>

namespace quilvane {

class CellBox;

// Rings the cells a hint is about, over the grid, until the next key press or
// click anywhere in the program. The cells themselves are not touched, so
// their text keeps its colours and contrast.
class HintHighlight : public QWidget {
 public:
  // grid: the frame that holds the cells, which the rings are drawn over.
  explicit HintHighlight(QWidget* grid);

  void Show(const std::vector<CellBox*>& cells);
  void Clear();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<CellBox*> cells_;
};

}  // namespace quilvane
