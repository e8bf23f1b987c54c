// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The two boards in the window, the controls they share, and the window's size for each.

#include "board/boards.h"

#include <QCoreApplication>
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
constexpr QSize kPlayerSize(760, 600);  // the board with cells of about 52 pixels, and the digit pad
constexpr int kSideWidth = 230;
// What the player's board says beside it, in place of the classic text.
const char* const kPlayerIntroduction = QT_TRANSLATE_NOOP(
    "PlayerBoard",
    "Type a digit to put it in the selected cell; Shift+digit, or N for marking mode, toggles a "
    "mark. P pauses the clock. VALIDATE THE GRID locks a puzzle you typed in.");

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
  // The clock and the side text stay on the page; the buttons below them
  // come and go with the board. The side gives way to the board in a small
  // window, down to its buttons' width.
  playerInfo_ = new QLabel(QCoreApplication::translate("PlayerBoard", kPlayerIntroduction), playerPage_);
  playerInfo_->setObjectName("playerInfo");
  playerInfo_->setWordWrap(true);
  playerInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  playerInfo_->setMaximumWidth(kSideWidth);
  // Narrower, it wraps onto more lines: the layout asks its height for its width.
  QSizePolicy infoPolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  infoPolicy.setHeightForWidth(true);
  playerInfo_->setSizePolicy(infoPolicy);
  auto* side = new QVBoxLayout;
  side->addWidget(clock_);
  side->addWidget(playerInfo_);
  side->addStretch(1);
  playerButtons_ = new QVBoxLayout;
  side->addLayout(playerButtons_);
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
  // Written only when it changes: a write syncs the file to disk, which
  // would cost every start a good part of its time.
  if (Saved() != board) QSettings().setValue(kBoardKey, BoardName(board));
  FitWindowToBoard();
  if (window_->isVisible()) KeepOnScreen();
  FocusFirstCell();
}

// The five buttons are the same widgets on both boards, so their state
// (enabled, focus) goes with them. The classic information text stays
// where it is; the player's board has its own, gone with it after RESET.
void Boards::MoveControlsToPlayerPage() {
  playerInfo_->setVisible(!classic_->lbInfo->isHidden());
  const std::array buttons{classic_->cdValidate, classic_->CdTest, classic_->cdSolve, classic_->cdReset,
                           classic_->cdQuit};
  for (QPushButton* button : buttons) {
    look::UseDesktopLook(button);
    button->setMinimumHeight(0);
    playerButtons_->addWidget(button);
    button->show();
  }
  QWidget* previous = player_;
  for (QPushButton* button : buttons) {
    setTabOrder(previous, button);
    previous = button;
  }
}

void Boards::MoveControlsToClassicPage() {
  while (QLayoutItem* item = playerButtons_->takeAt(0)) delete item;  // the widgets stay; only their places go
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

void Boards::HideIntroduction() {
  classic_->lbInfo->hide();
  playerInfo_->hide();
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
