// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FmSudoku: builds the window, hands the user's commands to the game and follows it.

#include "fm_sudoku.h"

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "board/cell_box.h"
#include "board/classic_board.h"
#include "board/finish_card.h"
#include "game/autosave.h"
#include "game/game_files.h"
#include "game/statistics_dialog.h"
#include "help/help_texts.h"
#include "menus/edit_menu.h"
#include "menus/view_menu.h"
#include "puzzles/puzzle_exchange.h"
#include "puzzles/solution_counter.h"
#include "qt_game_window.h"
#include "search/search_runner.h"
#include "search/speed_menu.h"
#include "status/hint_actions.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {

FmSudoku::FmSudoku(QWidget* parent)
    : QMainWindow(parent), gameWindow_(std::make_unique<QtGameWindow>(this)),
      game_(std::make_unique<Game>(*gameWindow_)) {
  setObjectName("FmSudoku");
  setWindowTitle(QCoreApplication::translate("FmSudoku", "SUDOKU"));
  boards_ = new Boards(*game_, this);
  setCentralWidget(boards_);
  status_ = new StatusLine(statusBar(), this);
  counter_ = new SolutionCounter(*status_, this);
  hintActions_ = new HintActions(*game_, statusBar(), this);
  search_ = std::make_unique<SearchRunner>(*game_, *status_, this);
  gameWindow_->Attach(boards_->classic()->cdReset, [this] { search_->Step(); });
  exchange_ = new PuzzleExchange(*game_, *boards_, *status_, *counter_, this);
  connect(boards_->finishCard(), &FinishCard::newPuzzleAsked, exchange_, &PuzzleExchange::NewPuzzle);
  ReadKeptFiles();
  CreateMenus();
  game_->AddObserver(this);
  boards_->classic()->SetTabOrder();
  ConnectEvents();
  Load();
  ShowBoard(Boards::Saved());
  // Once the window shows: reading the kept game, and counting its
  // solutions, need not hold up the start.
  QTimer::singleShot(0, this, &FmSudoku::OfferKeptGame);
}

// Everything that follows the game goes before the game does: the boards,
// the menus and the puzzles' way in.
FmSudoku::~FmSudoku() {
  game_->RemoveObserver(this);
  delete exchange_;
  delete hintActions_;
  delete takeCentralWidget();
  delete menuBar();
}

void FmSudoku::CentreOnScreen() { boards_->CentreOnScreen(); }

void FmSudoku::OpenArgument(const QString& argument) { exchange_->OpenArgument(argument); }

void FmSudoku::CreateMenus() {
  menuBar()->addMenu(exchange_->CreatePuzzleMenu());
  menuBar()->addMenu(new EditMenu(*game_, *status_, menuBar()));
  QMenu* view = CreateViewMenu(*boards_, *game_, [this](Board board) { ShowBoard(board); }, menuBar());
  AddShowMistakes(view);
  menuBar()->addMenu(view);
  menuBar()->addMenu(CreateSearchMenu());
  menuBar()->addMenu(CreateHelpMenu());
  for (CellBox* cell : boards_->classic()->V) cell->installEventFilter(this);  // files dropped on a cell
  setAcceptDrops(true);
}

