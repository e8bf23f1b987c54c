// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Splits bytes into lines with their numbers, whatever the line ends.

#include "puzzle_text/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utf8/cpp17.h>
#include <utf8/unchecked.h>

#include "text/translation.h"

namespace quilvane {

// Checks for a NUL byte first, then for valid UTF-8; a single NUL anywhere is enough to refuse the
// bytes.
bool IsText(std::string_view bytes) {
  return bytes.find('\0') == std::string_view::npos && utf8::is_valid(bytes);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // substr clamps to the text's length, so a text shorter than the mark compares unequal instead
  // of throwing; only one leading mark is removed.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// Yields false only once nothing is left, so a final line end starts no further line; number_
// grows before each line is handed out, which makes LinesRead the count returned so far. For
// "\r\r\n" the lone '\r' ends an empty line, the "\r\n" a second one, then false.
bool LineCursor::Next(TextLine& line) {
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find_first_of("\r\n");
  line.number = ++number_;
  line.text = rest_.substr(0, end);
  if (end == std::string_view::npos) {
    rest_ = {};
    return true;
  }
  // The end + 1 check keeps a '\r' at the very end of the text from reading past it.
  const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
  rest_.remove_prefix(end + (crlf ? 2 : 1));
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// offset must start a UTF-8 sequence inside line, since the unchecked decoder moves `at` past the
// whole character, and [start, at) is then its bytes.
std::string DescribeCharAt(std::string_view line, std::size_t offset) {
  auto at = line.begin() + offset;
  const auto start = at;
  const std::uint32_t code = utf8::unchecked::next(at);
  if (code == ' ') return Tr("Reading", "a space");
  if (code == '\t') return Tr("Reading", "a tab");
  char number[16];
  // At least four hex digits, as in U+00A0; 16 bytes fit any code point.
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
  // Control characters show as nothing, or worse, in a message box.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return Fill(Tr("Reading", "the control character %1"), {number});
  std::string quoted = "'" + std::string(start, at) + "'";
  // Outside ASCII a look-alike (a wide digit, a no-break space) is common.
  if (code >= 0x80) quoted += std::string(" (") + number + ")";
  return quoted;
}

// Text after the `most`-th field is ignored: "a  b c" with most 2 gives "a" and "b".
std::vector<std::string_view> FieldsOf(std::string_view text, std::size_t most) {
  std::vector<std::string_view> fields;
  while (fields.size() < most) {
    text = Trimmed(text);
    if (text.empty()) break;
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return fields;
}

std::optional<std::int64_t> WholeNumber(std::string_view digits, std::size_t maxDigits) {
  // At most 18 digits keep the value below 10^18, under the int64 limit, so the loop cannot
  // overflow.
  if (digits.empty() || digits.size() > std::min<std::size_t>(maxDigits, 18)) return std::nullopt;
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace quilvane
