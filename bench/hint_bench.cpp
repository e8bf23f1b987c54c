// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How far hints alone carry a player through whole puzzle sets, and how long
// each hint and each rating takes. For every puzzle it asks FindHint, fills
// in the placement as an entry and asks again, until the grid is complete;
// a hint that has to reveal the solution's digit counts as a reveal. Prints
// per set: "hints <set>: solved S/N, reveals R, slowest hint T ms", the
// median hint, the rating times and, for each set, the share of each
// technique among the eliminations the hints worked through.
//
// Options: --sets=a,b (default: every set), --limit=N puzzles per set,
// --dir=DIR where the public sets lie. A wrong hint (a placement that
// disagrees with the solution) makes it exit 1; the times are printed, never
// judged: the machine is shared. Times are the thread's processor time, so
// other programs running at once do not swell them.

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "hints/hint.h"
#include "hints/rating.h"
#include "solving/puzzle_generator.h"
#include "solving/solution_count.h"

namespace {

using quilvane::DigitGrid;
// The thread's own processor time: other programs on a shared machine do
// not count against a hint.
struct Clock {
  using time_point = double;
  static double now() {
    timespec reading{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
    return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
  }
};

double MsSince(double start) { return Clock::now() - start; }

DigitGrid GridOf(const std::string& text) {
  DigitGrid grid{};
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
    const char c = text[cell];
    grid[cell] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
  }
  return grid;
}

// One puzzle a line; the diabolical sample's tag and tab are skipped.
std::vector<DigitGrid> ReadSet(const std::string& path) {
  std::vector<DigitGrid> puzzles;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (const auto tab = line.find('\t'); tab != std::string::npos) line = line.substr(tab + 1);
    if (line.size() >= 81 && line[0] != '#') puzzles.push_back(GridOf(line));
  }
  return puzzles;
}

// The program's own generator. qqwing draws on rand(), which GeneratePuzzle
// seeds from the system once: one puzzle first, then a fixed seed, so the
// rest are the same from run to run.
std::vector<DigitGrid> Generated(quilvane::Level level, int count) {
  const std::atomic<bool> cancel = false;
  quilvane::GeneratePuzzle(level, cancel);
  std::srand(20260 + static_cast<unsigned>(level));
  std::vector<DigitGrid> puzzles;
  while (static_cast<int>(puzzles.size()) < count) {
    if (auto puzzle = quilvane::GeneratePuzzle(level, cancel)) puzzles.push_back(*puzzle);
  }
  return puzzles;
}

struct SetFigures {
  int solved = 0;
  int reveals = 0;
  int wrong = 0;
  std::vector<double> hintMs;
  std::vector<double> ratingMs;
  std::array<int, quilvane::kTechniqueCount> uses{};
  std::string slowestPosition;
};