QMenu* FmSudoku::CreateSearchMenu() {
  auto* menu = new QMenu(QCoreApplication::translate("FmSudoku", "&Search"), this);
  menu->addMenu(CreateSpeedMenu(*search_, this));
  menu->addSeparator();
  hintItem_ = menu->addAction(QCoreApplication::translate("FmSudoku", "&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H), this, &FmSudoku::ShowHint);
  return menu;
}

// Mistakes are shown only when asked for, for the game under way, and say
// what that costs.
void FmSudoku::AddShowMistakes(QMenu* view) {
  view->addSeparator();
  showMistakes_ = view->addAction(QCoreApplication::translate("FmSudoku", "Show &Mistakes"));
  showMistakes_->setObjectName("view/showMistakes");
  showMistakes_->setCheckable(true);
  connect(showMistakes_, &QAction::toggled, this, [this](bool on) {
    const bool counts = on && !game_->Finished() && !game_->Helped();
    game_->SetShowMistakes(on);
    if (counts) status_->Say(QCoreApplication::translate("FmSudoku", "Mistakes are shown in red. Showing them counts as help: no best time for this game."));
  });
}

QMenu* FmSudoku::CreateHelpMenu() {
  auto* menu = new QMenu(QCoreApplication::translate("FmSudoku", "&Help"), this);
  menu->addAction(QCoreApplication::translate("FmSudoku", "&How to Play"), this, [this] { ShowHelp(QCoreApplication::translate("FmSudoku", "How to Play"), help::HowToPlay()); });
  menu->addAction(QCoreApplication::translate("FmSudoku", "&Keyboard"), this, [this] { ShowHelp(QCoreApplication::translate("FmSudoku", "Keyboard"), help::Keyboard()); });
  menu->addAction(QCoreApplication::translate("FmSudoku", "&Levels and Techniques"), this, [this] {
    ShowHelp(QCoreApplication::translate("FmSudoku", "Levels and Techniques"), help::LevelsAndTechniques());
  });
  menu->addAction(QCoreApplication::translate("FmSudoku", "&Statistics"), this, &FmSudoku::ShowStatisticsDialog);
  menu->addSeparator();
  menu->addAction(QCoreApplication::translate("FmSudoku", "&About Quilvane"), this, [this] { ShowHelp(QCoreApplication::translate("FmSudoku", "About Quilvane"), help::About()); });
  return menu;
}

void FmSudoku::ConnectEvents() {
  const ClassicBoard& classic = *boards_->classic();
  connect(classic.cdValidate, &QPushButton::clicked, this, &FmSudoku::ValidateClicked);
  connect(classic.cdSolve, &QPushButton::clicked, this, &FmSudoku::SolveClicked);
  connect(classic.CdTest, &QPushButton::clicked, this, &FmSudoku::TestClicked);
  connect(classic.cdReset, &QPushButton::clicked, this, &FmSudoku::ResetClicked);
  connect(classic.cdQuit, &QPushButton::clicked, this, &QWidget::close);
  for (CellBox* cell : classic.V) {
    connect(cell, &CellBox::characterTyped, this, [this](int, char32_t code) { game_->WarnAboutTypedCharacter(code); });
    connect(cell, &CellBox::doubleClicked, this, [this](int index) { game_->ToggleTemporaryNumber(index); });
  }
}

void FmSudoku::Load() {
  ClassicBoard& classic = *boards_->classic();
  classic.lbInfo->setText(
tr("Enter the numbers of a new puzzle and validate the grid. "
                               "If you do not find the solution by yourself, validate and let the "
                               "computer do the rest. "
                               "It is possible to put in temporary numbers by double clicking on the "
                               "corresponding cell."));
  classic.V[0]->setFocus(Qt::OtherFocusReason);
}

// Today's play conventions hold on the player's board: a completed grid
// ends the game, and the kept game carries on as soon as the board shows.
void FmSudoku::ShowBoard(Board board) {
  boards_->Show(board);
  game_->SetTodaysPlay(board == Board::Player);
  if (board == Board::Player) ResumeOnPlayersBoard();
}

void FmSudoku::ValidateClicked() {
  if (game_->Validate()) counter_->Count(game_->GivenDigits(), {});
}

void FmSudoku::SolveClicked() { search_->Run(); }

void FmSudoku::TestClicked() { game_->TestSolution(); }

void FmSudoku::ResetClicked() {
  const bool stopped = game_->Reset();
  boards_->HideIntroduction();  // for the rest of the run
  // What the status line said of the grid no longer holds; that a search
  // stopped still does.
  if (!stopped) status_->Clear();
  boards_->FocusFirstCell();
}

// Judges the grid as shown, also during a search, and changes nothing.
void FmSudoku::ShowHint() { status_->Say(ToQString(game_->ShowHint().text), StatusLine::Kind::Held); }

void FmSudoku::ShowHelp(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
  box.setTextFormat(Qt::RichText);
  box.exec();
  activateWindow();
}

void FmSudoku::ShowStatisticsDialog() {
  ShowStatistics(game_->statistics(), this);
  activateWindow();
}

// The statistics are read at the start; the game in progress is kept soon
// after every step.
void FmSudoku::ReadKeptFiles() {
  autosave_ = new Autosave([this] { return game_->GameToKeep(); },
                           [this](const QString& problem) { status_->Say(tr("The game could not be kept: %1").arg(problem)); },
                           this);
  const StatisticsRead read = ReadKeptStatistics();
  game_->SetStatistics(read.statistics);
  if (!read.problem.isEmpty()) status_->Say(read.problem);
}

// The classic board starts as always; the last game waits in the Puzzle menu.
void FmSudoku::OfferKeptGame() {
  KeptGameRead read = ReadKeptGame();
  game_->OfferKeptGame(std::move(read.game));
  if (!read.problem.isEmpty()) return status_->Say(read.problem);
  if (!game_->HasKeptGame()) return;
  if (boards_->shown() == Board::Player) return exchange_->ResumeLastGame();
  status_->Say(QCoreApplication::translate("FmSudoku", "Your last game is kept: Puzzle > Resume Last Game (Ctrl+R) brings it back."));
}

// The player's board carries on with the kept game as soon as it is shown,
// unless the player has started something else meanwhile.
void FmSudoku::ResumeOnPlayersBoard() {
  if (game_->HasKeptGame() && !game_->HasGame()) exchange_->ResumeLastGame();
}

void FmSudoku::GameChanged(GameChanges changes) {
  if (changes.Has(GameChange::SolveAllowed) || changes.Has(GameChange::Clock)) FollowClock();
  if (changes.Has(GameChange::Steps)) autosave_->Changed();
  if (changes.Has(GameChange::Puzzle)) SayVerdictOfThePuzzleBack();
  if (changes.Has(GameChange::Statistics)) {
    const QString problem = KeepStatistics(game_->statistics());
    if (!problem.isEmpty()) status_->Say(problem);
  }
  // A hint shows until the next key or click anywhere in the program.
  if (changes.Has(GameChange::Hint)) {
    if (game_->shownHint()) qApp->installEventFilter(this); else qApp->removeEventFilter(this);
  }
}

// A paused game takes nothing but going on: the commands wait, greyed, and
// a new game puts away the last one's card.
void FmSudoku::FollowClock() {
  const ClassicBoard& classic = *boards_->classic();
  const bool paused = game_->Paused();
  for (QPushButton* button : {classic.cdValidate, classic.CdTest, classic.cdReset}) button->setEnabled(!paused);
  classic.cdSolve->setEnabled(game_->SolveAllowed() && !paused);
  hintItem_->setEnabled(!paused);
  showMistakes_->setChecked(game_->ShowsMistakes());
  if (!game_->Finished()) boards_->finishCard()->hide();
}

// Undo or redo brought back another puzzle: what is said is of that one.
void FmSudoku::SayVerdictOfThePuzzleBack() {
  const std::optional<DigitGrid> givens = game_->GivenDigits();
  const bool anyGiven = givens && std::any_of(givens->begin(), givens->end(), [](std::uint8_t d) { return d; });
  if (anyGiven || !givens) return counter_->Count(givens, {});
  status_->PuzzleChanged();
}

void FmSudoku::CommandStarting() {
  counter_->Forget();
  status_->GridChanged();
}

void FmSudoku::SearchStopped() { status_->Say(QCoreApplication::translate("FmSudoku", "Search stopped")); }

// The time is said, true of the grid as it is; on the player's board a card
// tells the rest, once.
void FmSudoku::PuzzleSolved(std::int64_t seconds) {
  const QString time = ToQString(ClockText(seconds));
  status_->Say(game_->Helped() ? QCoreApplication::translate("FmSudoku", "Solved in %1, with help: no best time.").arg(time)
                               : QCoreApplication::translate("FmSudoku", "Solved in %1.").arg(time),
               StatusLine::Kind::AboutGrid);
  if (boards_->shown() != Board::Player) return;
  Finish finish{seconds, game_->level(), game_->Helped(), std::nullopt, false};
  if (finish.level) {
    const LevelRecord& record = game_->statistics().Of(*finish.level);  // as it was before this game
    finish.newBest = !finish.helped && (record.solved == 0 || seconds < record.bestSeconds);
    if (record.solved > 0 || finish.newBest) finish.bestSeconds = finish.newBest ? seconds : record.bestSeconds;
  }
  boards_->finishCard()->Show(finish);
}

void FmSudoku::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) game_->SetWindowActive(isActiveWindow());
  QMainWindow::changeEvent(event);
}

void FmSudoku::closeEvent(QCloseEvent* event) {
  // Ends the program at once, also in the middle of a search, which writes
  // nothing more; the game is kept as the player had it, without its tries.
  game_->StopSearch();
  boards_->SavePlayerSize();
  autosave_->WriteNow();
  event->accept();
  QCoreApplication::quit();
}

// A file dropped anywhere, cells included, is opened; text dropped beside
// the cells is read as a puzzle (dropped on a cell, it goes into the cell).
void FmSudoku::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* data = event->mimeData();
  if (data->hasUrls() || data->hasText() || data->hasImage()) event->acceptProposedAction();
}

void FmSudoku::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  exchange_->TakeDrop(*event->mimeData());
}

// Watches every event while a hint shows, and the classic cells for files
// dropped on them; every other event goes on its way.
bool FmSudoku::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::KeyPress || type == QEvent::MouseButtonPress;
  if (press && !hintActions_->Owns(watched)) game_->PutAwayHint();
  const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove;
  if ((!drag && type != QEvent::Drop) || !qobject_cast<CellBox*>(watched) ||
      !static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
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
