// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The check a person makes before a puzzle read from a picture counts: the
// straightened picture beside the grid read from it, cells the reader was
// unsure of marked, every cell open to correction by typing. Digits the
// reader took for the player's own entries show in another colour; the
// person moves a cell between givens and entries with a right click (or
// the menu key), or takes every digit for a given at once.

#include <QDialog>
#include <array>
#include <optional>

#include "game/game.h"
#include "pictures/picture_reader.h"

class QLabel;
class QLineEdit;

namespace quilvane {

// Object names: the dialog "PictureCheckDialog", the picture "picture",
// the cells "P(0)".."P(80)" (an unsure one has the property "uncertain"
// set, an entry the property "entry"), the legend "legend", the buttons
// "allGivens", "load" and "cancel".
class PictureCheckDialog : public QDialog {
  Q_OBJECT

 public:
  PictureCheckDialog(const pictures::PictureReading& reading, QWidget* parent);

  // The grid as it stands, corrections included; 0 for an empty cell.
  DigitGrid Digits() const;
  // The same as the game loads it: givens, and the player's entries.
  PuzzleCells Cells() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* CreateGrid(const pictures::PictureReading& reading);
  QLineEdit* CreateCell(int index, const pictures::PictureReading& reading);
  void SetEntry(int index, bool entry);
  void Restyle(int index);
  void ShowLegend();

  QLabel* legend_ = nullptr;
  std::array<QLineEdit*, 81> cells_{};
  std::array<bool, 81> uncertain_{};
  std::array<bool, 81> entry_{};
};

// Shows the dialog; the cells the person loads, or nothing when cancelled.
std::optional<PuzzleCells> CheckPicture(const pictures::PictureReading& reading, QWidget* parent);

}  // namespace quilvane
