// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What only a window can do for the game: message boxes, the focus, and turns of its event loop.

#include <string_view>

#include "grid/window_services.h"

namespace quilvane {

// The window's side of the game. Everything runs on the window's thread and
// returns when done. The game does everything else the puzzle's commands ask
// of a window itself (whether COMPUTER SOLUTION is available is the game's).
class GameWindow {
 public:
  virtual ~GameWindow() = default;

  // Modal: returns once the user has dismissed the box.
  virtual void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) = 0;
  virtual void FocusCdReset() = 0;
  // A search under way gives the window's events a turn, at the pace the
  // window shows the search. A command run in that turn may stop the search.
  virtual void SearchTurn() = 0;
};

}  // namespace quilvane
