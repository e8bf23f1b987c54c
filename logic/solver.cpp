#include "solver.h"

#include <cstdint>

#include "grid_model.h"
#include "placement_check.h"
#include "validation.h"

namespace quilvane {
namespace {

void RejectInput(WindowServices& window, std::string_view title) {
  window.ShowMessage("Check Input", MessageIcon::Critical, title);
  window.FocusCdReset();
}

// The first failing cell decides; for each cell its range comes before its repeats.
bool PassesPreCheck(WindowServices& window) {
  const TextList& working = window.lstBin();
  for (int index = 0; index < kCellCount; ++index) {
    const int value = working.Value(index);
    if (value < 0 || value > 9) {
      RejectInput(window, "ERROR");
      return false;
    }
    if (value != 0 && !CheckCell(index, working)) {
      RejectInput(window, "INPUT ERROR");
      return false;
    }
  }
  return true;
}

void WriteTry(WindowServices& window, TextList& working, int cell, std::int16_t value) {
  working.ReplaceWithNumber(cell, value);
  window.SetCellText(cell, working.Text(cell));
  window.SetCellBold(cell, true);
  window.SetCellFontSize(cell, kFullSizePoints);
}

void ClearTry(WindowServices& window, TextList& working, int cell) {
  working.ReplaceWithNumber(cell, 0);
  window.SetCellText(cell, "0");
}

SearchEnd Search(WindowServices& window) {
  TextList& working = window.lstBin();
  std::int16_t position = 0;
  bool forward = true;
  while (position >= 0 && position < kCellCount) {
    if (!window.ProcessEvents()) return SearchEnd::Stopped;
    if (!window.CellEnabled(position)) {  // a given: move on over it
      position += forward ? 1 : -1;
      continue;
    }
    // Free cells read 0..9 here; the wrap keeps any other reading defined.
    const auto value = static_cast<std::int16_t>(working.Value(position) + 1);
    WriteTry(window, working, position, value);
    if (value > 9) {  // out of numbers: step back
      ClearTry(window, working, position);
      --position;
      forward = false;
    } else if (CheckCell(position, working)) {
      ++position;
      forward = true;
    }
  }
  return position < 0 ? SearchEnd::NoSolution : SearchEnd::Solved;
}

}  // namespace

SearchEnd SolveGrid(WindowServices& window) {
  ValidateGrid(window);  // its verdict is not used: the pre-check decides
  if (!PassesPreCheck(window)) return SearchEnd::Rejected;
  return Search(window);
}

void RunSolveCommand(WindowServices& window) {
  if (SolveGrid(window) != SearchEnd::Stopped) window.SetCdSolveEnabled(false);
}

}  // namespace quilvane
