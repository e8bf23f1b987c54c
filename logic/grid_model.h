#pragma once

#include <string_view>

#include "cell_index.h"
#include "numeric_reading.h"
#include "text_list.h"
#include "window_services.h"

namespace quilvane {

inline constexpr int kFullSizePoints = 24;  // a number that counts
inline constexpr int kSmallPoints = 8;      // a temporary number

// A cell holds an entry only at full size; a temporary number never counts.
constexpr bool HoldsEntry(std::string_view text, int fontSize) {
  return !text.empty() && fontSize == kFullSizePoints;
}
inline bool HoldsEntry(const WindowServices& window, int index) {
  return HoldsEntry(window.CellText(index), window.CellFontSize(index));
}

}  // namespace quilvane
