#include "validation.h"

#include "grid_model.h"
#include "placement_check.h"

namespace quilvane {

bool ValidateGrid(WindowServices& window) {
  bool verdict = true;
  TextList& working = window.lstBin();
  working.Clear();
  for (int index = 0; index < kCellCount; ++index) {
    if (!HoldsEntry(window, index)) {
      working.Append("0");
      continue;
    }
    working.Append(window.CellText(index));
    window.SetCellEnabled(index, false);
    // Later cells are not in the list yet and read 0, so each repeat is found
    // at the later of its two givens.
    if (!CheckCell(index, working)) verdict = false;
  }
  return verdict;
}

void RunValidateCommand(WindowServices& window) {
  if (ValidateGrid(window)) {
    window.SetCdSolveEnabled(true);
  } else {
    window.ShowMessage("Input Error!", MessageIcon::Critical);
  }
}

}  // namespace quilvane
