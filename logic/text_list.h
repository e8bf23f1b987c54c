#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilvane {

// An ordered list of texts, as the working list and the test list use it.
// Each entry's numeric reading is kept beside its text, computed once when the
// entry is written, because the solver compares readings millions of times a
// second. Reading at or past the end yields the empty text, which reads 0.
// Copies a short text into a string in place where the lengths agree: the
// solver rewrites one-digit texts millions of times a second.
inline void AssignText(std::string& to, std::string_view from) {
  if (to.size() == from.size()) {
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i];
  } else {
    to.assign(from);
  }
}

class TextList {
 public:
  void Clear();
  void Append(std::string_view text);
  // Writing past the end is ignored: the list only grows by Append.
  void Replace(int index, std::string_view text);
  // Writes a whole number in decimal form, without parsing it back.
  void ReplaceWithNumber(int index, std::int16_t value) {
    if (!Contains(index)) return;
    if (value < 0 || value > 9) return ReplaceWithLongNumber(index, value);
    const char digit = static_cast<char>('0' + value);  // the solver's usual case
    AssignText(texts_[index], std::string_view(&digit, 1));
    values_[index] = value;
  }

  int Count() const { return static_cast<int>(texts_.size()); }
  const std::string& Text(int index) const { return Contains(index) ? texts_[index] : EmptyText(); }
  std::int16_t Value(int index) const { return Contains(index) ? values_[index] : 0; }

  // All readings in order, for scans that bound themselves by Count().
  const std::int16_t* Values() const { return values_.data(); }

 private:
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  void ReplaceWithLongNumber(int index, std::int16_t value);
  static const std::string& EmptyText();

  std::vector<std::string> texts_;
  std::vector<std::int16_t> values_;
};

}  // namespace quilvane
