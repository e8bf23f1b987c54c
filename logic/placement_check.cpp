/*
 * Checks a cell's list entry against those of its row, column and box peers, entries past the
 * list's end reading 0.
 */
#include "placement_check.h"

namespace quilvane {

bool CheckCellInShortList(int index, const TextList& list) {
  const std::int16_t* values = list.Values();
  const int count = list.Count();
  auto read = [&](int k) -> std::int16_t { return k < count ? values[k] : 0; };
  const std::int16_t own = read(index);
  for (int peer : PeersOf(index)) {
    if (read(peer) == own) return false;
  }
  return true;
}

}  // namespace quilvane
