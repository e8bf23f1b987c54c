/*
 * Builds a test window from a puzzle string, joins its cell texts back into one comparable string
 * with '.' for empty cells, and types text into a cell at full size.
 */
#include "memory_window.h"

namespace quilvane {

MemoryWindow MemoryWindow::FromPuzzle(std::string_view puzzle81) {
  MemoryWindow window;
  for (int index = 0; index < kCellCount && index < static_cast<int>(puzzle81.size()); ++index) {
    const char c = puzzle81[index];
    if (c != '.' && c != '0') window.cells[index].text.assign(1, c);
  }
  return window;
}

std::string MemoryWindow::Texts() const {
  std::string joined;
  for (const Cell& cell : cells) joined += cell.text.empty() ? "." : cell.text;
  return joined;
}

void MemoryWindow::Type(int index, std::string_view text) {
  cells[index].text.assign(text);
  cells[index].fontSize = kFullSizePoints;
}

}  // namespace quilvane
