// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// CheckCell on lists of arbitrary texts, against plain row, column and box
// loops over the entries' readings.
//
// Input: the texts, separated by '|'. An empty input is the empty list; any
// other input holds one more text than it has separators, so lists shorter
// and longer than the grid both come up.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "grid/numeric_reading.h"
#include "grid/placement_check.h"
#include "grid/text_list.h"

namespace {

constexpr char kSeparator = '|';

std::vector<std::string_view> SplitTexts(std::string_view input) {
  std::vector<std::string_view> texts;
  if (input.empty()) return texts;
  for (;;) {
    const std::size_t end = input.find(kSeparator);
    texts.push_back(input.substr(0, end));
    if (end == std::string_view::npos) return texts;
    input.remove_prefix(end + 1);
  }
}

[[noreturn]] void Fail(const char* what, int index) {
  std::fprintf(stderr, "%s (index %d)\n", what, index);
  std::abort();
}

// True when no other cell of the row, the column or the box reads the same.
bool NoRepeatAround(const std::array<int, 81>& readings, int index) {
  const int row = index / 9;
  const int column = index % 9;
  const int own = readings[index];
  for (int c = 0; c < 9; ++c) {
    if (c != column && readings[9 * row + c] == own) return false;
  }
  for (int r = 0; r < 9; ++r) {
    if (r != row && readings[9 * r + column] == own) return false;
  }
  const int top = row - row % 3;
  const int left = column - column % 3;
  for (int r = top; r < top + 3; ++r) {
    for (int c = left; c < left + 3; ++c) {
      if ((r != row || c != column) && readings[9 * r + c] == own) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> texts =
      SplitTexts(std::string_view(reinterpret_cast<const char*>(data), size));
  const int count = static_cast<int>(texts.size());

  quilvane::TextList appended;
  for (std::string_view text : texts) appended.Append(text);

  if (appended.Count() != count) Fail("list lost or gained entries", count);
  for (int k = 0; k < count; ++k) {
    const std::int16_t reading = quilvane::ReadNumber(texts[k]);
    if (appended.Text(k) != texts[k]) Fail("entry text differs", k);
    if (appended.Value(k) != reading) Fail("entry reading differs", k);
  }
  if (appended.Value(count) != 0 || !appended.Text(count).empty()) Fail("past the end is not empty", count);

  std::array<int, 81> readings{};  // entries past the end read 0
  for (int k = 0; k < count && k < 81; ++k) readings[k] = quilvane::ReadNumber(texts[k]);

  for (int index = 0; index < 81; ++index) {
    const bool expected = NoRepeatAround(readings, index);
    if (quilvane::CheckCell(index, appended) != expected) Fail("CheckCell disagrees (appended list)", index);
  }
  return 0;
}
