#include "text_list.h"

#include "numeric_reading.h"

namespace quilvane {

void TextList::Clear() {
  texts_.clear();
  values_.clear();
}

void TextList::Append(std::string_view text) {
  texts_.emplace_back(text);
  values_.push_back(ReadNumber(text));
}

void TextList::Replace(int index, std::string_view text) {
  if (!Contains(index)) return;
  texts_[index].assign(text);
  values_[index] = ReadNumber(text);
}

const std::string& TextList::Text(int index) const {
  static const std::string kEmpty;
  return Contains(index) ? texts_[index] : kEmpty;
}

}  // namespace quilvane
