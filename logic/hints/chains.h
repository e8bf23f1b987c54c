// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Chains of alternating inference: "if this is not so, that is; if that is,
// the next is not; ..." from one candidate (or group of them) to another, so
// that one of the two ends is true and whatever sees both is false.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// One digit, links between its cells only.
std::optional<EliminationStep> FindXChain(const CandidateGrid& grid);
// Cells with two candidates, linked cell to cell by a shared digit.
std::optional<EliminationStep> FindXYChain(const CandidateGrid& grid);
// Any candidates, and groups of a digit's places where a box meets a row or
// column, linked every way.
std::optional<EliminationStep> FindAic(const CandidateGrid& grid);

// For each, the shortest chain that rules something out; its pattern lists
// the chain's cells in the order it is read (a cell met twice in a row once).

}  // namespace quilvane
