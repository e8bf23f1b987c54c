// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Text split into numbered lines, with a cursor for readers that look ahead.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvane {

// True when the bytes are UTF-8 holding no NUL: what a text file is here.
bool IsText(std::string_view bytes);

// The text without a leading UTF-8 byte order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

struct TextLine {
  int number = 0;         // 1-based
  std::string_view text;  // without its line end
};

// Walks a text line by line; "\n", "\r\n" and a lone '\r' each end a line,
// and a line end at the very end of the text starts no further line.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : rest_(text) {}
  bool Next(TextLine& line);
  int LinesRead() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without blanks and tabs at either end.
std::string_view Trimmed(std::string_view text);

// A line's fields, split at blanks and tabs; at most `most`, which is
// enough to tell a line with too many.
std::vector<std::string_view> FieldsOf(std::string_view text, std::size_t most);

// A count written as 1 to maxDigits (at most 18) decimal digits, no sign or
// blank; nothing for anything else.
std::optional<std::int64_t> WholeNumber(std::string_view digits, std::size_t maxDigits);

// The character starting at offset, for a player to read in a message:
// "'x'" in quotes, or a name for blanks and control characters.
std::string DescribeCharAt(std::string_view line, std::size_t offset);


}  // namespace quilvane
