// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How long GeneratePuzzle takes at each level: one repetition per puzzle,
// 50 puzzles a level unless --puzzles=N says otherwise. Google Benchmark
// prints each level's median and slowest ("max") in ms; the last lines set
// them against the goals: median under 60 ms, slowest under 500 ms.
//
// Every puzzle is rated again on a fresh qqwing board (one solution, the level
// asked for) outside the timing; a puzzle that fails makes the program exit 1.
// A missed goal is printed, not failed: the machine is shared.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solving/puzzle_generator.h"

namespace {

using quilvane::Level;

constexpr double kMedianGoalMs = 60;
constexpr double kSlowestGoalMs = 500;

std::map<Level, std::vector<double>> g_times_ms;
bool g_faulty_puzzle = false;

// One iteration per repetition, timed by hand so that Google Benchmark's
// figures and the goal table below come from the same clock readings.
void Generate(benchmark::State& state, Level level) {
  const std::atomic<bool> never{false};
  std::optional<quilvane::DigitGrid> puzzle;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    puzzle = quilvane::GeneratePuzzle(level, never);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    g_times_ms[level].push_back(took.count() * 1000);
  }
  if (!puzzle || quilvane::RatePuzzle(*puzzle) != level) {
    g_faulty_puzzle = true;
    state.SkipWithError("the puzzle is not unique or not at its level");
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Slowest(const std::vector<double>& values) {
  return *std::max_element(values.begin(), values.end());
}

// Takes --puzzles=N out of argv, so Google Benchmark sees only its own flags.
int TakePuzzleCount(int& argc, char** argv) {
  int count = 50;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--puzzles=", 10) == 0) {
      count = std::max(1, std::atoi(argv[i] + 10));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return count;
}

void PrintGoals() {
  std::printf("\nlevel    puzzles  median ms  slowest ms  goals (median < %.0f, slowest < %.0f)\n",
              kMedianGoalMs, kSlowestGoalMs);
  for (const auto& [level, times] : g_times_ms) {
    const double median = Median(times);
    const double slowest = Slowest(times);
    const bool met = median < kMedianGoalMs && slowest < kSlowestGoalMs;
    std::printf("%-8s %7zu  %9.1f  %10.1f  %s\n", std::string(quilvane::LevelName(level)).c_str(),
                times.size(), median, slowest, met ? "met" : "MISSED");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int puzzles = TakePuzzleCount(argc, argv);
  for (Level level : quilvane::kLevels) {
    benchmark::RegisterBenchmark(("generate/" + std::string(quilvane::LevelName(level))).c_str(),
                                 Generate, level)
        ->Iterations(1)
        ->Repetitions(puzzles)
        ->UseManualTime()
        ->ReportAggregatesOnly()
        ->ComputeStatistics("max", Slowest)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoals();
  return g_faulty_puzzle ? 1 : 0;
}
