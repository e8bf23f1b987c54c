// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// FontPreload: the font configuration read on a thread while Qt connects to the display.

#include <thread>

namespace quilvane {

// The first font the window uses has fontconfig read its configuration and
// the cache of every installed font: tens of milliseconds on a desktop with
// many fonts, all of it before the window can show. Started before the
// application connects to the display, that reading runs beside it; Wait()
// before the first widget, so Qt never reads the configuration a second time.
// Without fontconfig (other systems) it does nothing.
class FontPreload {
 public:
  FontPreload();
  ~FontPreload();
  FontPreload(const FontPreload&) = delete;
  FontPreload& operator=(const FontPreload&) = delete;

  void Wait();

 private:
  std::thread reading_;
};

}  // namespace quilvane
