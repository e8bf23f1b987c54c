// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The statistics' rules and their file.

#include "game/statistics.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "puzzle_text/text_lines.h"

namespace quilvane {
namespace {

constexpr std::string_view kHeader = "# Quilvane statistics, format 1";
constexpr std::size_t kMaxDigits = 12;
constexpr std::size_t kMaxBytes = 64 * 1024;

ReadError Damaged(int line, const std::string& why) {
  return ReadError{line, "Line " + std::to_string(line) + ": the statistics are damaged here: " + why};
}

// "LEVEL PLAYED SOLVED BEST TOTAL" into its record.
std::optional<ReadError> ReadLevelLine(const TextLine& line, std::array<LevelRecord, kLevels.size()>& records,
                                       std::array<bool, kLevels.size()>& seen) {
  const std::vector<std::string_view> fields = FieldsOf(line.text, 6);
  if (fields.size() != 5) return Damaged(line.number, "a line reads \"LEVEL PLAYED SOLVED BEST TOTAL\"");
  const std::optional<Level> level = LevelOfWord(fields[0]);
  if (!level) return Damaged(line.number, "the level is easy, medium, hard or expert");
  const int at = static_cast<int>(*level);
  if (seen[at]) return Damaged(line.number, std::string(fields[0]) + " appears twice");
  seen[at] = true;
  std::array<std::int64_t, 4> counts{};
  for (int k = 0; k < 4; ++k) {
    const std::optional<std::int64_t> count = WholeNumber(fields[k + 1], kMaxDigits);
    if (!count) return Damaged(line.number, "counts are whole numbers of at most twelve digits");
    counts[k] = *count;
  }
  if (counts[1] > counts[0]) return Damaged(line.number, "more puzzles solved than played");
  records[at] = LevelRecord{counts[0], counts[1], counts[2], counts[3]};
  return std::nullopt;
}

}  // namespace

void Statistics::Played(Level level) { ++records_[static_cast<int>(level)].played; }

void Statistics::Solved(Level level, std::int64_t seconds) {
  LevelRecord& record = records_[static_cast<int>(level)];
  seconds = std::max<std::int64_t>(seconds, 0);
  // A puzzle resumed from an older version's game was played before counting began.
  record.played = std::max(record.played, record.solved + 1);
  record.bestSeconds = record.solved == 0 ? seconds : std::min(record.bestSeconds, seconds);
  ++record.solved;
  record.totalSeconds += seconds;
}

std::optional<std::int64_t> Statistics::AverageSeconds(Level level) const {
  const LevelRecord& record = Of(level);
  if (record.solved == 0) return std::nullopt;
  return (record.totalSeconds + record.solved / 2) / record.solved;
}

std::string LevelWord(Level level) {
  std::string word(LevelName(level));
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word;
}

std::optional<Level> LevelOfWord(std::string_view word) {
  for (Level level : kLevels) {
    if (LevelWord(level) == word) return level;
  }
  return std::nullopt;
}

std::string WriteStatistics(const Statistics& statistics) {
  std::string text = std::string(kHeader) + "\n";
  for (Level level : kLevels) {
    const LevelRecord& r = statistics.Of(level);
    text += LevelWord(level) + " " + std::to_string(r.played) + " " + std::to_string(r.solved) + " " +
            std::to_string(r.bestSeconds) + " " + std::to_string(r.totalSeconds) + "\n";
  }
  return text;
}

std::variant<Statistics, ReadError> ReadStatistics(std::string_view text) {
  if (text.size() > kMaxBytes) return ReadError{0, "The statistics file is larger than 64 KB"};
  LineCursor lines(text);
  TextLine line;
  bool header = false;
  Statistics statistics;
  std::array<bool, kLevels.size()> seen{};
  while (lines.Next(line)) {
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (!header) {
      if (trimmed != kHeader) return Damaged(line.number, "the first line should read \"" + std::string(kHeader) + "\"");
      header = true;
      continue;
    }
    if (auto error = ReadLevelLine(line, statistics.records_, seen)) return *error;
  }
  if (!header) return ReadError{0, "The statistics file is empty"};
  return statistics;
}

}  // namespace quilvane
