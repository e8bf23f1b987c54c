/*
 * Keeps each entry's text and its numeric reading in two vectors under the same index; every write
 * updates both, so a reading never lags its text.
 */
#include "text_list.h"

#include <charconv>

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
  AssignText(texts_[index], text);
  values_[index] = ReadNumber(text);
}

// Does no bounds check of its own; it is reached only through ReplaceWithNumber after Contains.
// Eight bytes fit "-32768".
void TextList::ReplaceWithLongNumber(int index, std::int16_t value) {
  char digits[8];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AssignText(texts_[index], std::string_view(digits, static_cast<std::size_t>(end - digits)));
  values_[index] = value;
}

// A function-local static, so the reference that Text returns for an index outside the list stays
// valid.
const std::string& TextList::EmptyText() {
  static const std::string kEmpty;
  return kEmpty;
}

}  // namespace quilvane
