// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Why the picture reader refuses a picture, in English as the module words
// it. The module has no translator, so the program puts these in the
// user's language when it shows them; %1 stands for a file's path or
// OpenCV's own words.

#include <array>
#include <string>
#include <string_view>

#include "text/translation.h"

namespace quilvane::pictures {

inline constexpr const char* kTooFewDigits = QUILVANE_TR_NOOP(
    "Pictures", "No Sudoku grid was found in the picture: the largest square in it holds too few digits.");
inline constexpr const char* kDigitReaderMissing =
    QUILVANE_TR_NOOP("Pictures", "The digit reader is missing: %1 could not be loaded.");
inline constexpr const char* kUndecodable =
    QUILVANE_TR_NOOP("Pictures", "The image is damaged or incomplete and could not be decoded.");
inline constexpr const char* kNoGrid = QUILVANE_TR_NOOP("Pictures", "No Sudoku grid was found in the picture.");
inline constexpr const char* kReaderFailed = QUILVANE_TR_NOOP("Pictures", "The picture could not be read: %1");

inline constexpr std::array<const char*, 5> kModuleRefusals{kTooFewDigits, kDigitReaderMissing, kUndecodable,
                                                             kNoGrid, kReaderFailed};

// The refusal with its %1 filled, as the module gives it.
inline std::string WithDetail(std::string_view refusal, std::string_view detail) {
  std::string text(refusal);
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, detail);
  return text;
}

}  // namespace quilvane::pictures
