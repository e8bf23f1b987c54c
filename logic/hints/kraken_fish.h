// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Kraken fish: an X-Wing or Swordfish with fins anywhere, each fin tied by
// a chain to what it rules out. Either no fin holds the digit and the fish
// works, or a fin does and its chain works:
// - a cell of a cover line outside the base lines loses the digit when every
//   fin's chain rules it out there too;
// - in one cover line the digit is on a base line unless a fin holds it, so
//   whatever a chain from each of those candidates rules out goes.
// The chains are those of the ALS chains' graph (chain_graph.h).

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Sizes 2 and 3, up to three fins; digits 1..9, rows as the base first.
// The pattern is the fish's cells, its fins, then each chain's cells; the
// fins are marked as such among the candidates, and the links are each
// chain's in turn.
std::optional<EliminationStep> FindKrakenFish(const CandidateGrid& grid);

}  // namespace quilvane
