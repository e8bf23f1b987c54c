// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the logic needs of a window: message boxes, a button, the focus and event-loop turns.

#include <string_view>

namespace quilvane {

inline constexpr std::string_view kApplicationTitle = "Quilvane";

enum class MessageIcon { Critical, Exclamation, Information };

// What only a window can do for the puzzle logic. Everything runs on the
// window's thread and returns when done.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // Modal: returns once the user has dismissed the box.
  virtual void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) = 0;
  void ShowMessage(std::string_view prompt, MessageIcon icon) {
    ShowMessage(prompt, icon, kApplicationTitle);
  }

  virtual void SetCdSolveEnabled(bool enabled) = 0;
  virtual void FocusCdReset() = 0;

  // Handles every pending window event, then returns. Returns false when one
  // of those events means the running search must stop (a command that
  // changed the grid, or the program ending); the search then writes nothing
  // more.
  virtual bool ProcessEvents() = 0;
};

}  // namespace quilvane
