// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The working and test lists: texts with their readings.

#include "grid/text_list.h"

#include "grid/numeric_reading.h"

namespace quilvane {

void TextList::Clear() {
  texts_.clear();
  values_.assign(kPaddedReadings, 0);
}

void TextList::Append(std::string_view text) {
  const std::size_t at = texts_.size();
  texts_.emplace_back(text);
  if (at < values_.size()) {
    values_[at] = ReadNumber(text);
  } else {
    values_.push_back(ReadNumber(text));
  }
}

const std::string& TextList::EmptyText() {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace quilvane
