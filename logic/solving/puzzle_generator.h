// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// New puzzles at four levels, made and rated by qqwing.

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string_view>

#include "cells/digit_grid.h"

namespace quilvane {

// qqwing's four ratings, easiest first (SIMPLE, EASY, INTERMEDIATE, EXPERT):
// Easy needs only cells with one candidate left, Medium also a digit's one
// place in a row, column or box, Hard pairs and box-line eliminations, and
// Expert a guess.
enum class Level { Easy, Medium, Hard, Expert };

inline constexpr std::array<Level, 4> kLevels{Level::Easy, Level::Medium, Level::Hard,
                                              Level::Expert};

std::string_view LevelName(Level level);

// A new puzzle with exactly one solution, rated at `level`; nothing when
// `cancel` becomes true first. `cancel` is read between attempts, each a few
// milliseconds, so a cancel ends it promptly. Meant for one worker thread at a
// time: qqwing draws on the process-wide rand(), seeded here once.
std::optional<DigitGrid> GeneratePuzzle(Level level, const std::atomic<bool>& cancel);

// qqwing's rating of a puzzle; nothing unless it has exactly one solution and
// cells left to fill (a digit above 9 or a repeated given has no solution).
std::optional<Level> RatePuzzle(const DigitGrid& puzzle);

// The loop behind GeneratePuzzle: calls `attempt` until one yields a puzzle,
// reading `cancel` before and after each call; cancel wins over a puzzle
// found by the call during which it was set.
using PuzzleAttempt = std::function<std::optional<DigitGrid>()>;
std::optional<DigitGrid> RepeatAttempts(const PuzzleAttempt& attempt,
                                        const std::atomic<bool>& cancel);

}  // namespace quilvane
