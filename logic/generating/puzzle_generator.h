// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// New puzzles at a level of the hints' rating, and puzzles to practise one
// technique on: made with qqwing, or dug out of a full grid, and kept only
// when the hints rate them as asked.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "cells/digit_grid.h"
#include "hints/technique.h"

namespace quilvane {

// A new puzzle with exactly one solution that the hints rate at `level`
// (RateByHints); nothing when `cancel` becomes true first. `cancel` is read
// between attempts, each a few milliseconds, so a cancel ends it promptly.
// Meant for one worker thread at a time: qqwing draws on the process-wide
// rand(), seeded here once.
std::optional<DigitGrid> GeneratePuzzle(Level level, const std::atomic<bool>& cancel);

// The hints' level of a puzzle; nothing unless it has exactly one solution,
// cells left to fill, and the hints can solve it (a digit above 9 or a
// repeated given has no solution).
std::optional<Level> RatePuzzle(const DigitGrid& puzzle);

// The techniques a puzzle can be made for, in the order of search: pairs
// and triples, the fish, the wings, colouring, unique rectangles, chains
// and almost locked sets.
std::vector<Technique> PractisableTechniques();

// A new puzzle with exactly one solution whose hardest step, as the hints
// rate it, is `technique`; nothing when `cancel` becomes true first, which
// is read between and within attempts. Any technique is taken, but one
// outside PractisableTechniques() may take minutes.
std::optional<DigitGrid> GeneratePractice(Technique technique, const std::atomic<bool>& cancel);

// The loop behind GeneratePuzzle: calls `attempt` until one yields a puzzle,
// reading `cancel` before and after each call; cancel wins over a puzzle
// found by the call during which it was set.
using PuzzleAttempt = std::function<std::optional<DigitGrid>()>;
std::optional<DigitGrid> RepeatAttempts(const PuzzleAttempt& attempt, const std::atomic<bool>& cancel);

}  // namespace quilvane
