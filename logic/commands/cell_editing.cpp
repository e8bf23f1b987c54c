// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#include "commands/cell_editing.h"

namespace quilvane {

void WarnAboutTypedCharacter(WindowServices& window, char32_t code) {
  if (IsWarnedCharacter(code)) window.ShowMessage("Ceck Input !", MessageIcon::Critical, "Input Error");
}

void ToggleTemporaryNumber(Grid& grid, int index) {
  grid.OptSmall = !grid.OptSmall;
  const bool small = grid.OptSmall;
  Cell& cell = grid.Edit(index);
  cell.points = small ? kSmallPoints : kFullSizePoints;
  cell.bold = !small;
  cell.centred = !small;
}

}  // namespace quilvane
