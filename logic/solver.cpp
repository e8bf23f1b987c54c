#include "solver.h"

#include <charconv>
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

void WriteTry(WindowServices& window, TextList& working, int cell, int value) {
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  working.Replace(cell, text);
  window.SetCellText(cell, text);
  window.SetCellBold(cell, true);
  window.SetCellFontSize(cell, kFullSizePoints);
}

void ClearTry(WindowServices& window, TextList& working, int cell) {
  working.Replace(cell, "0");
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
    const int value = working.Value(position) + 1;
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
