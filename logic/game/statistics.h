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
#include "generating/puzzle_generator.h"

namespace quilvane {

struct LevelRecord {
  std::int64_t played = 0;        // new puzzles taken at this level
  std::int64_t solved = 0;        // of those, solved by the player alone
  std::int64_t bestSeconds = 0;   // meaningful once solved > 0
  std::int64_t totalSeconds = 0;  // of the solved ones, for the average
  std::int64_t streak = 0;        // puzzles solved alone one after another, up to the latest
  std::int64_t bestStreak = 0;
  bool open = false;              // the latest puzzle taken has not ended yet
  bool operator==(const LevelRecord&) const = default;
};

// What the statistics count. Only puzzles the program made have a level;
// only those solved without help count as solved. A streak ends with a
// puzzle that ends with help, or is left for another at its level.
class Statistics {
 public:
  // A new puzzle at this level was taken.
  void Played(Level level);
  // The player solved it alone, in this many seconds.
  void Solved(Level level, std::int64_t seconds);
  // It ended with help: solved after a hint told a digit, or by the computer.
  void EndedWithHelp(Level level);

  const LevelRecord& Of(Level level) const { return records_[static_cast<int>(level)]; }
  // The average time of the solved puzzles, rounded; nothing before the first.
  std::optional<std::int64_t> AverageSeconds(Level level) const;
  // The share of the puzzles played that were solved alone, in whole
  // percent; nothing before the first is played.
  std::optional<int> SolvedPercent(Level level) const;

  bool operator==(const Statistics&) const = default;

 private:
  friend std::variant<Statistics, ReadError> ReadStatistics(std::string_view text);
  std::array<LevelRecord, kLevels.size()> records_{};
};

// The statistics file: a header line, then one line per level,
//
//   # Quilvane statistics, format 2
//   easy 12 9 184 2301 3 5 1
//
// (level, played, solved, best seconds, total seconds, streak, best streak,
// and 1 when the latest puzzle is still open, else 0), each level at most
// once, the counts whole numbers of at most twelve digits, solved not above
// played, a streak not above the best nor the best above solved. Format 1
// has the first five fields alone and reads with no streaks. Blank lines are
// ignored; anything else is refused with its line.
std::string WriteStatistics(const Statistics& statistics);
std::variant<Statistics, ReadError> ReadStatistics(std::string_view text);

// "easy", "medium", ...: how files name a level; nothing for another word.
std::string LevelWord(Level level);
std::optional<Level> LevelOfWord(std::string_view word);

}  // namespace quilvane
