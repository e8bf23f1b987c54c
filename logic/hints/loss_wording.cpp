// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Words for a step's eliminations, grouped by the digits the cells lose.

#include "hints/loss_wording.h"

#include <algorithm>
#include <map>

#include "hints/hint_wording.h"
#include "text/translation.h"

namespace quilvane {

std::string LossWords(const std::vector<Elimination>& cleared) {
  std::map<int, DigitMask> lostByCell;
  for (const Elimination& gone : cleared) lostByCell[gone.cell] |= DigitBit(gone.digit);
  // Cells that lose the same digits, in the order of their first cell.
  std::vector<std::pair<DigitMask, std::vector<int>>> groups;
  for (const auto& [cell, lost] : lostByCell) {
    const DigitMask digits = lost;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == digits; });
    if (group == groups.end()) {
      groups.push_back({digits, {cell}});
    } else {
      group->second.push_back(cell);
    }
  }
  std::string text;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const std::string loss =
        Fill(Tr("Hints", "%1 cannot be %2"), {CellSeries(groups[k].second), DigitList(groups[k].first, "or")});
    if (k == 0) {
      text = loss;
    } else if (k + 1 < groups.size()) {
      text += ", " + loss;
    } else {
      text = Fill(Tr("Hints", "%1, and %2"), {text, loss});
    }
  }
  return text;
}

}  // namespace quilvane
