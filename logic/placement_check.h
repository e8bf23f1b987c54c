#pragma once

#include "text_list.h"

namespace quilvane {

// True when no peer of the cell (its row, column and box) reads the same
// number as the cell's own entry in the list. Values come from the list only,
// never from the cells; entries past the list's end read 0, and a cell reading
// 0 clashes with every peer reading 0. index must lie in 0..80.
bool CheckCell(int index, const TextList& list);

}  // namespace quilvane
