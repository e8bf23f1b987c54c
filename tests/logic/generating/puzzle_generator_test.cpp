// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of new puzzles: one solution, distinct givens, the level asked for
// (by the hints' rating) or the technique to practise, cancel.

#include "generating/puzzle_generator.h"

#include <gtest/gtest.h>
#include <qqwing.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <bit>
#include <chrono>
#include <future>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hints/rating.h"
#include "puzzles.h"

namespace quilvane {

void PrintTo(Level level, std::ostream* out) { *out << LevelName(level); }

namespace {

// '.' is empty, '1'..'9' a digit; ':' (the character after '9') stands for 10.
DigitGrid DigitsFrom(const std::string& givens) {
  DigitGrid grid{};
  for (int index = 0; index < kCellCount; ++index) {
    if (givens[index] != '.') grid[index] = static_cast<std::uint8_t>(givens[index] - '0');
  }
  return grid;
}

bool GivensRepeat(const DigitGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (int peer : PeersOf(cell)) {
      if (grid[cell] != 0 && grid[peer] == grid[cell]) return true;
    }
  }
  return false;
}

unsigned CandidatesOf(const DigitGrid& grid, int cell) {
  unsigned candidates = 0x3FE;  // bits 1..9
  for (int peer : PeersOf(cell)) candidates &= ~(1u << grid[peer]);
  return candidates;
}

// A count of solutions that shares nothing with qqwing, stopping at `limit`:
// backtracking on the cell with the fewest candidates. Givens must not repeat.
int CountSolutions(DigitGrid& grid, int limit) {
  int best = -1;
  unsigned best_candidates = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid[cell] != 0) continue;
    const unsigned candidates = CandidatesOf(grid, cell);
    if (best < 0 || std::popcount(candidates) < std::popcount(best_candidates)) {
      best = cell;
      best_candidates = candidates;
    }
  }
  if (best < 0) return 1;
  int found = 0;
  for (int digit = 1; digit <= 9 && found < limit; ++digit) {
    if (!(best_candidates & (1u << digit))) continue;
    grid[best] = static_cast<std::uint8_t>(digit);
    found += CountSolutions(grid, limit - found);
  }
  grid[best] = 0;
  return found;
}

int CountUpToTwo(DigitGrid grid) { return CountSolutions(grid, 2); }

// How many solutions qqwing itself finds on a board of its own: 0, 1, or 2
// for "two or more"; -1 when it refuses the givens.
int QqwingSolutions(const DigitGrid& puzzle) {
  std::vector<int> cells(puzzle.begin(), puzzle.end());
  qqwing::SudokuBoard board;
  if (!board.setPuzzle(cells.data())) return -1;
  return board.countSolutionsLimited();
}

// The hints' rating, when they can solve the puzzle.
std::optional<Level> HintsLevel(const DigitGrid& puzzle) {
  const std::optional<PuzzleRating> rating = RateByHints(puzzle);
  if (!rating || rating->beyondHints) return std::nullopt;
  return rating->level;
}

class GeneratedPuzzle : public testing::TestWithParam<Level> {};

TEST_P(GeneratedPuzzle, HasOneSolutionDistinctGivensAndItsLevel) {
  const std::atomic<bool> never{false};
  std::set<DigitGrid> seen;
  for (int call = 0; call < 3; ++call) {
    const std::optional<DigitGrid> puzzle = GeneratePuzzle(GetParam(), never);
    ASSERT_TRUE(puzzle.has_value());
    for (std::uint8_t digit : *puzzle) ASSERT_LE(digit, 9);
    EXPECT_FALSE(GivensRepeat(*puzzle));
    EXPECT_EQ(CountUpToTwo(*puzzle), 1);
    EXPECT_EQ(QqwingSolutions(*puzzle), 1);
    EXPECT_EQ(HintsLevel(*puzzle), GetParam());
    EXPECT_EQ(RatePuzzle(*puzzle), GetParam());
    seen.insert(*puzzle);
  }
  EXPECT_EQ(seen.size(), 3u) << "calls repeat a puzzle: rand() reseeded the same way?";
}

TEST_P(GeneratedPuzzle, CancelSetBeforeGivesNothing) {
  const std::atomic<bool> cancel{true};
  EXPECT_FALSE(GeneratePuzzle(GetParam(), cancel).has_value());
}

