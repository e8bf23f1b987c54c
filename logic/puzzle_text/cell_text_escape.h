// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Escapes any cell text into a saved game's one-word field, and back.

#include <optional>
#include <string>
#include <string_view>

namespace quilvane {

// A cell's text as one saved-game field: no blanks, no line ends, only ASCII,
// so any bytes survive any editor or line-end conversion. Bytes '!'..'~' stay
// as they are except '%'; every other byte becomes '%' and two uppercase hex
// digits.
std::string EscapeCellText(std::string_view text);

// The bytes back; empty when a '%' is not followed by two hex digits (either
// case) or a byte is one that EscapeCellText never leaves bare.
std::optional<std::string> UnescapeCellText(std::string_view field);

}  // namespace quilvane
