#pragma once

#include <string_view>

#include "text_list.h"

namespace quilvane {

inline constexpr std::string_view kApplicationTitle = "Quilvane";

enum class MessageIcon { Critical, Exclamation, Information };

// What the puzzle logic needs of the window. Everything runs on the window's
// thread and returns when done. Cells are addressed by index 0..80.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual std::string_view CellText(int index) const = 0;
  virtual void SetCellText(int index, std::string_view text) = 0;
  virtual bool CellEnabled(int index) const = 0;
  virtual void SetCellEnabled(int index, bool enabled) = 0;
  virtual int CellFontSize(int index) const = 0;
  virtual void SetCellFontSize(int index, int points) = 0;
  virtual void SetCellBold(int index, bool bold) = 0;

  virtual TextList& lstBin() = 0;  // the working list
  virtual TextList& lbTest() = 0;  // the test list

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
