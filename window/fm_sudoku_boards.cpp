// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FmSudoku's two boards: the player's board, the Edit and View menus, and the switch between boards.

#include <QActionGroup>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "board/cell_box.h"
#include "board/grid_view.h"
#include "board/player_board.h"
#include "commands/player_editing.h"
#include "game/clock_label.h"
#include "fm_sudoku.h"
#include "marks/marks.h"
#include "toolkit/setting_toggle.h"
#include "window_look.h"

namespace quilvane {
namespace {

constexpr const char* kBoardKey = "view/board";
constexpr const char* kPlayerSizeKey = "window/playerSize";
constexpr QSize kPlayerSize(760, 560);
constexpr int kSideWidth = 230;

QString BoardName(FmSudoku::Board board) { return board == FmSudoku::Board::Player ? "player" : "classic"; }

// Room for a window manager's frame, before the window is shown and it is known.
QSize FrameAllowance(const QWidget& window) {
  const QSize known = window.frameGeometry().size() - window.size();
  return known.isEmpty() ? QSize(16, 40) : known;
}

}  // namespace

QWidget* FmSudoku::CreateBoards() {
  auto* boards = new QWidget(this);
  boards->setObjectName("Boards");
  auto* stack = new QVBoxLayout(boards);  // a hidden board takes no room
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  classicPage_ = CreateClientArea();
  playerPage_ = CreatePlayerPage();
  stack->addWidget(classicPage_);
  stack->addWidget(playerPage_);
  return boards;
}

QWidget* FmSudoku::CreatePlayerPage() {
  auto* page = new QWidget(this);
  page->setObjectName("PlayerPage");
  playerBoard_ = new PlayerBoard(grid_, page);
  clock_ = new ClockLabel(time_, page);
  auto* row = new QHBoxLayout(page);
  row->addWidget(playerBoard_, 1);
  // The clock stays on the page; the controls below it come and go with the board.
  auto* side = new QVBoxLayout;
  side->addWidget(clock_);
  playerSide_ = new QVBoxLayout;
  side->addLayout(playerSide_, 1);
  row->addLayout(side);
  page->hide();
  return page;
}

QMenu* FmSudoku::CreateViewMenu() {
  auto* menu = new QMenu("&View", this);
  auto* boards = new QActionGroup(menu);
  const bool player = SavedBoard() == Board::Player;
  for (Board board : {Board::Classic, Board::Player}) {
    QAction* action = menu->addAction(board == Board::Player ? "&Player's Board" : "&Classic Board");
    action->setObjectName("view-" + BoardName(board));
    action->setCheckable(true);
    action->setChecked((board == Board::Player) == player);
    boards->addAction(action);
    connect(action, &QAction::triggered, this, [this, board] { ShowBoard(board); });
  }
  menu->addSeparator();
  AddHighlightToggles(menu);
  return menu;
}

// What the player's board shows and does, each kept in the settings.
void FmSudoku::AddHighlightToggles(QMenu* menu) {
  markingMode_ = menu->addAction("&Marking Mode (N)");
  markingMode_->setCheckable(true);
  connect(markingMode_, &QAction::toggled, playerBoard_, &PlayerBoard::SetMarkingMode);
  removeMarks_ = AddSettingToggle(menu, "&Remove Marks Automatically", "view/removeMarks", [](bool) {});
  menu->addSeparator();
  auto highlights = std::make_shared<Highlights>();
  auto toggle = [this, menu, highlights](const QString& caption, const QString& key, bool Highlights::*option) {
    AddSettingToggle(menu, caption, key, [this, highlights, option](bool on) {
      highlights.get()->*option = on;
      playerBoard_->SetHighlights(*highlights);
    });
  };
  toggle("Highlight Row, Column and &Box", "view/highlightUnits", &Highlights::units);
  toggle("Highlight Same &Digit", "view/highlightDigit", &Highlights::digit);
  toggle("Show Re&peats", "view/highlightRepeats", &Highlights::repeats);
}

void FmSudoku::ConnectPlayerBoard() {
  connect(playerBoard_, &PlayerBoard::digitTyped, this, &FmSudoku::PlayerDigitTyped);
  connect(playerBoard_, &PlayerBoard::clearAsked, this, &FmSudoku::PlayerClearAsked);
  connect(playerBoard_, &PlayerBoard::markToggled, this, &FmSudoku::PlayerMarkToggled);
  connect(playerBoard_, &PlayerBoard::markingModeChanged, markingMode_, &QAction::setChecked);
  connect(playerBoard_, &PlayerBoard::pauseAsked, pauseItem_, &QAction::toggle);
}

FmSudoku::Board FmSudoku::SavedBoard() {
  return QSettings().value(kBoardKey).toString() == "player" ? Board::Player : Board::Classic;
}

void FmSudoku::ShowBoard(Board board) {
  const bool player = board == Board::Player;
  if (playerPage_->isHidden() == player) {
    SavePlayerSize();
    if (player) MoveControlsToPlayerPage(); else MoveControlsToClassicPage();
    // Shown before the other is hidden, so the focus never leaves the window.
    (player ? playerPage_ : classicPage_)->show();
    (player ? classicPage_ : playerPage_)->hide();
  }
  board_ = board;
  QSettings().setValue(kBoardKey, BoardName(board));
  FitWindowToBoard();
  if (isVisible()) KeepOnScreen();
  FocusFirstCell();
  if (player) ResumeOnPlayersBoard();
}

// The information text and the five buttons are the same widgets on both
// boards, so their state (enabled, hidden after RESET) goes with them.
void FmSudoku::MoveControlsToPlayerPage() {
  const bool infoShown = !lbInfo->isHidden();
  lbInfo->setFixedWidth(kSideWidth);
  playerSide_->addWidget(lbInfo);
  playerSide_->addStretch(1);
  for (QPushButton* button : {cdValidate, CdTest, cdSolve, cdReset, cdQuit}) {
    look::UseDesktopLook(button);
    button->setMinimumHeight(0);
    playerSide_->addWidget(button);
    button->show();
  }
  lbInfo->setVisible(infoShown);
  setTabOrder(playerBoard_, cdValidate);
  setTabOrder(cdValidate, CdTest);
  setTabOrder(CdTest, cdSolve);
  setTabOrder(cdSolve, cdReset);
  setTabOrder(cdReset, cdQuit);
}

void FmSudoku::MoveControlsToClassicPage() {
  const bool infoShown = !lbInfo->isHidden();
  while (QLayoutItem* item = playerSide_->takeAt(0)) delete item;  // the widgets stay; only their places go
  lbInfo->setParent(classicPage_);
  lbInfo->setMinimumWidth(0);
  lbInfo->setMaximumWidth(QWIDGETSIZE_MAX);
  lbInfo->setGeometry(look::kInfoRect);
  lbInfo->setVisible(infoShown);
  const std::pair<QPushButton*, QRect> places[] = {{cdReset, look::kResetRect}, {cdValidate, look::kValidateRect},
                                                   {CdTest, look::kTestRect},   {cdSolve, look::kSolveRect},
                                                   {cdQuit, look::kQuitRect}};
  for (const auto& [button, rect] : places) {
    button->setParent(classicPage_);
    button->setGeometry(rect);
    look::UseClassicLook(button);
    button->show();
  }
  SetTabOrder();
}

// The classic board keeps its one size; the player's board grows with the
// window, which remembers its size and never starts larger than the screen.
void FmSudoku::FitWindowToBoard() {
  // The board just hidden must stop counting in the sizes now, not at the next event.
  centralWidget()->layout()->invalidate();
  centralWidget()->updateGeometry();
  layout()->invalidate();
  if (board_ == Board::Classic) {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    return;
  }
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  layout()->activate();
  QSize wanted = QSettings().value(kPlayerSizeKey, kPlayerSize).toSize();
  if (const QScreen* screen = this->screen()) {
    wanted = wanted.boundedTo(screen->availableGeometry().size() - FrameAllowance(*this));
  }
  resize(wanted.expandedTo(minimumSizeHint()));
}

void FmSudoku::SavePlayerSize() {
  if (board_ == Board::Player && isVisible()) QSettings().setValue(kPlayerSizeKey, size());
}

void FmSudoku::CentreOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  layout()->activate();  // before the first show the bars do not count in the size yet
  const QRect area = screen->availableGeometry();
  QRect frame(QPoint(), frameGeometry().size());
  frame.moveCenter(area.center());
  move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

void FmSudoku::KeepOnScreen() {
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  QPoint at = frame.topLeft();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
  move(at);
}

void FmSudoku::FocusFirstCell() {
  if (board_ == Board::Player) return playerBoard_->setFocus(Qt::OtherFocusReason);
  for (CellBox* cell : V) {
    if (cell->isEnabled()) return cell->setFocus(Qt::OtherFocusReason);
  }
}

void FmSudoku::PlayerDigitTyped(int index, int digit) {
  if (!MayChange(grid_, index)) return;
  ChangeGrid("Typing", [&] { PlaceDigit(grid_, index, digit, removeMarks_->isChecked()); });
}

void FmSudoku::PlayerClearAsked(int index) {
  if (!MayChange(grid_, index)) return;
  ChangeGrid("Clearing", [&] { ClearCell(grid_, index); });
}

void FmSudoku::PlayerMarkToggled(int index, int digit) {
  if (!MayChange(grid_, index) || !MarksOf(grid_[index])) return;
  ChangeGrid("Marking", [&] { ToggleMark(grid_, index, digit); });
}

}  // namespace quilvane
