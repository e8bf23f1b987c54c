// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The statistics' rules and their file.

#include "game/statistics.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "puzzle_text/text_lines.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// Two headers are accepted on reading: ReadStatistics takes the format number from whichever of
// these the first non-blank line matches exactly, after trimming.
constexpr std::string_view kHeader1 = "# Quilvane statistics, format 1";
constexpr std::string_view kHeader = "# Quilvane statistics, format 2";
constexpr std::size_t kMaxDigits = 12;
// Text longer than this is refused before any line is read.
constexpr std::size_t kMaxBytes = 64 * 1024;

// Every damage report carries the line's number, both in the error and in its translated sentence.
ReadError Damaged(int line, const std::string& why) {
  const std::string where = std::to_string(line);
  return ReadError{line, Fill(Tr("Reading", "Line %1: the statistics are damaged here: %2"), {where, why})};
}

// Both counts include the level word: format 1 has four counts after it, and format 2 adds the
// streak, the best streak and the open flag.
constexpr std::size_t kFieldsOfFormat1 = 5;
constexpr std::size_t kFieldsOfFormat2 = 8;

std::string LineForm(int format) {
  return format == 1 ? "\"LEVEL PLAYED SOLVED BEST TOTAL\""
                     : "\"LEVEL PLAYED SOLVED BEST TOTAL STREAK BESTSTREAK OPEN\"";
}

// The counts after the level: whole numbers, the last of format 2 a 0 or 1.
std::optional<std::string> ReadCounts(const std::vector<std::string_view>& fields, LevelRecord& record) {
  // Sized for format 2's seven counts. A format 1 line fills only the first four, so its streak
  // and best streak stay 0 and open stays false.
  std::array<std::int64_t, kFieldsOfFormat2 - 1> counts{};
  for (std::size_t k = 1; k < fields.size(); ++k) {
    const std::optional<std::int64_t> count = WholeNumber(fields[k], kMaxDigits);
    if (!count) return Tr("Reading", "counts are whole numbers of at most twelve digits");
    counts[k - 1] = *count;
  }
  // The record is filled before the checks below, but any reason returned makes ReadStatistics
  // give up the whole file.
  record = LevelRecord{counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6] == 1};
  if (record.solved > record.played) return Tr("Reading", "more puzzles solved than played");
  // A value such as 2 has already been read as "not open" above. It is still refused here, so only
  // 0 and 1 load.
  if (counts[6] > 1) return Tr("Reading", "the last count says whether a puzzle is open: 0 or 1");
  if (record.streak > record.bestStreak || record.bestStreak > record.solved) {
    return Tr("Reading", "a streak is longer than the best one, or than the puzzles solved");
  }
  return std::nullopt;
}

// One level's line into its record.
std::optional<ReadError> ReadLevelLine(const TextLine& line, int format,
                                       std::array<LevelRecord, kLevels.size()>& records,
                                       std::array<bool, kLevels.size()>& seen) {
  const std::vector<std::string_view> fields = FieldsOf(line.text, kFieldsOfFormat2 + 1);
  // The field count must match the header's format exactly, so format 2 lines under a format 1
  // header fail.
  if (fields.size() != (format == 1 ? kFieldsOfFormat1 : kFieldsOfFormat2)) {
    return Damaged(line.number, Fill(Tr("Reading", "a line reads %1"), {LineForm(format)}));
  }
  const std::optional<Level> level = LevelOfWord(fields[0]);
  if (!level) return Damaged(line.number, Tr("Reading", "the level is easy, medium, hard or expert"));
  const int at = static_cast<int>(*level);
  // A level may appear only once; a level that never appears keeps the record a fresh Statistics
  // gives it.
  if (seen[at]) return Damaged(line.number, Fill(Tr("Reading", "%1 appears twice"), {fields[0]}));
  seen[at] = true;
  if (std::optional<std::string> why = ReadCounts(fields, records[at])) return Damaged(line.number, *why);
  return std::nullopt;
}

}  // namespace

