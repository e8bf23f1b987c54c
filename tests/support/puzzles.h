// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The table of named puzzles with their solutions and search step counts.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace quilvane {

// One row of the public puzzle table: the givens ('.' for empty), the number
// of steps the search takes, and its first solution ("NONE" when it has none).
struct Puzzle {
  std::string name;
  std::string givens;
  std::int64_t steps = 0;
  std::string result;
};

inline void PrintTo(const Puzzle& puzzle, std::ostream* out) { *out << puzzle.name; }

std::vector<Puzzle> LoadPuzzles();
// One of the public sets in ../shared/puzzle-sets by file name ("top95.txt"):
// its puzzles, the last 81 characters of each line that has them, so lines
// led by a name read too; '.' or '0' for an empty cell. Throws when the file
// cannot be read.
std::vector<std::string> LoadPuzzleSet(const std::string& file);
Puzzle PuzzleNamed(const std::string& name);

}  // namespace quilvane
