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
#include <QImage>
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
#include "pictures/picture_check_dialog.h"
#include "pictures/picture_input.h"
#include "puzzles/new_puzzle_maker.h"
#include "puzzles/puzzle_io.h"
#include "puzzles/puzzle_picker.h"
#include "puzzles/reading_task.h"
#include "puzzles/recent_files.h"
#include "puzzles/solution_counter.h"
#include "qt_window_services.h"
#include "search/search_runner.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

constexpr const char* kFileFilter = "Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)";
constexpr const char* kFolderKey = "files/folder";

// Text that can only be a puzzle: digits, empty-cell marks, separators and line ends.
bool LooksLikePuzzle(const QString& text) {
  static const QString kPuzzleCharacters = "0123456789.-*_|+ \t\r\n";
  return text.size() >= 81 && std::all_of(text.begin(), text.end(), [](QChar c) { return kPuzzleCharacters.contains(c); });
}

// The save forms, in the order the save dialog offers them (puzzle_forms.h).
const QStringList kSaveFilters = {"Quilvane game, to carry on (*.txt)", "Puzzle on one line (*.txt)",
                                  "SudoCue puzzle (*.sdk)"};
constexpr SaveForm kSaveForms[] = {SaveForm::Game, SaveForm::PuzzleLine, SaveForm::SudoCue};

void OfferSaveForms(QFileDialog& dialog) {
  dialog.setNameFilters(kSaveFilters);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(filter.contains("*.sdk") ? "sdk" : "txt");
  });
}

// What a file dialog is for: its title, object name and the files it offers.
struct FileChoice {
  const char* title;
  const char* objectName;
  const char* filter;
};

constexpr FileChoice kOpenPuzzle{"Open Puzzle", "OpenPuzzleDialog", kFileFilter};
constexpr FileChoice kSavePuzzle{"Save Puzzle As", "SavePuzzleDialog", kFileFilter};
constexpr FileChoice kOpenPicture{"Open Picture", "OpenPictureDialog", kPictureFilter};

// For a save, `form` gets the form chosen among the dialog's file types.
QString ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const FileChoice& choice, SaveForm* form = nullptr) {
  QFileDialog dialog(parent, choice.title, QSettings().value(kFolderKey, QDir::homePath()).toString(),
                     choice.filter);
  dialog.setObjectName(choice.objectName);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  if (form) OfferSaveForms(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  parent->activateWindow();  // not every platform hands activation back by itself
  if (!accepted) return {};
  QSettings().setValue(kFolderKey, QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
  if (form) *form = kSaveForms[std::max<qsizetype>(0, kSaveFilters.indexOf(dialog.selectedNameFilter()))];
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
  menu->addMenu(CreateRecentFilesMenu(this, [this](const QString& path) { OpenFile(path); }));
  menu->addAction("Open P&icture\u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this, &FmSudoku::OpenPicture);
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
  const QString path = ChooseFile(this, QFileDialog::AcceptOpen, kOpenPuzzle);
  if (!path.isEmpty()) OpenFile(path);
}

void FmSudoku::OpenPicture() {
  const QString path = ChooseFile(this, QFileDialog::AcceptOpen, kOpenPicture);
  if (!path.isEmpty()) OpenFile(path);
}

// Read off the window's thread; the size is only looked up, so a pipe
// cannot hold the window here. A picture is told from puzzle text by its
// first bytes, whatever its name.
void FmSudoku::OpenFile(const QString& path, const QString& step, bool fromCommandLine) {
  if (IsPictureFile(path)) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const pictures::PictureReading reading = pictures::ReadPictureFile(path.toStdString());
    QGuiApplication::restoreOverrideCursor();
    return TakePicture(reading, QStringLiteral("Read the puzzle from %1.").arg(QuotedFileName(path)),
                       fromCommandLine);
  }
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(
      [path](const ReadProgress& progress) { return ReadPuzzleFile(path, progress); }, QFileInfo(path).size(), this);
  if (!read) return status_->Say(QStringLiteral("Stopped reading %1.").arg(QuotedFileName(path)));
  if (std::holds_alternative<PuzzleText>(*read)) RememberRecentFile(path);
  TakePuzzles(*read, QStringLiteral("Opened %1.").arg(QuotedFileName(path)), step, fromCommandLine);
}

void FmSudoku::TakeText(const QByteArray& bytes, const QString& source, const QString& lead, const QString& step,
                        bool fromCommandLine) {
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(
      [bytes, source](const ReadProgress& progress) { return ReadPuzzleBytes(bytes, source, progress); },
      bytes.size(), this);
  if (!read) return status_->Say("Stopped reading the puzzle.");
  TakePuzzles(*read, lead, step, fromCommandLine);
}

void FmSudoku::OpenArgument(const QString& argument) {
  if (QFileInfo::exists(argument) || !LooksLikePuzzle(argument)) return OpenFile(argument, "Open Puzzle", true);
  TakeText(argument.toUtf8(), "The puzzle on the command line", "Puzzle from the command line.", "Open Puzzle",
           true);
}

void FmSudoku::SavePuzzle() {
  const PuzzleCells cells = CellsOfGrid(grid_);
  SaveForm form = SaveForm::Game;
  const QString path = ChooseFile(this, QFileDialog::AcceptSave, kSavePuzzle, &form);
  if (path.isEmpty()) return;
  const QString problem = SavePuzzleFile(path, cells, form, CurrentFacts());
  if (!problem.isEmpty()) return ShowProblem(problem, false);
  RememberRecentFile(path);
  status_->Say(QStringLiteral("Saved %1.").arg(QuotedFileName(path)), StatusLine::Kind::AboutGrid);
}

void FmSudoku::CopyPuzzle() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleLine(PuzzleOfGrid(grid_))));
  status_->Say("Copied the puzzle.", StatusLine::Kind::AboutGrid);
}