// The worker makes puzzles back to back until one call gives nothing; the
// cancel lands while it is generating. Bounded, so a generator that ignores
// the cancel fails the test instead of hanging it.
TEST_P(GeneratedPuzzle, CancelDuringGenerationGivesNothing) {
  std::atomic<bool> cancel{false};
  std::atomic<int> made{0};
  auto worker = std::async(std::launch::async, [&] {
    std::optional<DigitGrid> last;
    for (int call = 0; call < 200 && (last = GeneratePuzzle(GetParam(), cancel)); ++call) ++made;
    return last;
  });
  while (made.load() == 0 && worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    std::this_thread::yield();
  }
  cancel = true;
  EXPECT_FALSE(worker.get().has_value());
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedPuzzle, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(LevelName(info.param)); });

// An attempt that finds a puzzle on call `found_on` and sets the cancel during
// call `cancel_on` (0: before the first call; -1: never).
struct AttemptCase {
  const char* name;
  int cancel_on;
  int found_on;
  bool expect_puzzle;
  int expect_calls;
};

void PrintTo(const AttemptCase& attempt, std::ostream* out) { *out << attempt.name; }

class RepeatAttemptsCase : public testing::TestWithParam<AttemptCase> {};

TEST_P(RepeatAttemptsCase, StopsAtThePuzzleOrTheCancel) {
  const AttemptCase& c = GetParam();
  std::atomic<bool> cancel{c.cancel_on == 0};
  int calls = 0;
  const std::optional<DigitGrid> result = RepeatAttempts(
      [&]() -> std::optional<DigitGrid> {
        ++calls;
        if (calls == c.cancel_on) cancel = true;
        if (calls != c.found_on) return std::nullopt;
        DigitGrid marked{};
        marked[0] = static_cast<std::uint8_t>(calls);
        return marked;
      },
      cancel);
  EXPECT_EQ(calls, c.expect_calls);
  ASSERT_EQ(result.has_value(), c.expect_puzzle);
  if (result) {
    EXPECT_EQ((*result)[0], c.found_on);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatAttemptsCase,
    testing::Values(AttemptCase{"found_on_the_third_call", -1, 3, true, 3},
                    AttemptCase{"cancel_before_the_first_call", 0, 1, false, 0},
                    AttemptCase{"cancel_during_the_second_call_ends_there", 2, 5, false, 2},
                    AttemptCase{"cancel_wins_over_a_puzzle_found_with_it", 3, 3, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
  std::string name;
  std::string givens;
  std::optional<Level> level;
};

void PrintTo(const RateCase& rate, std::ostream* out) { *out << rate.name; }

// Expected levels, by the hints: the two newspaper puzzles and the one made
// against brute force fall to singles; the famous hard ones are beyond the
// hints, so they get no level. Not one table puzzle rates Medium, Hard or
// Expert, hence the three below.
std::vector<RateCase> RateCases() {
  const std::vector<std::pair<std::string, std::optional<Level>>> table_levels{
      {"empty_grid", std::nullopt},
      {"euler96_grid01", Level::Easy},
      {"wikipedia_example", Level::Easy},
      {"ai_escargot", std::nullopt},
      {"platinum_blonde", std::nullopt},
      {"anti_brute_force", Level::Easy},
      {"unsolvable_first_cell", std::nullopt},
      {"unsolvable_wikipedia_plus1", std::nullopt},
      {"multi_murty_two_solutions", std::nullopt}};
  std::vector<RateCase> cases;
  for (const auto& [name, level] : table_levels) cases.push_back({name, PuzzleNamed(name).givens, level});
  // Both in the last cell, after euler96_grid01's last given: left to qqwing,
  // either would rate Easy.
  std::string repeat = PuzzleNamed("euler96_grid01").givens;
  repeat[80] = '3';  // a second 3 in the bottom row
  std::string above_nine = PuzzleNamed("euler96_grid01").givens;
  above_nine[80] = ':';  // 10
  const std::string full = PuzzleNamed("wikipedia_example").result;
  std::string one_left = full;
  one_left[40] = '.';
  // Made by qqwing 1.3.4; its two naked pairs are what make it Medium.
  cases.push_back({"qqwing_naked_pairs",
                   ".8....4....5.3....76.......2..31...4...6...52.5.....7..4......1....78..5876......",
                   Level::Medium});
  // top1465 lines 339 and 65, as in the rating's own tests: an X-Wing, and
  // a chain.
  cases.push_back({"top1465_line339", "2..6.34..17.....9............64....59...................53..6...8..7..1.....1....",
                   Level::Hard});
  cases.push_back({"top1465_line65", "..3...67.5.....3...4.......6..3......8......4...7....12......5.....98.......41...",
                   Level::Expert});
  cases.push_back({"repeat_after_the_last_given", repeat, std::nullopt});
  cases.push_back({"digit_above_nine", above_nine, std::nullopt});
  cases.push_back({"full_grid", full, std::nullopt});
  cases.push_back({"one_cell_left", one_left, Level::Easy});
  return cases;
}

class RatePuzzleCase : public testing::TestWithParam<RateCase> {};

// A level only for one solution; with one solution and none, the puzzle is
// beyond the hints.
TEST_P(RatePuzzleCase, LevelOnlyForOneSolution) {
  const DigitGrid puzzle = DigitsFrom(GetParam().givens);
  EXPECT_EQ(RatePuzzle(puzzle), GetParam().level);
  const bool valid_and_open =
      !GivensRepeat(puzzle) && *std::max_element(puzzle.begin(), puzzle.end()) <= 9 &&
      std::count(puzzle.begin(), puzzle.end(), 0) > 0;
  if (!valid_and_open) return;
  if (GetParam().level) {
    EXPECT_EQ(CountUpToTwo(puzzle), 1);
  } else if (CountUpToTwo(puzzle) == 1) {
    EXPECT_TRUE(RateByHints(puzzle)->beyondHints);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RatePuzzleCase, testing::ValuesIn(RateCases()),
                         [](const auto& info) { return info.param.name; });

// The techniques a player can practise: in the order of search, past
// singles, and among them those the menu's examples name.
TEST(PractisableTechniques, InOrderAndHoldTheCommonOnes) {
  const std::vector<Technique> techniques = PractisableTechniques();
  EXPECT_TRUE(std::ranges::is_sorted(techniques));
  EXPECT_EQ(std::ranges::adjacent_find(techniques), techniques.end());
  for (const Technique named : {Technique::XWing, Technique::Swordfish, Technique::XYWing, Technique::SimpleColouring,
                                Technique::UniqueRectangle, Technique::XChain, Technique::Aic}) {
    EXPECT_NE(std::ranges::find(techniques, named), techniques.end()) << TechniqueName(named);
  }
}

class PracticePuzzle : public testing::TestWithParam<Technique> {};

// One solution, by a counter and by qqwing, and the technique is the
// hardest step the hints' rating takes.
TEST_P(PracticePuzzle, HasOneSolutionAndNeedsTheTechniqueLast) {
  const std::atomic<bool> never{false};
  const std::optional<DigitGrid> puzzle = GeneratePractice(GetParam(), never);
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_FALSE(GivensRepeat(*puzzle));
  EXPECT_EQ(CountUpToTwo(*puzzle), 1);
  EXPECT_EQ(QqwingSolutions(*puzzle), 1);
  const std::optional<PuzzleRating> rating = RateByHints(*puzzle);
  ASSERT_TRUE(rating.has_value());
  EXPECT_FALSE(rating->beyondHints);
  EXPECT_EQ(rating->hardest, GetParam());
  EXPECT_EQ(rating->level, LevelOf(GetParam()));
}

TEST_P(PracticePuzzle, CancelSetBeforeGivesNothing) {
  const std::atomic<bool> cancel{true};
  EXPECT_FALSE(GeneratePractice(GetParam(), cancel).has_value());
}

// The examples the menu names, one of each level past Easy; the bench
// (generator_bench_smoke) makes one puzzle of every practisable technique.
INSTANTIATE_TEST_SUITE_P(Techniques, PracticePuzzle,
                         testing::Values(Technique::NakedPair, Technique::XWing, Technique::XYWing,
                                         Technique::SimpleColouring, Technique::UniqueRectangle, Technique::XChain),
                         [](const auto& info) {
                           std::string name = TechniqueName(info.param);
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

// A cancel that lands while a practice puzzle is being dug ends it with
// nothing. The technique is one no digging reaches quickly, so the cancel
// comes first; bounded, so a generator that ignores it fails the test.
TEST(PracticePuzzle, CancelDuringDiggingGivesNothing) {
  std::atomic<bool> cancel{false};
  auto worker = std::async(std::launch::async, [&] { return GeneratePractice(Technique::ForcingChain, cancel); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  cancel = true;
  ASSERT_EQ(worker.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_FALSE(worker.get().has_value());
}

}  // namespace
}  // namespace quilvane
