// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FmSudoku's Puzzle menu, the command line and drops: puzzles in and out.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <cstdio>

#include "board/cell_box.h"
#include "board/grid_view.h"
#include "fm_sudoku.h"
#include "game/game_files.h"
#include "grid_exchange.h"
#include "puzzles/new_puzzle_maker.h"
#include "puzzles/puzzle_io.h"
#include "puzzles/puzzle_picker.h"
#include "puzzles/solution_counter.h"
#include "qt_window_services.h"
#include "search/search_runner.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

constexpr const char* kFileFilter = "Sudoku puzzles (*.txt *.sdk *.ss *.sudoku);;All files (*)";
constexpr const char* kFolderKey = "files/folder";

// Text that can only be a puzzle: digits, empty-cell marks, separators and line ends.
bool LooksLikePuzzle(const QString& text) {
  static const QString kPuzzleCharacters = "0123456789.-*_|+ \t\r\n";
  return text.size() >= 81 && std::all_of(text.begin(), text.end(), [](QChar c) { return kPuzzleCharacters.contains(c); });
}

QString ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? "Open Puzzle" : "Save Puzzle As",
                     QSettings().value(kFolderKey, QDir::homePath()).toString(), kFileFilter);
  dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "OpenPuzzleDialog" : "SavePuzzleDialog");
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  parent->activateWindow();  // not every platform hands activation back by itself
  if (!accepted) return {};
  QSettings().setValue(kFolderKey, dialog.directory().absolutePath());
  return dialog.selectedFiles().constFirst();
}

int GivenCount(const DigitGrid& puzzle) {
  return static_cast<int>(std::count_if(puzzle.begin(), puzzle.end(), [](std::uint8_t d) { return d != 0; }));
}

}  // namespace

QMenu* FmSudoku::CreatePuzzleMenu() {
  auto* menu = new QMenu("&Puzzle", this);
  for (Level level : kLevels) {
    const int n = static_cast<int>(level);
    QAction* action = menu->addAction(QStringLiteral("New %1 Puzzle").arg(ToQString(LevelName(level))), this, [this, level] {
      NewPuzzle(level);
    });
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + n)));
  }
  menu->addSeparator();
  resumeItem_ = menu->addAction("&Resume Last Game", QKeySequence(Qt::CTRL | Qt::Key_R), this, &FmSudoku::ResumeLastGame);
  resumeItem_->setEnabled(false);
  menu->addAction("&Open Puzzle\u2026", QKeySequence(Qt::CTRL | Qt::Key_O), this, &FmSudoku::OpenPuzzle);
  menu->addAction("&Save Puzzle As\u2026", QKeySequence(Qt::CTRL | Qt::Key_S), this, &FmSudoku::SavePuzzle);
  menu->addSeparator();
  menu->addAction("&Copy Puzzle", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this, &FmSudoku::CopyPuzzle);
  menu->addAction("&Paste Puzzle", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this, &FmSudoku::PastePuzzle);
  return menu;
}

// The search stops at once, and gives back the user's puzzle, which stays
// if the new one is cancelled.
void FmSudoku::NewPuzzle(Level level) {
  ChangeGrid({}, [this, level] { maker_->Make(level); });
}

void FmSudoku::NewPuzzleMade(const DigitGrid& puzzle, Level level) {
  LoadCells(CellsOfGivens(puzzle),
            QStringLiteral("New %1 puzzle with %2 givens.").arg(ToQString(LevelName(level))).arg(GivenCount(puzzle)),
            "New Puzzle", GameFacts{0, LevelWord(level)});
  statistics_.Played(level);
  const QString problem = KeepStatistics(statistics_);
  if (!problem.isEmpty()) status_->Say(problem);
}

void FmSudoku::OpenPuzzle() {
  const QString path = ChooseFile(this, QFileDialog::AcceptOpen);
  if (!path.isEmpty()) OpenFile(path);
}

void FmSudoku::OpenFile(const QString& path, const QString& step, bool fromCommandLine) {
  TakePuzzles(ReadPuzzleFile(path), QStringLiteral("Opened %1.").arg(QuotedFileName(path)), step, fromCommandLine);
}

