// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How a cell's text is read as a 16-bit whole number.

#include "grid/numeric_reading.h"

#include <algorithm>
#include <limits>

namespace quilvane {
namespace {

constexpr bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Enough to know the magnitude no longer fits; keeps the sum from overflowing.
constexpr std::int32_t kMagnitudeCap = 1 << 20;

// Walks the text once, skipping blanks, so any length costs one pass.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  char Peek() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Advance() { ++pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

enum class Fraction { Zero, BelowHalf, Half, AboveHalf };

Fraction ReadFraction(Scanner& in) {
  if (!IsDigit(in.Peek())) return Fraction::Zero;
  const char first = in.Peek();
  in.Advance();
  bool restNonZero = false;
  while (IsDigit(in.Peek())) {
    restNonZero = restNonZero || in.Peek() != '0';
    in.Advance();
  }
  if (first > '5' || (first == '5' && restNonZero)) return Fraction::AboveHalf;
  if (first == '5') return Fraction::Half;
  return (first > '0' || restNonZero) ? Fraction::BelowHalf : Fraction::Zero;
}

std::int32_t RoundHalfToEven(std::int32_t whole, Fraction fraction) {
  const bool up = fraction == Fraction::AboveHalf || (fraction == Fraction::Half && whole % 2 == 1);
  return up ? whole + 1 : whole;
}

}  // namespace

std::int16_t ReadNumber(std::string_view text) {
  Scanner in(text);
  bool negative = false;
  if (in.Peek() == '+' || in.Peek() == '-') {
    negative = in.Peek() == '-';
    in.Advance();
  }
  std::int32_t whole = 0;
  while (IsDigit(in.Peek())) {
    whole = std::min(whole * 10 + (in.Peek() - '0'), kMagnitudeCap);
    in.Advance();
  }
  Fraction fraction = Fraction::Zero;
  if (in.Peek() == '.') {
    in.Advance();
    fraction = ReadFraction(in);
  }
  const std::int32_t magnitude = RoundHalfToEven(whole, fraction);
  constexpr std::int32_t kMax = std::numeric_limits<std::int16_t>::max();
  if (negative) return static_cast<std::int16_t>(-std::min(magnitude, kMax + 1));
  return static_cast<std::int16_t>(std::min(magnitude, kMax));
}

}  // namespace quilvane
