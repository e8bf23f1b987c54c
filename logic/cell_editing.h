#pragma once

#include "grid_model.h"
#include "window_services.h"

namespace quilvane {

// Only the digits 1 to 9 pass silently. Anything else typed into a cell
// (0, letters, signs, Backspace 8, Enter 13) is warned about; the cell still
// takes the key once the warning is dismissed.
constexpr bool IsWarnedCharacter(char32_t code) { return code < U'1' || code > U'9'; }
void WarnAboutTypedCharacter(WindowServices& window, char32_t code);

// The two looks a double click alternates between. A cell in the small look
// shows a temporary number, which holds no entry.
struct CellStyle {
  int points;
  bool bold;
  bool centred;
};
inline constexpr CellStyle kSmallStyle{kSmallPoints, false, false};
inline constexpr CellStyle kLargeStyle{kFullSizePoints, true, true};

// The window-wide toggle: each double click flips it and applies the new
// look, whatever the look of the cell it hits.
constexpr CellStyle ToggleTemporaryNumber(bool& optSmall) {
  optSmall = !optSmall;
  return optSmall ? kSmallStyle : kLargeStyle;
}

}  // namespace quilvane
