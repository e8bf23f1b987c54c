// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How the hints' rating spreads the public puzzle sets over the levels, how
// many puzzles need a forcing chain, and how long a rating takes. Prints per
// set: "rating <set>: Easy e, Medium m, Hard h, Expert x, beyond the hints b;
// forcing chains f/N", then the times and how many puzzles each technique
// was the hardest step of.
//
// Options: --sets=a,b (default top95,top1465), --limit=N puzzles per set,
// --dir=DIR where the sets lie. Times are the thread's processor time,
// printed, never judged: the machine is shared.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "hints/rating.h"

namespace {

using quilvane::DigitGrid;

double ThreadMs() {
  timespec reading{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
  return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
}

std::vector<DigitGrid> ReadSet(const std::string& path) {
  std::vector<DigitGrid> puzzles;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (const auto tab = line.find('\t'); tab != std::string::npos) line = line.substr(tab + 1);
    if (line.size() < 81 || line[0] == '#') continue;
    DigitGrid grid{};
    for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
      const char c = line[cell];
      grid[cell] = c >= '1' && c <= '9' ? static_cast<std::uint8_t>(c - '0') : 0;
    }
    puzzles.push_back(grid);
  }
  return puzzles;
}

std::string Option(int argc, char** argv, const std::string& name, const std::string& fallback) {
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg.rfind("--" + name + "=", 0) == 0) return arg.substr(name.size() + 3);
  }
  return fallback;
}

struct SetFigures {
  std::array<int, 4> levels{};
  int beyond = 0;
  int unrated = 0;
  int forcing = 0;
  std::array<int, quilvane::kTechniqueCount> hardest{};
  std::vector<double> ms;
};

SetFigures RateSet(const std::vector<DigitGrid>& puzzles) {
  SetFigures figures;
  for (const DigitGrid& puzzle : puzzles) {
    const double start = ThreadMs();
    const std::optional<quilvane::PuzzleRating> rating = quilvane::RateByHints(puzzle);
    figures.ms.push_back(ThreadMs() - start);
    if (!rating) {
      ++figures.unrated;
      continue;
    }
    if (rating->beyondHints) {
      ++figures.beyond;
      continue;
    }
    ++figures.levels[static_cast<int>(rating->level)];
    figures.forcing += rating->uses[static_cast<int>(quilvane::Technique::ForcingChain)] > 0;
    if (rating->hardest) ++figures.hardest[static_cast<int>(*rating->hardest)];
  }
  return figures;
}

void Report(const std::string& name, const SetFigures& figures) {
  std::vector<double> ms = figures.ms;
  std::sort(ms.begin(), ms.end());
  std::printf("rating %s: Easy %d, Medium %d, Hard %d, Expert %d, beyond the hints %d; forcing chains %d/%zu\n",
              name.c_str(), figures.levels[0], figures.levels[1], figures.levels[2], figures.levels[3],
              figures.beyond, figures.forcing, ms.size());
  std::printf("  rating: median %.1f ms, slowest %.1f ms; no single solution: %d\n", ms[ms.size() / 2], ms.back(),
              figures.unrated);
  std::printf("  hardest step:");
  for (int k = 0; k < quilvane::kTechniqueCount; ++k) {
    if (figures.hardest[k] == 0) continue;
    std::printf(" %s %d;", quilvane::TechniqueName(static_cast<quilvane::Technique>(k)).c_str(), figures.hardest[k]);
  }
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = Option(argc, argv, "dir", QUILVANE_PUZZLE_SETS);
  const int limit = std::atoi(Option(argc, argv, "limit", "100000").c_str());
  const std::string sets = Option(argc, argv, "sets", "top95,top1465");
  for (std::size_t start = 0; start < sets.size();) {
    const std::size_t end = std::min(sets.find(',', start), sets.size());
    const std::string name = sets.substr(start, end - start);
    start = end + 1;
    std::vector<DigitGrid> puzzles = ReadSet(dir + "/" + name + ".txt");
    if (static_cast<int>(puzzles.size()) > limit) puzzles.resize(limit);
    if (puzzles.empty()) {
      std::fprintf(stderr, "no puzzles in set %s\n", name.c_str());
      return 1;
    }
    Report(name, RateSet(puzzles));
  }
  return 0;
}
