// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// An ordered list of texts with their numeric readings, as the working and test lists are.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilvane {

// Makes a text the one digit 0..9, in place when it is one character long
// already: the solver rewrites one-digit texts millions of times a second.
inline void WriteDigit(std::string& text, int digit) {
  const char c = static_cast<char>('0' + digit);
  if (text.size() == 1) {
    text[0] = c;
  } else {
    text.assign(1, c);
  }
}

// An ordered list of texts, as the working list and the test list use it.
// Each entry's numeric reading is kept beside its text, computed once when the
// entry is written, because the solver compares readings millions of times a
// second. Reading at or past the end yields the empty text, which reads 0.
class TextList {
 public:
  // Readings of the first kPaddedReadings positions stay readable (as 0)
  // past the end, so a check over grid positions needs no bounds test.
  static constexpr int kPaddedReadings = 81;

  TextList() : values_(kPaddedReadings, 0) {}

  void Clear();
  void Append(std::string_view text);
  // The solver's try: digit 0..9 into an entry that exists, without
  // parsing it back.
  void ReplaceWithDigit(int index, std::int16_t digit) {
    WriteDigit(texts_[index], digit);
    values_[index] = digit;
  }

  int Count() const { return static_cast<int>(texts_.size()); }
  const std::string& Text(int index) const { return Contains(index) ? texts_[index] : EmptyText(); }
  std::int16_t Value(int index) const { return Contains(index) ? values_[index] : 0; }

  // All readings in order, zeros past the end up to kPaddedReadings.
  const std::int16_t* Values() const { return values_.data(); }

 private:
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  static const std::string& EmptyText();

  std::vector<std::string> texts_;
  std::vector<std::int16_t> values_;  // never shorter than kPaddedReadings
};

}  // namespace quilvane
