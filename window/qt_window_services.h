// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// QtWindowServices: what the logic asks of the window, done with Qt.

#include "grid/window_services.h"

class QPushButton;
class QWidget;

namespace quilvane {

class GridView;
class SearchRunner;

// The window's side of the logic's services: message boxes, the two buttons
// the logic touches, and the search's turns for the event loop.
class QtWindowServices : public WindowServices {
 public:
  QtWindowServices(GridView& view, SearchRunner& search, QWidget* window, QPushButton* cdSolve,
                   QPushButton* cdReset);

  using WindowServices::ShowMessage;
  void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) override;
  void SetCdSolveEnabled(bool enabled) override;
  void FocusCdReset() override;
  bool ProcessEvents() override;

 private:
  GridView& view_;
  SearchRunner& search_;
  QWidget* window_;
  QPushButton* cdSolve_;
  QPushButton* cdReset_;
};

}  // namespace quilvane
