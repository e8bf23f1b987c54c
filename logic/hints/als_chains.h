// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Almost locked sets joined into wings and chains. A set whose digit X is
// ruled out is locked: each of its other digits is in it. Two sets whose
// X places all see each other cannot both hold X (a restricted common).
//
// ALS-XY-Wing: sets A and C each share a restricted common with a set B,
// X with A and Y with C; if neither A nor C held a shared digit Z, A would
// hold X, B then Y, and C, short of Y and Z, too few digits. So A or C
// holds Z.
//
// ALS chain: an alternating inference chain whose links may also run
// through a set: "X is not in the set, so the set holds Z".
//
// Death blossom: a stem cell and, for each of its digits, a petal set whose
// places for that digit all see the stem. Whichever digit the stem takes,
// that petal loses it and is locked, so holds Z: a cell that sees every Z
// of the petals (or the stem, for a stem digit Z) cannot be Z.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Sets of two to four cells. The pattern is A's cells, B's, then C's; A and
// C are marked ColourA among the candidates, B ColourB.
std::optional<EliminationStep> FindAlsXyWing(const CandidateGrid& grid);

// The shortest chain of up to ten links; one through no set is an
// alternating inference chain, which comes before. The pattern lists the
// chain's cells in the order it is read; the sets' candidates are marked
// ColourA and ColourB by turns, and the links are those the chain reads.
std::optional<EliminationStep> FindAlsChain(const CandidateGrid& grid);

// Stems in index order; the pattern is the stem and its petals' cells, the
// petals marked ColourA and ColourB by turns among the candidates.
std::optional<EliminationStep> FindDeathBlossom(const CandidateGrid& grid);

}  // namespace quilvane
