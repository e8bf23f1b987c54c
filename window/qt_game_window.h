// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// QtGameWindow: what the game asks of the window, done with Qt.

#include <QPointer>
#include <QPushButton>
#include <functional>

#include "game/game_window.h"

class QWidget;

namespace quilvane {

// Message boxes over the window, the focus on RESET, and the search's turns
// for the event loop, which the window's search runner paces.
class QtGameWindow : public GameWindow {
 public:
  explicit QtGameWindow(QWidget* window) : window_(window) {}

  // What the window makes after the game: its RESET button and its pace.
  void Attach(QPushButton* cdReset, std::function<void()> searchTurn);

  using GameWindow::ShowMessage;
  void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) override;
  void FocusCdReset() override;
  void SearchTurn() override;

 private:
  QWidget* window_;
  QPointer<QPushButton> cdReset_;
  std::function<void()> searchTurn_;
};

}  // namespace quilvane
