// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The View menu's items, kept in the settings.

#include "menus/view_menu.h"

#include <QCoreApplication>
#include <QActionGroup>
#include <QMenu>
#include <memory>

#include "board/player_board.h"
#include "toolkit/setting_toggle.h"

namespace quilvane {
namespace {

// Adds two checkable items in one QActionGroup, which is exclusive by default, so exactly one
// board shows as chosen. The lambda captures `show` by copy, so the caller's function object need
// not outlive the menu.
void AddBoardChoice(QMenu* menu, const std::function<void(Board)>& show) {
  auto* boards = new QActionGroup(menu);
  const bool player = Boards::Saved() == Board::Player;
  for (Board board : {Board::Classic, Board::Player}) {
    QAction* action = menu->addAction(board == Board::Player ? QCoreApplication::translate("ViewMenu", "&Player's Board") : QCoreApplication::translate("ViewMenu", "&Classic Board"));
    action->setObjectName(board == Board::Player ? "view-player" : "view-classic");
    action->setCheckable(true);
    // The Player item is checked when the saved board is Player; any other saved value checks
    // Classic.
    action->setChecked((board == Board::Player) == player);
    boards->addAction(action);
    QObject::connect(action, &QAction::triggered, menu, [show, board] { show(board); });
  }
}

// All three toggles share one Highlights through the shared pointer. Each callback sets only its
// own member and then hands the whole struct to the board, so switching one option keeps the other
// two as they were.
void AddHighlightToggles(QMenu* menu, PlayerBoard* board) {
  auto highlights = std::make_shared<Highlights>();
  // `option` points at one bool member of Highlights, for example &Highlights::digit, which the
  // callback writes through `highlights.get()->*option`.
  auto toggle = [menu, board, highlights](const QString& caption, const QString& key, bool Highlights::*option) {
    AddSettingToggle(menu, caption, key, [board, highlights, option](bool on) {
      highlights.get()->*option = on;
      board->SetHighlights(*highlights);
    });
  };
  toggle(QCoreApplication::translate("ViewMenu", "Highlight Row, Column and &Box"), "view/highlightUnits", &Highlights::units);
  toggle(QCoreApplication::translate("ViewMenu", "Highlight Same &Digit"), "view/highlightDigit", &Highlights::digit);
  toggle(QCoreApplication::translate("ViewMenu", "Show Re&peats"), "view/highlightRepeats", &Highlights::repeats);
}

}  // namespace

// Marking mode is wired both ways: ticking the item sets the board's mode, and a mode change made
// on the board, for example with the N key, re-checks the item. Unlike the toggles below, it goes
// through no setting key.
QMenu* CreateViewMenu(Boards& boards, Game& game, const std::function<void(Board)>& show, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("ViewMenu", "&View"), parent);
  AddBoardChoice(menu, show);
  menu->addSeparator();
  PlayerBoard* board = boards.player();
  QAction* markingMode = menu->addAction(QCoreApplication::translate("ViewMenu", "&Marking Mode (N)"));
  markingMode->setCheckable(true);
  QObject::connect(markingMode, &QAction::toggled, board, &PlayerBoard::SetMarkingMode);
  QObject::connect(board, &PlayerBoard::markingModeChanged, markingMode, &QAction::setChecked);
  // `game` is captured by reference, so the Game must outlive the menu and its action.
  AddSettingToggle(menu, QCoreApplication::translate("ViewMenu", "&Remove Marks Automatically"), "view/removeMarks",
                   [&game](bool on) { game.SetRemoveMarks(on); });
  menu->addSeparator();
  AddHighlightToggles(menu, board);
  return menu;
}

}  // namespace quilvane
