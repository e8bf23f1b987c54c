/*
 * Returns the window to an empty grid: lstBin cleared, every cell blank, enabled and at
 * kFullSizePoints, CdSolve disabled.
 */
#include "grid_reset.h"

#include "grid_model.h"

namespace quilvane {

void ClearGrid(WindowServices& window) {
  window.lstBin().Clear();
  for (int index = 0; index < kCellCount; ++index) {
    window.SetCellText(index, "");
    window.SetCellEnabled(index, true);
    window.SetCellFontSize(index, kFullSizePoints);
  }
  window.SetCdSolveEnabled(false);
}

}  // namespace quilvane
