// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Bytes as they come from a file or the clipboard, turned into UTF-8 text.

#include <string>
#include <string_view>
#include <variant>

#include "puzzle_text/read_error.h"

namespace quilvane {

// The text to read: the bytes themselves, or `converted` when they were
// UTF-16; Text() leaves out a byte order mark either way.
struct DecodedText {
  std::string converted;
  std::string_view bytes;
  bool wasUtf16 = false;
  std::string_view Text() const;
};

// Refuses more than kMaxPuzzleBytes and anything that is not text. UTF-16
// with a byte order mark (what Notepad calls "Unicode") becomes UTF-8; a
// leading UTF-8 byte order mark is dropped.
std::variant<DecodedText, ReadError> DecodeText(std::string_view bytes);

}  // namespace quilvane
