// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FmSudoku: builds the window, routes its events to the logic and draws the result.

#include "fm_sudoku.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

#include "board/cell_box.h"
#include "board/grid_view.h"
#include "board/hint_highlight.h"
#include "board/player_board.h"
#include "commands/cell_editing.h"
#include "commands/grid_reset.h"
#include "commands/solution_check.h"
#include "commands/solver.h"
#include "commands/validation.h"
#include "game/autosave.h"
#include "grid_exchange.h"
#include "help/help_texts.h"
#include "hints/hint.h"
#include "puzzles/new_puzzle_maker.h"
#include "puzzles/solution_counter.h"
#include "qt_window_services.h"
#include "search/search_runner.h"
#include "search/speed_menu.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {

FmSudoku::FmSudoku(QWidget* parent) : QMainWindow(parent) {
  setObjectName("FmSudoku");
  setWindowTitle("SUDOKU");
  setCentralWidget(CreateBoards());
  status_ = new StatusLine(statusBar(), this);
  counter_ = new SolutionCounter(*status_, this);
  maker_ = new NewPuzzleMaker(statusBar(), *status_, this);
  connect(maker_, &NewPuzzleMaker::made, this, &FmSudoku::NewPuzzleMade);
  view_ = std::make_unique<GridView>(grid_, V);
  search_ = std::make_unique<SearchRunner>(grid_, *view_, *status_, this);
  services_ = std::make_unique<QtWindowServices>(*view_, *search_, this, cdSolve, cdReset);
  highlight_ = new HintHighlight(Frame1);
  view_->AlsoRepaint(playerBoard_);
  view_->OnTyped([this](int index, std::string text) {
    ChangeGrid("Typing", [&] { grid_.TakeTypedText(index, text); }, GridChange::Edit);
  });
  CreateAutosave();
  CreateMenus();
  SetTabOrder();
  ConnectEvents();
  Load();
  ShowBoard(SavedBoard());
  OfferKeptGame();
}

FmSudoku::~FmSudoku() = default;

void FmSudoku::CreateMenus() {
  menuBar()->addMenu(CreatePuzzleMenu());
  menuBar()->addMenu(CreateEditMenu());
  menuBar()->addMenu(CreateViewMenu());
  menuBar()->addMenu(CreateSearchMenu());
  menuBar()->addMenu(CreateHelpMenu());
  for (CellBox* cell : V) cell->installEventFilter(this);  // files dropped on a cell
  setAcceptDrops(true);
}

QMenu* FmSudoku::CreateSearchMenu() {
  auto* menu = new QMenu("&Search", this);
  menu->addMenu(CreateSpeedMenu(*search_, this));
  menu->addSeparator();
  menu->addAction("&Hint", QKeySequence(Qt::CTRL | Qt::Key_H), this, &FmSudoku::ShowHint);
  return menu;
}

QMenu* FmSudoku::CreateHelpMenu() {
  auto* menu = new QMenu("&Help", this);
  menu->addAction("&How to Play", this, [this] { ShowHelp("How to Play", help::HowToPlay()); });
  menu->addAction("&Keyboard", this, [this] { ShowHelp("Keyboard", help::Keyboard()); });
  menu->addAction("&Statistics", this, &FmSudoku::ShowStatisticsDialog);
  menu->addSeparator();
  menu->addAction("&About Quilvane", this, [this] { ShowHelp("About Quilvane", help::About()); });
  return menu;
}

// Judges the grid as shown, also during a search, and changes nothing.
void FmSudoku::ShowHint() {
  view_->Refresh();
  const Hint hint = FindHint(HintGridOf(grid_));
  if (hint.reveals) assisted_ = true;
  status_->Say(ToQString(hint.text), StatusLine::Kind::Held);
  if (board_ == Board::Player) return playerBoard_->ShowHint(hint.highlight);
  std::vector<CellBox*> rings, losing, chain;
  for (const int index : hint.highlight) {
    const bool loses = std::find(hint.losing.begin(), hint.losing.end(), index) != hint.losing.end();
    (loses ? losing : rings).push_back(V[index]);
  }
  if (hint.ordered) {
    for (const int index : hint.pattern) chain.push_back(V[index]);
  }
  highlight_->Show(rings, losing, chain);
}

