#pragma once

#include <QElapsedTimer>

#include "grid_mirror.h"
#include "window_services.h"

class QPushButton;
class QWidget;

namespace quilvane {

// The window's side of the logic's services: cells through the mirror, the
// two lists as plain data, message boxes, the two buttons the logic touches,
// and turns for the event loop.
class QtWindowServices : public WindowServices {
 public:
  QtWindowServices(GridMirror& grid, QWidget* window, QPushButton* cdSolve, QPushButton* cdReset);

  std::string_view CellText(int index) const override { return grid_.Cell(index).text; }
  void SetCellText(int index, std::string_view text) override { AssignText(grid_.Edit(index).text, text); }
  bool CellEnabled(int index) const override { return grid_.Cell(index).enabled; }
  void SetCellEnabled(int index, bool enabled) override { grid_.Edit(index).enabled = enabled; }
  int CellFontSize(int index) const override { return grid_.Cell(index).points; }
  void SetCellFontSize(int index, int points) override { grid_.Edit(index).points = points; }
  void SetCellBold(int index, bool bold) override { grid_.Edit(index).bold = bold; }
  TextList& lstBin() override { return lstBin_; }
  TextList& lbTest() override { return lbTest_; }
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

  GridMirror& grid_;
  QWidget* window_;
  QPushButton* cdSolve_;
  QPushButton* cdReset_;
  TextList lstBin_;
  TextList lbTest_;
  unsigned stopRequests_ = 0;
  unsigned callsSinceClockCheck_ = 0;
  QElapsedTimer sinceLastTurn_;
};

}  // namespace quilvane
