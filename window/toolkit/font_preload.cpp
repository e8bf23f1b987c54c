// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The font configuration read beside the application's own start.

#include "toolkit/font_preload.h"

#ifdef QUILVANE_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quilvane {

FontPreload::FontPreload() {
#ifdef QUILVANE_HAS_FONTCONFIG
  // Sets the process's current configuration, the one Qt then finds.
  reading_ = std::thread([] { FcInit(); });
#endif
}

FontPreload::~FontPreload() { Wait(); }

void FontPreload::Wait() {
  if (reading_.joinable()) reading_.join();
}

}  // namespace quilvane
