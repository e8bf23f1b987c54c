// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the statistics: what they count, and their file read and refused.

#include <gtest/gtest.h>

#include "game/statistics.h"

namespace quilvane {
namespace {

// Two solves of 300 and 201 seconds after three plays: best keeps the smaller time and total sums
// both, 300 + 201 = 501.
TEST(Statistics, CountsPlayedSolvedBestAndAveragePerLevel) {
  Statistics statistics;
  statistics.Played(Level::Hard);
  statistics.Played(Level::Hard);
  statistics.Played(Level::Hard);
  statistics.Solved(Level::Hard, 300);
  statistics.Solved(Level::Hard, 201);
  EXPECT_EQ(statistics.Of(Level::Hard), (LevelRecord{3, 2, 201, 501, 2, 2, false}));
  // The average rounds to the nearest second: 501 / 2 = 250.5 gives 251.
  EXPECT_EQ(statistics.AverageSeconds(Level::Hard), 251);
  EXPECT_EQ(statistics.Of(Level::Easy), LevelRecord{});
  // With no solve at a level, the average is an empty optional rather than zero.
  EXPECT_FALSE(statistics.AverageSeconds(Level::Easy));
}

// Solved without a prior Played still raises played to one, so solved never exceeds played.
TEST(Statistics, ASolvedPuzzleIsAlwaysCountedAsPlayed) {
  Statistics statistics;
  statistics.Solved(Level::Easy, 90);
  EXPECT_EQ(statistics.Of(Level::Easy), (LevelRecord{1, 1, 90, 90, 1, 1, false}));
}

TEST(Statistics, RoundTripsThroughItsFile) {
  Statistics statistics;
  for (Level level : kLevels) statistics.Played(level);
  statistics.Solved(Level::Expert, 3723);
  // Format 2 writes one line per level in kLevels order with seven numbers; the last is 1 for a
  // level that was played and not yet solved, and Expert's single solve of 3723 seconds is both
  // its best and its total.
  const std::string file = WriteStatistics(statistics);
  EXPECT_EQ(file,
            "# Quilvane statistics, format 2\n"
            "easy 1 0 0 0 0 0 1\nmedium 1 0 0 0 0 0 1\nhard 1 0 0 0 0 0 1\nexpert 1 1 3723 3723 1 1 0\n");
  const auto read = ReadStatistics(file);
  ASSERT_TRUE(std::holds_alternative<Statistics>(read));
  EXPECT_EQ(std::get<Statistics>(read), statistics);
}

// Files written before streaks were kept read as before, with no streaks.
TEST(Statistics, ReadsFormatOneBlankLinesAndMissingLevels) {
  // The reader skips blank lines, accepts a CRLF header and splits on runs of spaces or tabs; a
  // format-1 line carries only four numbers.
  const auto read = ReadStatistics("\n# Quilvane statistics, format 1\r\n\nhard  4 2 60\t130\n");
  ASSERT_TRUE(std::holds_alternative<Statistics>(read));
  // A format-1 record leaves the streak fields and the last field at their defaults.
  EXPECT_EQ(std::get<Statistics>(read).Of(Level::Hard), (LevelRecord{4, 2, 60, 130}));
  EXPECT_EQ(std::get<Statistics>(read).Of(Level::Easy), LevelRecord{});
}

struct StreakCase {
  const char* name;
  std::string games;  // one a letter: s solved alone, h ended with help, a abandoned for the next
  // Expected current streak, best streak and rounded solved share after the games run in order.
  std::int64_t streak;
  std::int64_t best;
  int percent;
};

void PrintTo(const StreakCase& c, std::ostream* out) { *out << c.name; }

class Streaks : public testing::TestWithParam<StreakCase> {};

// Each letter first plays a Medium game, so the played count equals the string length.
TEST_P(Streaks, CountSolvesInARow) {
  Statistics statistics;
  for (const char game : GetParam().games) {
    statistics.Played(Level::Medium);
    if (game == 's') statistics.Solved(Level::Medium, 100);
    if (game == 'h') statistics.EndedWithHelp(Level::Medium);
  }
  EXPECT_EQ(statistics.Of(Level::Medium).streak, GetParam().streak);
  EXPECT_EQ(statistics.Of(Level::Medium).bestStreak, GetParam().best);
  // The share rounds to the nearest whole percent: 3 of 4 gives 75, 2 of 3 gives 66.7 and so 67,
  // and 4 of 6 likewise gives 67.
  EXPECT_EQ(statistics.SolvedPercent(Level::Medium), GetParam().percent);
  EXPECT_EQ(statistics.Of(Level::Easy).streak, 0);
}

// In "ssa" the abandoned game is still the open one with no later game, so the streak stays at 2;
// in "ssas" the next play ends it, leaving 1.
INSTANTIATE_TEST_SUITE_P(Statistics, Streaks,
                         testing::Values(StreakCase{"ThreeInARow", "sss", 3, 3, 100},
                                         StreakCase{"HelpEndsIt", "sshs", 1, 2, 75},
                                         StreakCase{"LeavingOneEndsIt", "ssas", 1, 2, 75},
                                         StreakCase{"TheOpenOneDoesNotEndItYet", "ssa", 2, 2, 67},
                                         StreakCase{"BestKeptAfterAShorterOne", "sssahs", 1, 3, 67}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing played there is no share to give, so SolvedPercent returns nullopt.
TEST(Statistics, NoShareBeforeThePuzzleIsPlayed) { EXPECT_EQ(Statistics().SolvedPercent(Level::Hard), std::nullopt); }

struct DamagedCase {
  const char* name;
  std::string text;
  int line;
};

class DamagedStatistics : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStatistics, IsRefusedWithTheLine) {
  const auto read = ReadStatistics(GetParam().text);
  const auto* error = std::get_if<ReadError>(&read);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, GetParam().line);
  EXPECT_FALSE(error->message.empty());
}

const std::string kHeader = "# Quilvane statistics, format 1\n";
const std::string kHeader2 = "# Quilvane statistics, format 2\n";

// The last two damaged cases break ordering rules between counts: a streak of 3 above a best of 2,
// and a best streak of 3 above 2 solved.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStatistics,
    testing::Values(DamagedCase{"Empty", "", 0}, DamagedCase{"NoHeader", "easy 1 0 0 0\n", 1},
                    DamagedCase{"UnknownLevel", kHeader + "insane 1 0 0 0\n", 2},
                    DamagedCase{"LevelTwice", kHeader + "easy 1 0 0 0\neasy 1 0 0 0\n", 3},
                    DamagedCase{"TooFewCounts", kHeader + "easy 1 0 0\n", 2},
                    DamagedCase{"TooManyCounts", kHeader + "easy 1 0 0 0 0\n", 2},
                    DamagedCase{"NegativeCount", kHeader + "easy -1 0 0 0\n", 2},
                    DamagedCase{"HugeCount", kHeader + "easy 1234567890123 0 0 0\n", 2},
                    DamagedCase{"MoreSolvedThanPlayed", kHeader + "easy 1 2 5 9\n", 2},
                    DamagedCase{"FormatOneLineInFormatTwo", kHeader2 + "easy 1 0 0 0\n", 2},
                    DamagedCase{"FormatTwoLineInFormatOne", kHeader + "easy 1 0 0 0 0 0 0\n", 2},
                    DamagedCase{"OpenNeitherZeroNorOne", kHeader2 + "easy 1 0 0 0 0 0 2\n", 2},
                    DamagedCase{"StreakBeyondTheBest", kHeader2 + "easy 3 3 5 9 3 2 0\n", 2},
                    DamagedCase{"BestStreakBeyondTheSolved", kHeader2 + "easy 3 2 5 9 2 3 0\n", 2},
                    DamagedCase{"TooLarge", kHeader + std::string(70000, '\n'), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