// A puzzle left open for a new one at its level ends the streak.
void Statistics::Played(Level level) {
  LevelRecord& record = records_[static_cast<int>(level)];
  // The previous puzzle at this level was never solved or ended, so the streak is broken.
  if (record.open) record.streak = 0;
  ++record.played;
  record.open = true;
}

void Statistics::Solved(Level level, std::int64_t seconds) {
  LevelRecord& record = records_[static_cast<int>(level)];
  seconds = std::max<std::int64_t>(seconds, 0);
  // A puzzle resumed from an older version's game was played before counting began.
  record.played = std::max(record.played, record.solved + 1);
  // The first solve sets the best time outright; later solves keep the smaller time.
  record.bestSeconds = record.solved == 0 ? seconds : std::min(record.bestSeconds, seconds);
  ++record.solved;
  record.totalSeconds += seconds;
  // The streak grows first, and the best streak follows it when the streak passes it.
  record.bestStreak = std::max(record.bestStreak, ++record.streak);
  record.open = false;
}

// Played is not changed and nothing is added to the solved count or the times; only the streak and
// the open puzzle end.
void Statistics::EndedWithHelp(Level level) {
  LevelRecord& record = records_[static_cast<int>(level)];
  record.streak = 0;
  record.open = false;
}

std::optional<int> Statistics::SolvedPercent(Level level) const {
  const LevelRecord& record = Of(level);
  if (record.played == 0) return std::nullopt;
  // Rounded to the nearest whole percent: 2 solved of 3 played gives (200 + 1) / 3 = 67.
  return static_cast<int>((record.solved * 100 + record.played / 2) / record.played);
}

std::optional<std::int64_t> Statistics::AverageSeconds(Level level) const {
  const LevelRecord& record = Of(level);
  if (record.solved == 0) return std::nullopt;
  // Rounded to the nearest second: 125 seconds over 2 solves gives (125 + 1) / 2 = 63.
  return (record.totalSeconds + record.solved / 2) / record.solved;
}

std::string LevelWord(Level level) {
  std::string word(LevelName(level));
  // Each byte goes through unsigned char, so std::tolower never receives a negative value.
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word;
}

// The match is exact against the lowercase words, so "Easy" is not found.
std::optional<Level> LevelOfWord(std::string_view word) {
  for (Level level : kLevels) {
    if (LevelWord(level) == word) return level;
  }
  return std::nullopt;
}

std::string WriteStatistics(const Statistics& statistics) {
  // Writing always uses format 2, so a format 1 file is saved back in the newer form.
  std::string text = std::string(kHeader) + "\n";
  for (Level level : kLevels) {
    const LevelRecord& r = statistics.Of(level);
    text += LevelWord(level) + " " + std::to_string(r.played) + " " + std::to_string(r.solved) + " " +
            std::to_string(r.bestSeconds) + " " + std::to_string(r.totalSeconds) + " " + std::to_string(r.streak) +
            " " + std::to_string(r.bestStreak) + (r.open ? " 1" : " 0") + "\n";
  }
  return text;
}

std::variant<Statistics, ReadError> ReadStatistics(std::string_view text) {
  if (text.size() > kMaxBytes) return ReadError{0, Tr("Reading", "The statistics file is larger than 64 KB")};
  LineCursor lines(text);
  TextLine line;
  int format = 0;  // none until the header is read
  Statistics statistics;
  std::array<bool, kLevels.size()> seen{};
  while (lines.Next(line)) {
    const std::string_view trimmed = Trimmed(line.text);
    // Blank lines are skipped anywhere, even before the header.
    if (trimmed.empty()) continue;
    if (format == 0) {
      format = trimmed == kHeader ? 2 : trimmed == kHeader1 ? 1 : 0;
      if (format == 0) {
        return Damaged(line.number, Fill(Tr("Reading", "the first line should read \"%1\""), {kHeader}));
      }
      continue;
    }
    if (auto error = ReadLevelLine(line, format, statistics.records_, seen)) return *error;
  }
  // Text holding only blank lines never sets a format and counts as empty.
  if (format == 0) return ReadError{0, Tr("Reading", "The statistics file is empty")};
  return statistics;
}

}  // namespace quilvane
