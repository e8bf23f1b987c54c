// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The two boards in the window, the controls they share, and the window's size for each.

#include "board/boards.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include "board/classic_board.h"
#include "board/player_board.h"
#include "board/clock_label.h"
#include "board/digit_pad.h"
#include "board/finish_card.h"
#include "window_look.h"

namespace quilvane {
namespace {

constexpr const char* kBoardKey = "view/board";
constexpr const char* kPlayerSizeKey = "window/playerSize";
constexpr QSize kPlayerSize(760, 560);
constexpr int kSideWidth = 230;

QString BoardName(Board board) { return board == Board::Player ? "player" : "classic"; }

// Room for a window manager's frame, before the window is shown and it is known.
QSize FrameAllowance(const QWidget& window) {
  const QSize known = window.frameGeometry().size() - window.size();
  return known.isEmpty() ? QSize(16, 40) : known;
}

}  // namespace

Boards::Boards(Game& game, QMainWindow* window) : QWidget(window), window_(window) {
  setObjectName("Boards");
  auto* stack = new QVBoxLayout(this);  // a hidden board takes no room
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  classic_ = new ClassicBoard(game, this);
  stack->addWidget(classic_);
  stack->addWidget(CreatePlayerPage(game));
}

QWidget* Boards::CreatePlayerPage(Game& game) {
  playerPage_ = new QWidget(this);
  playerPage_->setObjectName("PlayerPage");
  player_ = new PlayerBoard(game, playerPage_);
  finishCard_ = new FinishCard(player_);
  clock_ = new ClockLabel(game, playerPage_);
  // The digit pad runs below the board and the side panel, so it is never
  // wider than the window and costs the board little height.
  auto* page = new QVBoxLayout(playerPage_);
  auto* row = new QHBoxLayout;
  page->addLayout(row, 1);
  page->addWidget(new DigitPad(game, player_, playerPage_));
  row->addWidget(player_, 1);
  // The clock stays on the page; the controls below it come and go with the board.
  auto* side = new QVBoxLayout;
  side->addWidget(clock_);
  playerSide_ = new QVBoxLayout;
  side->addLayout(playerSide_, 1);
  row->addLayout(side);
  playerPage_->hide();
  return playerPage_;
}

Board Boards::Saved() {
  return QSettings().value(kBoardKey).toString() == "player" ? Board::Player : Board::Classic;
}

void Boards::Show(Board board) {
  const bool player = board == Board::Player;
  if (playerPage_->isHidden() == player) {
    SavePlayerSize();
    if (player) MoveControlsToPlayerPage(); else MoveControlsToClassicPage();
    // Shown before the other is hidden, so the focus never leaves the window.
    (player ? playerPage_ : static_cast<QWidget*>(classic_))->show();
    (player ? static_cast<QWidget*>(classic_) : playerPage_)->hide();
  }
  shown_ = board;
  QSettings().setValue(kBoardKey, BoardName(board));
  FitWindowToBoard();
  if (window_->isVisible()) KeepOnScreen();
  FocusFirstCell();
}

// The information text and the five buttons are the same widgets on both
// boards, so their state (enabled, hidden after RESET) goes with them.
void Boards::MoveControlsToPlayerPage() {
  QLabel* lbInfo = classic_->lbInfo;
  const bool infoShown = !lbInfo->isHidden();
  lbInfo->setFixedWidth(kSideWidth);
  playerSide_->addWidget(lbInfo);
  playerSide_->addStretch(1);
  const std::array buttons{classic_->cdValidate, classic_->CdTest, classic_->cdSolve, classic_->cdReset,
                           classic_->cdQuit};
  for (QPushButton* button : buttons) {
    look::UseDesktopLook(button);
    button->setMinimumHeight(0);
    playerSide_->addWidget(button);
    button->show();
  }
  lbInfo->setVisible(infoShown);
  QWidget* previous = player_;
  for (QPushButton* button : buttons) {
    setTabOrder(previous, button);
    previous = button;
  }
}

void Boards::MoveControlsToClassicPage() {
  QLabel* lbInfo = classic_->lbInfo;
  const bool infoShown = !lbInfo->isHidden();
  while (QLayoutItem* item = playerSide_->takeAt(0)) delete item;  // the widgets stay; only their places go
  lbInfo->setParent(classic_);
  lbInfo->setMinimumWidth(0);
  lbInfo->setMaximumWidth(QWIDGETSIZE_MAX);
  lbInfo->setGeometry(look::kInfoRect);
  lbInfo->setVisible(infoShown);
  const std::pair<QPushButton*, QRect> places[] = {
      {classic_->cdReset, look::kResetRect}, {classic_->cdValidate, look::kValidateRect},
      {classic_->CdTest, look::kTestRect},   {classic_->cdSolve, look::kSolveRect},
      {classic_->cdQuit, look::kQuitRect}};
  for (const auto& [button, rect] : places) {
    button->setParent(classic_);
    button->setGeometry(rect);
    look::UseClassicLook(button);
    button->show();
  }
  classic_->SetTabOrder();
}

void Boards::FitWindowToBoard() {
  // The board just hidden must stop counting in the sizes now, not at the next event.
  layout()->invalidate();
  updateGeometry();
  window_->layout()->invalidate();
  if (shown_ == Board::Classic) {
    window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window_->layout()->activate();
    return;
  }
  window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  window_->setMinimumSize(0, 0);
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_->layout()->activate();
  QSize wanted = QSettings().value(kPlayerSizeKey, kPlayerSize).toSize();
  if (const QScreen* screen = window_->screen()) {
    wanted = wanted.boundedTo(screen->availableGeometry().size() - FrameAllowance(*window_));
  }
  window_->resize(wanted.expandedTo(window_->minimumSizeHint()));
}

void Boards::SavePlayerSize() {
  if (shown_ == Board::Player && window_->isVisible()) QSettings().setValue(kPlayerSizeKey, window_->size());
}

void Boards::CentreOnScreen() {
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window_->layout()->activate();  // before the first show the bars do not count in the size yet
  const QRect area = screen->availableGeometry();
  QRect frame(QPoint(), window_->frameGeometry().size());
  frame.moveCenter(area.center());
  window_->move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

void Boards::KeepOnScreen() {
  const QScreen* screen = window_->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window_->frameGeometry();
  QPoint at = frame.topLeft();
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
  window_->move(at);
}

void Boards::FocusFirstCell() {
  if (shown_ == Board::Player) return player_->setFocus(Qt::OtherFocusReason);
  classic_->FocusFirstCell();
}

}  // namespace quilvane
