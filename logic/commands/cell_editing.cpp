// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The warning on typed characters and the temporary-number toggle.

#include "commands/cell_editing.h"

#include "text/translation.h"

namespace quilvane {

void WarnAboutTypedCharacter(WindowServices& window, char32_t code) {
  if (IsWarnedCharacter(code)) window.ShowMessage(Tr("Messages", "Ceck Input !"), MessageIcon::Critical, Tr("Messages", "Input Error"));
}

void ToggleTemporaryNumber(Grid& grid, int index) {
  grid.OptSmall = !grid.OptSmall;
  SetSmall(grid.Edit(index), grid.OptSmall);
}

}  // namespace quilvane
