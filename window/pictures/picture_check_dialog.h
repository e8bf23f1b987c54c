// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The check a person makes before a puzzle read from a picture counts: the
// straightened picture beside the grid read from it, cells the reader was
// unsure of marked, every cell open to correction by typing.

#include <QDialog>
#include <array>
#include <optional>

#include "game/game.h"
#include "pictures/picture_reader.h"

class QLineEdit;

namespace quilvane {

// Object names: the dialog "PictureCheckDialog", the picture "picture",
// the cells "P(0)".."P(80)" (an unsure one has the property "uncertain"
// set), the buttons "load" and "cancel".
class PictureCheckDialog : public QDialog {
  Q_OBJECT

 public:
  PictureCheckDialog(const pictures::PictureReading& reading, QWidget* parent);

  // The grid as it stands, corrections included; 0 for an empty cell.
  DigitGrid Digits() const;

 private:
  QWidget* CreateGrid(const pictures::PictureReading& reading);
  QLineEdit* CreateCell(int index, const pictures::PictureReading& reading);

  std::array<QLineEdit*, 81> cells_{};
};

// Shows the dialog; the grid the person loads, or nothing when cancelled.
std::optional<DigitGrid> CheckPicture(const pictures::PictureReading& reading, QWidget* parent);

}  // namespace quilvane