void FmSudoku::PastePuzzle() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasImage()) {
    return TakePicture(ReadPictureOfImage(qvariant_cast<QImage>(data->imageData())),
                       "Read the puzzle from the pasted picture.", false);
  }
  TakeText(QGuiApplication::clipboard()->text().toUtf8(), "The clipboard", "Pasted a puzzle.", "Paste Puzzle", false);
}

// One puzzle, a saved game, or a choice among many; or why there is none.
// What was skipped is said with the one puzzle, or above the list of many.
void FmSudoku::TakePuzzles(const std::variant<PuzzleText, QString>& read, const QString& lead, const QString& step,
                           bool fromCommandLine) {
  if (const QString* problem = std::get_if<QString>(&read)) return ShowProblem(*problem, fromCommandLine);
  const PuzzleText& text = std::get<PuzzleText>(read);
  if (text.savedGame) return LoadCells(*text.savedGame, lead, step, text.facts);
  if (text.puzzles.size() == 1) {
    const bool more = text.skipped > 0 || text.mixedForms;
    const QString summary = more ? QStringLiteral(" %1.").arg(QString::fromStdString(ReadingSummary(text))) : "";
    return LoadCells(CellsOfGivens(text.puzzles.front().givens), lead + summary, step);
  }
  const std::optional<std::size_t> chosen = PickPuzzle(text, this);
  activateWindow();
  if (!chosen) return;
  LoadCells(CellsOfGivens(text.puzzles[*chosen].givens),
            QStringLiteral("Puzzle %1 of %2. %3").arg(*chosen + 1).arg(text.puzzles.size()).arg(lead), step);
}

// A puzzle read from a picture counts only once a person has checked it;
// then it is loaded as an opened one is.
void FmSudoku::TakePicture(const pictures::PictureReading& reading, const QString& lead, bool fromCommandLine) {
  if (!reading.Read()) return ShowProblem(QString::fromStdString(reading.error), fromCommandLine);
  const std::optional<DigitGrid> checked = CheckPicture(reading, this);
  activateWindow();
  if (checked) LoadCells(CellsOfGivens(*checked), lead, "Picture Puzzle");
}

// As if typed and validated; whatever the grid held before is gone.
void FmSudoku::LoadCells(const PuzzleCells& cells, const QString& lead, const QString& step, const GameFacts& facts) {
  bool valid = false;
  ChangeGrid(step, [&] {
    maker_->Cancel();
    status_->Say(lead);
    valid = LoadPuzzle(grid_, *services_, cells);
    StartClock(facts.seconds, LevelOfWord(facts.level));  // inside, so that Redo finds the new game
  });
  if (valid) counter_->Count(GivenDigits(grid_), lead);
  FocusFirstCell();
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
  const QMimeData* data = event->mimeData();
  if (data->hasUrls() || data->hasText() || data->hasImage()) event->acceptProposedAction();
}

void FmSudoku::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  event->acceptProposedAction();
  if (data->hasUrls() && data->urls().constFirst().isLocalFile()) {
    return OpenFile(data->urls().constFirst().toLocalFile(), "Drop Puzzle");
  }
  if (data->hasImage()) {
    return TakePicture(ReadPictureOfImage(qvariant_cast<QImage>(data->imageData())),
                       "Read the puzzle from the dropped picture.", false);
  }
  if (data->hasText()) TakeText(data->text().toUtf8(), "The dropped text", "Dropped a puzzle.", "Drop Puzzle", false);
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