void FmSudoku::OpenArgument(const QString& argument) {
  if (QFileInfo::exists(argument) || !LooksLikePuzzle(argument)) return OpenFile(argument, "Open Puzzle", true);
  TakePuzzles(ReadPuzzleBytes(argument.toUtf8(), "The puzzle on the command line"),
              "Puzzle from the command line.", "Open Puzzle", true);
}

void FmSudoku::SavePuzzle() {
  const PuzzleCells cells = CellsOfGrid(grid_);
  const QString path = ChooseFile(this, QFileDialog::AcceptSave);
  if (path.isEmpty()) return;
  const QString problem = SavePuzzleFile(path, cells, CurrentFacts());
  if (!problem.isEmpty()) return ShowProblem(problem, false);
  status_->Say(QStringLiteral("Saved %1.").arg(QuotedFileName(path)), StatusLine::Kind::AboutGrid);
}

void FmSudoku::CopyPuzzle() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleLine(PuzzleOfGrid(grid_))));
  status_->Say("Copied the puzzle.", StatusLine::Kind::AboutGrid);
}

void FmSudoku::PastePuzzle() {
  TakePuzzles(ReadPuzzleBytes(QGuiApplication::clipboard()->text().toUtf8(), "The clipboard"), "Pasted a puzzle.",
              "Paste Puzzle", false);
}

// One puzzle, a saved game, or a choice among many; or why there is none.
void FmSudoku::TakePuzzles(const std::variant<PuzzleText, QString>& read, const QString& lead, const QString& step,
                           bool fromCommandLine) {
  if (const QString* problem = std::get_if<QString>(&read)) return ShowProblem(*problem, fromCommandLine);
  const PuzzleText& text = std::get<PuzzleText>(read);
  if (text.savedGame) return LoadCells(*text.savedGame, lead, step, text.facts);
  if (text.puzzles.size() == 1) return LoadCells(CellsOfGivens(text.puzzles.front().givens), lead, step);
  const std::optional<std::size_t> chosen = PickPuzzle(text.puzzles, this);
  activateWindow();
  if (!chosen) return;
  LoadCells(CellsOfGivens(text.puzzles[*chosen].givens),
            QStringLiteral("Puzzle %1 of %2. %3").arg(*chosen + 1).arg(text.puzzles.size()).arg(lead), step);
}

// As if typed and validated; whatever the grid held before is gone.
void FmSudoku::LoadCells(const PuzzleCells& cells, const QString& lead, const QString& step, const GameFacts& facts) {
  bool valid = false;
  ChangeGrid(step, [&] {
    maker_->Cancel();
    status_->Say(lead);
    valid = LoadPuzzle(grid_, *services_, cells);
  });
  if (valid) counter_->Count(GivenDigits(grid_), lead);
  StartClock(facts.seconds, LevelOfWord(facts.level));
  for (CellBox* cell : V) {
    if (cell->isEnabled()) return cell->setFocus(Qt::OtherFocusReason);
  }
}

void FmSudoku::ShowProblem(const QString& text, bool fromCommandLine) {
  if (fromCommandLine) std::fprintf(stderr, "quilvane: %s\n", qPrintable(QString(text).replace("\n\n", " ")));
  QMessageBox box(QMessageBox::Warning, "Quilvane", text, QMessageBox::Ok, this);
  box.exec();
  activateWindow();
}

// A file dropped anywhere, cells included, is opened; text dropped beside
// the cells is read as a puzzle (dropped on a cell, it goes into the cell).
void FmSudoku::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void FmSudoku::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  event->acceptProposedAction();
  if (data->hasUrls() && data->urls().constFirst().isLocalFile()) {
    return OpenFile(data->urls().constFirst().toLocalFile(), "Drop Puzzle");
  }
  if (data->hasText()) {
    TakePuzzles(ReadPuzzleBytes(data->text().toUtf8(), "The dropped text"), "Dropped a puzzle.", "Drop Puzzle", false);
  }
}

bool FmSudoku::eventFilter(QObject* watched, QEvent* event) {
  const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
  if ((!drag && event->type() != QEvent::Drop) || !static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
    return QMainWindow::eventFilter(watched, event);
  }
  if (drag) {
    static_cast<QDropEvent*>(event)->acceptProposedAction();
  } else {
    dropEvent(static_cast<QDropEvent*>(event));
  }
  return true;
}

}  // namespace quilvane
