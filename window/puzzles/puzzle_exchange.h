// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// PuzzleExchange: puzzles into the game and out of it: new, opened, pasted,
// dropped, read from a picture or named on the command line; saved and copied.

#include <QObject>
#include <QString>
#include <variant>

#include "game/game.h"
#include "pictures/picture_reader.h"
#include "puzzle_text/puzzle_text.h"

class QAction;
class QImage;
class QMenu;
class QMimeData;
class QWidget;

namespace quilvane {

class Boards;
class NewPuzzleMaker;
class SolutionCounter;
class StatusLine;

// The one way puzzles come into the game and go out of it. Files and
// pictures are read beside the window, which stays live.
class PuzzleExchange : public QObject, public GameObserver {
 public:
  PuzzleExchange(Game& game, Boards& boards, StatusLine& status, SolutionCounter& counter, QWidget* window);
  ~PuzzleExchange() override;

  // The Puzzle menu: new puzzles, the kept game, files, pictures, the clipboard.
  QMenu* CreatePuzzleMenu();

  // The puzzle named on the command line: a file, or the puzzle itself as
  // text. A problem is shown in a message box and on standard error.
  void OpenArgument(const QString& argument);
  // A file dropped anywhere is opened; text or a picture dropped beside
  // the cells is read as a puzzle.
  void TakeDrop(const QMimeData& data);
  void ResumeLastGame();
  // The search stops at once, and gives back the user's puzzle, which stays
  // if the new one is cancelled.
  void NewPuzzle(Level level);
  void NewPractice(Technique technique);
  // As if typed and validated; whatever the grid held before is gone. step
  // names the change for Undo; facts carry a saved game's clock and level.
  void LoadCells(const PuzzleCells& cells, const QString& lead, const QString& step, const GameFacts& facts = {});

 private:
  void NewPuzzleMade(const DigitGrid& puzzle, Level level);
  void PracticeMade(const DigitGrid& puzzle, Technique technique);
  QMenu* CreatePracticeMenu();
  void OpenPuzzle();
  void OpenPicture();
  void SavePuzzle();
  void CopyPuzzle();
  void PastePuzzle();
  void OpenFile(const QString& path, const QString& step = "Open Puzzle", bool fromCommandLine = false);
  void OpenPictureFile(const QString& path, bool fromCommandLine);
  void TakeText(const QByteArray& bytes, const QString& source, const QString& lead, const QString& step,
                bool fromCommandLine);
  void TakePuzzles(const std::variant<PuzzleText, QString>& read, const QString& lead, const QString& step,
                   bool fromCommandLine);
  void TakeImage(const QImage& image, const QString& lead);
  void TakePicture(const pictures::PictureReading& reading, const QString& lead, bool fromCommandLine);
  void Arrive(const QString& lead, bool valid);
  void ShowProblem(const QString& text, bool fromCommandLine);
  void GameChanged(GameChanges changes) override;

  Game& game_;
  Boards& boards_;
  StatusLine& status_;
  SolutionCounter& counter_;
  QWidget* window_;
  NewPuzzleMaker* maker_;
  QAction* resumeItem_ = nullptr;
};

}  // namespace quilvane