void FmSudoku::ShowHelp(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::RichText);
  box.exec();
  activateWindow();
}

void FmSudoku::ConnectEvents() {
  connect(cdValidate, &QPushButton::clicked, this, &FmSudoku::ValidateClicked);
  connect(cdSolve, &QPushButton::clicked, this, &FmSudoku::SolveClicked);
  connect(CdTest, &QPushButton::clicked, this, &FmSudoku::TestClicked);
  connect(cdReset, &QPushButton::clicked, this, &FmSudoku::ResetClicked);
  connect(cdQuit, &QPushButton::clicked, this, &QWidget::close);
  for (CellBox* cell : V) {
    connect(cell, &CellBox::characterTyped, this, &FmSudoku::CellCharacterTyped);
    connect(cell, &CellBox::doubleClicked, this, &FmSudoku::CellDoubleClicked);
  }
  ConnectPlayerBoard();
}

void FmSudoku::Load() {
  lbInfo->setText(
      "Enter the numbers of a new puzzle and validate the grid. "
      "If you do not find the solution by yourself, validate and let the "
      "computer do the rest. "
      "It is possible to put in temporary numbers by double clicking on the corresponding cell.");
  V[0]->setFocus(Qt::OtherFocusReason);
}

bool FmSudoku::ChangeGrid(const QString& step, const std::function<void()>& change, GridChange kind) {
  bool stopped = false;
  if (kind == GridChange::Command) {
    stopped = search_->StopAndTakeBackTries();
    counter_->Forget();
    status_->GridChanged();
  }
  const GridState before = StateOf(grid_, cdSolve->isEnabled(), GameNow());
  const std::uint64_t historyBefore = history_.Changes();
  searchStopped_ = false;
  change();
  // A stopped search leaves no step. One that ended by itself takes in the
  // player's edits made while it ran; a command run meanwhile stopped it.
  const bool nested = history_.Changes() != historyBefore;
  const bool ownStep = !step.isEmpty() && !searchStopped_ && (!nested || history_.ForgetStepsSince(historyBefore));
  if (ownStep) RecordStep(step, before);
  searchStopped_ = false;
  view_->Refresh();
  if (board_ == Board::Player && IsSolvedGrid(grid_)) CountSolvedPuzzle();
  return stopped;
}

void FmSudoku::ValidateClicked() {
  bool valid = false;
  ChangeGrid("Validate", [this, &valid] {
    valid = RunValidateCommand(grid_, *services_);
    if (valid && time_.Holds(GameTime::Hold::Finished)) StartClock(0, std::nullopt);
  });
  if (valid) counter_->Count(GivenDigits(grid_), {});
}

void FmSudoku::SolveClicked() {
  ChangeGrid("Computer Solution", [this] {
    time_.Set(GameTime::Hold::Search, true);
    const SearchEnd end = search_->Run(*services_);
    time_.Set(GameTime::Hold::Search, false);
    searchStopped_ = end == SearchEnd::Stopped;
    if (end == SearchEnd::Solved) {
      assisted_ = true;
      StopClock();
    }
  });
}

void FmSudoku::TestClicked() {
  if (RunTestCommand(grid_, *services_)) CountSolvedPuzzle();
  view_->Refresh();
}

void FmSudoku::ResetClicked() {
  // What the status line said of the grid no longer holds; that a search
  // stopped still does.
  const bool stopped = ChangeGrid("RESET", [this] {
    ResetGrid();
    ++puzzleNumber_;  // the game is over; undoing RESET brings it back
    StopClock();
  });
  if (!stopped) status_->Clear();
  FocusFirstCell();
}

void FmSudoku::ResetGrid() {
  ClearGrid(grid_, *services_);
  lbInfo->hide();
}

void FmSudoku::CellCharacterTyped(int, char32_t code) { WarnAboutTypedCharacter(*services_, code); }

void FmSudoku::CellDoubleClicked(int index) {
  ChangeGrid("Temporary Number", [this, index] { ToggleTemporaryNumber(grid_, index); }, GridChange::Edit);
}

void FmSudoku::closeEvent(QCloseEvent* event) {
  // Ends the program at once, also in the middle of a search, which writes
  // nothing more; the game is kept as the player had it, without its tries.
  search_->Stop();
  SavePlayerSize();
  autosave_->WriteNow();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace quilvane
