// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Why a text could not be read as a puzzle, and where.

#include <string>

namespace quilvane {

struct ReadError {
  int line = 0;  // 1-based; 0 when the error concerns no one line
  std::string message;  // whole sentences for a message box, the line included
};

}  // namespace quilvane
