// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The player's statistics per level: puzzles played and solved, best and average times.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "puzzle_text/read_error.h"
#include "solving/puzzle_generator.h"

namespace quilvane {

struct LevelRecord {
  std::int64_t played = 0;        // new puzzles taken at this level
  std::int64_t solved = 0;        // of those, solved by the player alone
  std::int64_t bestSeconds = 0;   // meaningful once solved > 0
  std::int64_t totalSeconds = 0;  // of the solved ones, for the average
  bool operator==(const LevelRecord&) const = default;
};

// What the statistics count. Only puzzles the program made have a level;
// only those solved without the computer's help count as solved.
class Statistics {
 public:
  // A new puzzle at this level was taken.
  void Played(Level level);
  // The player solved it alone, in this many seconds.
  void Solved(Level level, std::int64_t seconds);

  const LevelRecord& Of(Level level) const { return records_[static_cast<int>(level)]; }
  // The average time of the solved puzzles, rounded; nothing before the first.
  std::optional<std::int64_t> AverageSeconds(Level level) const;

  bool operator==(const Statistics&) const = default;

 private:
  friend std::variant<Statistics, ReadError> ReadStatistics(std::string_view text);
  std::array<LevelRecord, kLevels.size()> records_{};
};

// The statistics file: a header line, then one line per level,
//
//   # Quilvane statistics, format 1
//   easy 12 9 184 2301
//
// (level, played, solved, best seconds, total seconds), each level at most
// once, the counts whole numbers of at most twelve digits, solved not above
// played. Blank lines are ignored; anything else is refused with its line.
std::string WriteStatistics(const Statistics& statistics);
std::variant<Statistics, ReadError> ReadStatistics(std::string_view text);

// "easy", "medium", ...: how files name a level; nothing for another word.
std::string LevelWord(Level level);
std::optional<Level> LevelOfWord(std::string_view word);

}  // namespace quilvane
