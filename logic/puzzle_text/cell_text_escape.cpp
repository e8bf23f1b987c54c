// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Percent-escaping of cell texts for the saved game.

#include "puzzle_text/cell_text_escape.h"

namespace quilvane {
namespace {

constexpr char kEscape = '%';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Only printable ASCII other than '%' stays bare: space, control bytes and bytes 0x80 and above
// are escaped, so a field holds no blank or line end.
constexpr bool StaysBare(char c) { return c >= '!' && c <= '~' && c != kEscape; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EscapeCellText(std::string_view text) {
  std::string field;
  field.reserve(text.size());
  for (char c : text) {
    if (StaysBare(c)) {
      field += c;
      continue;
    }
    // Unsigned so a high byte splits into two nibbles: 0xE2 is written '%E2', not taken from a
    // negative index.
    const auto byte = static_cast<unsigned char>(c);
    field += kEscape;
    field += kHexDigits[byte >> 4];
    field += kHexDigits[byte & 0xF];
  }
  return field;
}

std::optional<std::string> UnescapeCellText(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t k = 0; k < field.size(); ++k) {
    const char c = field[k];
    if (c != kEscape) {
      if (!StaysBare(c)) return std::nullopt;
      text += c;
      continue;
    }
    // A '%' within two bytes of the end reads -1 for a missing digit and is refused; after a full
    // escape k skips both digits.
    const int high = k + 1 < field.size() ? HexValue(field[k + 1]) : -1;
    const int low = k + 2 < field.size() ? HexValue(field[k + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return text;
}

}  // namespace quilvane
