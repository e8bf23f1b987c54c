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
class TextList {
 public:
  void Clear();
  void Append(std::string_view text);
  // Writing past the end is ignored: the list only grows by Append.
  void Replace(int index, std::string_view text);

  int Count() const { return static_cast<int>(texts_.size()); }
  const std::string& Text(int index) const;
  std::int16_t Value(int index) const { return Contains(index) ? values_[index] : 0; }

  // All readings in order, for scans that bound themselves by Count().
  const std::int16_t* Values() const { return values_.data(); }

 private:
  bool Contains(int index) const { return index >= 0 && index < Count(); }

  std::vector<std::string> texts_;
  std::vector<std::int16_t> values_;
};

}  // namespace quilvane
