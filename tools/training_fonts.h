// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The font files the digit trainer draws grids in besides the common ones.

#include <string>
#include <vector>

namespace quilvane::pictures {

// A face or a few of each fitting Debian font package scripts/install-deps
// installs, those installed.
std::vector<std::string> MorePrintFonts();

}  // namespace quilvane::pictures
