// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// PuzzlePrinting: the Puzzle menu's printing and pictures: the current
// puzzle or a booklet of new ones, on a printer or in a PDF; the grid as a
// PNG or SVG picture.

#include <QObject>

#include "game/game.h"
#include "printing/booklet.h"
#include "printing/print_dialogs.h"

class QMenu;
class QWidget;

namespace quilvane {

class StatusLine;

class PuzzlePrinting : public QObject {
 public:
  PuzzlePrinting(const Game& game, StatusLine& status, QWidget* window);

  // Print... (Ctrl+P), Print New Puzzles... and Export Picture....
  void AddMenuItems(QMenu* menu);

  void PrintPuzzle();
  void PrintNewPuzzles();
  void ExportPicture();

 private:
  void Deliver(const Booklet& booklet, PrintOutput output, const QString& title);
  void Print(const Booklet& booklet, const QString& title);
  void SavePdf(const Booklet& booklet);
  void ShowProblem(const QString& text);

  const Game& game_;
  StatusLine& status_;
  QWidget* window_;
};

}  // namespace quilvane
