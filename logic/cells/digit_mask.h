// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Sets of the digits 1 to 9 as bit masks, the one form every search and technique uses.

#include <cstdint>

namespace quilvane {

// Bit d - 1 stands for digit d.
using DigitMask = std::uint16_t;
inline constexpr DigitMask kAllDigits = 0x1FF;
constexpr DigitMask DigitBit(int digit) { return static_cast<DigitMask>(1u << (digit - 1)); }

}  // namespace quilvane