// Hints until the grid is complete; true when no hint had to reveal.
bool WalkWithHints(const DigitGrid& puzzle, SetFigures& figures) {
  quilvane::HintGrid grid;
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
    grid.values[cell] = puzzle[cell];
    grid.given[cell] = puzzle[cell] != 0;
  }
  DigitGrid solution{};
  quilvane::CountSolutions(puzzle, &solution);
  bool revealed = false;
  for (;;) {
    const auto start = Clock::now();
    const quilvane::Hint hint = quilvane::FindHint(grid);
    const double ms = MsSince(start);
    if (figures.hintMs.empty() || ms > *std::max_element(figures.hintMs.begin(), figures.hintMs.end())) {
      figures.slowestPosition.clear();
      for (const int value : grid.values) figures.slowestPosition += value == 0 ? '.' : static_cast<char>('0' + value);
    }
    figures.hintMs.push_back(ms);
    if (!hint.placement) return !revealed;
    for (const quilvane::Technique technique : hint.steps) ++figures.uses[static_cast<int>(technique)];
    if (hint.text.rfind("No simple step", 0) == 0) {
      ++figures.reveals;
      revealed = true;
    }
    if (solution[hint.placement->cell] != hint.placement->digit) ++figures.wrong;
    grid.values[hint.placement->cell] = hint.placement->digit;
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Report(const std::string& name, int total, const SetFigures& figures) {
  const double slowest = figures.hintMs.empty() ? 0 : *std::max_element(figures.hintMs.begin(), figures.hintMs.end());
  std::printf("hints %s: solved %d/%d, reveals %d, slowest hint %.1f ms\n", name.c_str(), figures.solved, total,
              figures.reveals, slowest);
  std::printf("  %zu hints, median %.3f ms; slowest at %s\n", figures.hintMs.size(), Median(figures.hintMs),
              figures.slowestPosition.c_str());
  const double slowestRating = *std::max_element(figures.ratingMs.begin(), figures.ratingMs.end());
  std::printf("  rating: median %.2f ms, slowest %.1f ms\n", Median(figures.ratingMs), slowestRating);
  int steps = 0;
  for (const int uses : figures.uses) steps += uses;
  std::printf("  eliminations worked through: %d;", steps);
  for (int k = 0; k < quilvane::kTechniqueCount; ++k) {
    if (figures.uses[k] == 0) continue;
    std::printf(" %s %.1f%%;", quilvane::TechniqueName(static_cast<quilvane::Technique>(k)).c_str(),
                100.0 * figures.uses[k] / steps);
  }
  std::printf("\n");
  std::fflush(stdout);
}

SetFigures RunSet(const std::vector<DigitGrid>& puzzles) {
  SetFigures figures;
  for (const DigitGrid& puzzle : puzzles) {
    figures.solved += WalkWithHints(puzzle, figures);
    const auto start = Clock::now();
    quilvane::RateByHints(puzzle);
    figures.ratingMs.push_back(MsSince(start));
  }
  return figures;
}

std::string Option(int argc, char** argv, const std::string& name, const std::string& fallback) {
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg.rfind("--" + name + "=", 0) == 0) return arg.substr(name.size() + 3);
  }
  return fallback;
}

std::vector<DigitGrid> LoadSet(const std::string& name, const std::string& dir, int limit) {
  std::vector<DigitGrid> puzzles;
  if (name == "qqwing-simple") puzzles = Generated(quilvane::Level::Easy, std::min(limit, 300));
  else if (name == "qqwing-easy") puzzles = Generated(quilvane::Level::Medium, std::min(limit, 300));
  else if (name == "qqwing-intermediate") puzzles = Generated(quilvane::Level::Hard, std::min(limit, 300));
  else if (name == "new-expert") puzzles = Generated(quilvane::Level::Expert, std::min(limit, 200));
  else puzzles = ReadSet(dir + "/" + name + ".txt");
  if (static_cast<int>(puzzles.size()) > limit) puzzles.resize(limit);
  return puzzles;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = Option(argc, argv, "dir", QUILVANE_PUZZLE_SETS);
  const int limit = std::atoi(Option(argc, argv, "limit", "100000").c_str());
  std::string sets = Option(argc, argv, "sets",
                            "qqwing-simple,qqwing-easy,qqwing-intermediate,new-expert,sudoku17_sample3072,top95,top1465");
  bool wrong = false;
  for (std::size_t start = 0; start < sets.size();) {
    const std::size_t end = std::min(sets.find(',', start), sets.size());
    const std::string name = sets.substr(start, end - start);
    start = end + 1;
    const std::vector<DigitGrid> puzzles = LoadSet(name, dir, limit);
    if (puzzles.empty()) {
      std::fprintf(stderr, "no puzzles in set %s\n", name.c_str());
      return 1;
    }
    const SetFigures figures = RunSet(puzzles);
    Report(name, static_cast<int>(puzzles.size()), figures);
    wrong = wrong || figures.wrong > 0;
  }
  if (wrong) std::fprintf(stderr, "a hint placed a digit the solution does not have\n");
  return wrong ? 1 : 0;
}
