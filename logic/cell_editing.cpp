/*
 * Shows a critical message box for any typed character other than 1 to 9.
 */
#include "cell_editing.h"

namespace quilvane {

void WarnAboutTypedCharacter(WindowServices& window, char32_t code) {
  if (IsWarnedCharacter(code)) window.ShowMessage("Ceck Input !", MessageIcon::Critical, "Input Error");
}

}  // namespace quilvane
