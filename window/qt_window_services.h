#pragma once

#include <QElapsedTimer>

#include "window_services.h"

class QPushButton;
class QWidget;

namespace quilvane {

class GridView;

// The window's side of the logic's services: message boxes, the two buttons
// the logic touches, and turns for the event loop.
class QtWindowServices : public WindowServices {
 public:
  QtWindowServices(GridView& view, QWidget* window, QPushButton* cdSolve, QPushButton* cdReset);

  using WindowServices::ShowMessage;
  void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) override;
  void SetCdSolveEnabled(bool enabled) override;
  void FocusCdReset() override;
  bool ProcessEvents() override;

  // Called by every command that changes the grid, and when the program ends:
  // a search running underneath stops at its next step.
  void StopRunningSearch() { ++stopRequests_; }

 private:
  void GiveEventLoopATurn();

  GridView& view_;
  QWidget* window_;
  QPushButton* cdSolve_;
  QPushButton* cdReset_;
  unsigned stopRequests_ = 0;
  unsigned callsSinceClockCheck_ = 0;
  QElapsedTimer sinceLastTurn_;
};

}  // namespace quilvane
