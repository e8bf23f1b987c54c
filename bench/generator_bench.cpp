// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How long a new puzzle takes at each level and for each technique that can
// be practised, and whether the hints' rating, worked out again on each
// puzzle outside the timing, agrees. Prints
//   level <L>: rated <L> n/N, median T ms, slowest S ms
//   practice <technique>: rated n/N, median T ms, slowest S ms
// and the goals: n = N everywhere, median under 1 s a level and 3 s a
// technique. A puzzle rated otherwise makes the program exit 1; a missed
// time is printed, not failed: the machine is shared. Times are the
// generating thread's processor time, so other programs do not swell them.
//
// Options: --puzzles=N a level (default 50), --practice=N a technique
// (default 20), --techniques=none to skip the practice, --shares=N to print
// instead how qqwing's puzzles spread over the levels for each symmetry.

#include <qqwing.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "generating/puzzle_generator.h"
#include "hints/rating.h"

namespace {

using quilvane::DigitGrid;
using quilvane::Level;
using quilvane::Technique;

constexpr double kLevelGoalMs = 1000;
constexpr double kPracticeGoalMs = 3000;

double ThreadMs() {
  timespec reading{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
  return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
}

std::string Option(int argc, char** argv, const std::string& name, const std::string& fallback) {
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg.rfind("--" + name + "=", 0) == 0) return arg.substr(name.size() + 3);
  }
  return fallback;
}

struct Run {
  int rated = 0;  // puzzles the rating puts where they were asked for
  std::vector<double> ms;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Makes `count` puzzles with `make`, each judged by `rightlyRated`.
template <typename Make, typename Judge>
Run Measure(int count, Make make, Judge rightlyRated) {
  Run run;
  for (int k = 0; k < count; ++k) {
    const double start = ThreadMs();
    const std::optional<DigitGrid> puzzle = make();
    run.ms.push_back(ThreadMs() - start);
    run.rated += puzzle && rightlyRated(*puzzle);
  }
  return run;
}

bool Report(const std::string& what, const Run& run, int count, double goalMs) {
  const double median = Median(run.ms);
  const double slowest = *std::max_element(run.ms.begin(), run.ms.end());
  std::printf("%s %d/%d, median %.0f ms, slowest %.0f ms%s\n", what.c_str(), run.rated, count, median, slowest,
              median < goalMs ? "" : "  (median goal MISSED)");
  std::fflush(stdout);
  return run.rated == count;
}

bool RunLevels(int count) {
  const std::atomic<bool> never{false};
  bool right = true;
  for (const Level level : quilvane::kLevels) {
    const Run run = Measure(
        count, [&] { return quilvane::GeneratePuzzle(level, never); },
        [&](const DigitGrid& puzzle) {
          const std::optional<quilvane::PuzzleRating> rating = quilvane::RateByHints(puzzle);
          return rating && !rating->beyondHints && rating->level == level;
        });
    const std::string name(quilvane::LevelName(level));
    right = Report("level " + name + ": rated " + name, run, count, kLevelGoalMs) && right;
  }
  return right;
}

bool RunPractice(int count) {
  const std::atomic<bool> never{false};
  bool right = true;
  for (const Technique technique : quilvane::PractisableTechniques()) {
    const Run run = Measure(
        count, [&] { return quilvane::GeneratePractice(technique, never); },
        [&](const DigitGrid& puzzle) {
          const std::optional<quilvane::PuzzleRating> rating = quilvane::RateByHints(puzzle);
          return rating && !rating->beyondHints && rating->hardest == technique;
        });
    right = Report("practice " + quilvane::TechniqueName(technique) + ": rated", run, count, kPracticeGoalMs) && right;
  }
  return right;
}

// How qqwing's puzzles spread over the levels, for each symmetry: what
// the generator's choice of symmetry rests on.
void PrintShares(int count) {
  using qqwing::SudokuBoard;
  const std::pair<const char*, SudokuBoard::Symmetry> symmetries[] = {
      {"none", SudokuBoard::NONE}, {"quarter turn", SudokuBoard::ROTATE90}, {"half turn", SudokuBoard::ROTATE180},
      {"mirror", SudokuBoard::MIRROR}, {"flip", SudokuBoard::FLIP}};
  for (const auto& [name, symmetry] : symmetries) {
    std::array<int, 5> levels{};  // the four, then beyond the hints
    for (int k = 0; k < count; ++k) {
      SudokuBoard board;
      board.generatePuzzleSymmetry(symmetry);
      DigitGrid puzzle{};
      for (int cell = 0; cell < quilvane::kCellCount; ++cell) puzzle[cell] = static_cast<std::uint8_t>(board.getPuzzle()[cell]);
      const std::optional<quilvane::PuzzleRating> rating = quilvane::RateByHints(puzzle);
      if (rating) ++levels[rating->beyondHints ? 4 : static_cast<int>(rating->level)];
    }
    std::printf("shares %s: Easy %d, Medium %d, Hard %d, Expert %d, beyond the hints %d of %d\n", name, levels[0],
                levels[1], levels[2], levels[3], levels[4], count);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const int shares = std::atoi(Option(argc, argv, "shares", "0").c_str()); shares > 0) {
    std::srand(20261214);
    PrintShares(shares);
    return 0;
  }
  const int puzzles = std::max(1, std::atoi(Option(argc, argv, "puzzles", "50").c_str()));
  const int practice = std::max(1, std::atoi(Option(argc, argv, "practice", "20").c_str()));
  bool right = RunLevels(puzzles);
  if (Option(argc, argv, "techniques", "all") != "none") right = RunPractice(practice) && right;
  std::printf("goals: every puzzle rated as asked; median under %.0f ms a level, %.0f ms a technique\n",
              kLevelGoalMs, kPracticeGoalMs);
  if (!right) std::fprintf(stderr, "a puzzle was not rated as asked\n");
  return right ? 0 : 1;
}
