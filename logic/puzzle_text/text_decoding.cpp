// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Size limit, UTF-16 and byte order marks: everything before the lines are read.

#include "puzzle_text/text_decoding.h"

#include <utf8/cpp17.h>

#include "puzzle_text/puzzle_size_limit.h"
#include "puzzle_text/text_lines.h"
#include "text/translation.h"

namespace quilvane {
namespace {

ReadError NotText() { return ReadError{0, Tr("Reading", "This is not a text file")}; }

// Both byte orders; the mark itself is left out of the result.
std::variant<DecodedText, ReadError> FromUtf16(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return NotText();
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t k = 2; k < bytes.size(); k += 2) {
    const auto first = static_cast<unsigned char>(bytes[k]);
    const auto second = static_cast<unsigned char>(bytes[k + 1]);
    units.push_back(static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first)));
  }
  DecodedText decoded;
  try {
    decoded.converted = utf8::utf16to8(units);
  } catch (const utf8::exception&) {
    return NotText();  // a lone surrogate: not text any editor wrote
  }
  if (!IsText(decoded.converted)) return NotText();
  decoded.wasUtf16 = true;
  return decoded;
}

}  // namespace

std::string_view DecodedText::Text() const { return WithoutByteOrderMark(wasUtf16 ? converted : bytes); }

std::variant<DecodedText, ReadError> DecodeText(std::string_view bytes) {
  if (bytes.size() > kMaxPuzzleBytes) {
    return ReadError{0, Fill(Tr("Reading", "The file is larger than %1 MB"), {std::to_string(kMaxPuzzleBytes >> 20)})};
  }
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes, false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes, true);
  if (!IsText(bytes)) return NotText();
  return DecodedText{{}, bytes, false};
}

}  // namespace quilvane
