// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How far hints carry a player through whole puzzle sets, one step at a
// time, and how long each hint takes. For every puzzle it locks the givens,
// fills in all marks (Edit > Fill In All Marks), then asks FindHint and
// applies the hint (ApplyHint, as Edit > Apply Hint does) until the grid is
// complete. Prints per set: "hints <set>: solved S/N, reveals R, unshown
// steps U, slowest hint T ms", then how many puzzles needed a forcing chain,
// the median hint, the longest text and the share of each technique.
//
// A puzzle is solved when no hint had to reveal a digit. An unshown step is
// one a hint relied on without showing it on the marks the player sees: a
// placement that is not a single on those marks, a candidate removed or
// named in the pattern that is not among them, or a step worked through
// besides the one named. A wrong hint (a placement or an elimination the
// solution contradicts), a hint that changes nothing, or a walk that ends
// short of the solution makes it exit 1; the times are printed, never
// judged: the machine is shared. Times are the thread's processor time, so
// other programs running at once do not swell them.
//
// Options: --sets=a,b (default: the four public sets and New Expert),
// --limit=N puzzles per set, --dir=DIR where the public sets lie.

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "grid_exchange.h"
#include "hints/hint.h"
#include "marks/marks.h"
#include "shown_steps.h"
#include "generating/puzzle_generator.h"
#include "solving/solution_count.h"

namespace {

using quilvane::DigitGrid;
using quilvane::kCellCount;

// The thread's own processor time, in milliseconds.
double NowMs() {
  timespec reading{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &reading);
  return static_cast<double>(reading.tv_sec) * 1e3 + static_cast<double>(reading.tv_nsec) / 1e6;
}

DigitGrid GridOf(const std::string& text) {
  DigitGrid grid{};
  for (int cell = 0; cell < kCellCount; ++cell) {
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
  int unshown = 0;
  int wrong = 0;
  int forcing = 0;  // puzzles that needed a forcing chain
  std::vector<double> hintMs;
  std::array<int, quilvane::kTechniqueCount> uses{};
  std::size_t longestText = 0;
  std::size_t longestForcingText = 0;
  int textsOver200 = 0;
  std::string slowestPosition;
  std::string firstProblem;
};

// The givens locked, as VALIDATE THE GRID leaves them, and every mark filled in.
quilvane::Grid MarkedGrid(const DigitGrid& puzzle) {
  quilvane::Grid grid;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (puzzle[cell] == 0) continue;
    quilvane::Cell& given = grid.Edit(cell);
    given.text = std::string(1, static_cast<char>('0' + puzzle[cell]));
    given.enabled = false;
  }
  quilvane::FillInAllMarks(grid);
  return grid;
}

// A wrong claim, or "" when the solution agrees with every one.
std::string WrongClaim(const quilvane::Hint& hint, const DigitGrid& solution) {
  if (hint.placement && solution[hint.placement->cell] != hint.placement->digit) return "wrong placement";
  for (const quilvane::Elimination& gone : hint.eliminations) {
    if (solution[gone.cell] == gone.digit) return "solution candidate removed";
  }
  return "";
}

void Note(SetFigures& figures, const std::string& problem, const quilvane::Hint& hint) {
  ++figures.wrong;
  if (figures.firstProblem.empty()) figures.firstProblem = problem + ": " + hint.text;
}

void NoteHint(SetFigures& figures, const quilvane::Hint& hint, double ms, const quilvane::HintGrid& grid) {
  if (figures.hintMs.empty() || ms > *std::max_element(figures.hintMs.begin(), figures.hintMs.end())) {
    figures.slowestPosition.clear();
    for (const int value : grid.values) figures.slowestPosition += value == 0 ? '.' : static_cast<char>('0' + value);
  }
  figures.hintMs.push_back(ms);
  figures.longestText = std::max(figures.longestText, hint.text.size());
  figures.textsOver200 += hint.text.size() > 200;
  if (std::ranges::count(hint.steps, quilvane::Technique::ForcingChain) > 0) {
    figures.longestForcingText = std::max(figures.longestForcingText, hint.text.size());
  }
  for (const quilvane::Technique technique : hint.steps) ++figures.uses[static_cast<int>(technique)];
}

// Hint after hint, each applied, until the grid is complete.
void WalkWithHints(const DigitGrid& puzzle, SetFigures& figures) {
  DigitGrid solution{};
  quilvane::CountSolutions(puzzle, &solution);
  quilvane::Grid grid = MarkedGrid(puzzle);
  bool revealed = false;
  bool forcing = false;
  // Each hint places a digit or takes a mark away: at most 81 * 9 of them.
  for (int hints = 0; hints <= kCellCount * 9; ++hints) {
    const quilvane::HintGrid seen = quilvane::HintGridOf(grid);
    const double start = NowMs();
    const quilvane::Hint hint = quilvane::FindHint(seen);
    NoteHint(figures, hint, NowMs() - start, seen);
    if (quilvane::IsSolvedGrid(grid)) {
      figures.solved += !revealed;
      figures.forcing += forcing;
      return;
    }
    if (const std::string wrong = WrongClaim(hint, solution); !wrong.empty()) return Note(figures, wrong, hint);
    figures.unshown += quilvane::testing_grids::UnshownSteps(hint, seen);
    figures.reveals += hint.reveals;
    revealed = revealed || hint.reveals;
    forcing = forcing || std::ranges::count(hint.steps, quilvane::Technique::ForcingChain) > 0;
    if (!quilvane::ApplyHint(grid, hint)) return Note(figures, "a hint that changes nothing", hint);
  }
  Note(figures, "no end to the hints", {});
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Report(const std::string& name, int total, const SetFigures& figures) {
  const double slowest = figures.hintMs.empty() ? 0 : *std::max_element(figures.hintMs.begin(), figures.hintMs.end());
  std::printf("hints %s: solved %d/%d, reveals %d, unshown steps %d, slowest hint %.1f ms\n", name.c_str(),
              figures.solved, total, figures.reveals, figures.unshown, slowest);
  std::printf("  needs a forcing chain: %d of %d puzzles; longest forcing-chain text %zu characters\n",
              figures.forcing, total, figures.longestForcingText);
  std::printf("  %zu hints, median %.3f ms; longest text %zu characters, %d over 200; slowest at %s\n",
              figures.hintMs.size(), Median(figures.hintMs), figures.longestText, figures.textsOver200,
              figures.slowestPosition.c_str());
  int steps = 0;
  for (const int uses : figures.uses) steps += uses;
  std::printf("  elimination hints: %d;", steps);
  for (int k = 0; k < quilvane::kTechniqueCount; ++k) {
    if (figures.uses[k] == 0) continue;
    std::printf(" %s %.1f%%;", quilvane::TechniqueName(static_cast<quilvane::Technique>(k)).c_str(),
                100.0 * figures.uses[k] / steps);
  }
  std::printf("\n");
  if (figures.wrong > 0) {
    std::printf("  %d walks went wrong; the first: %s\n", figures.wrong, figures.firstProblem.c_str());
  }
  std::fflush(stdout);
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
  const std::string sets =
      Option(argc, argv, "sets", "new-expert,diabolical_sample,top95,sudoku17_sample3072,top1465");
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
    SetFigures figures;
    for (const DigitGrid& puzzle : puzzles) WalkWithHints(puzzle, figures);
    Report(name, static_cast<int>(puzzles.size()), figures);
    wrong = wrong || figures.wrong > 0;
  }
  if (wrong) std::fprintf(stderr, "a hint was wrong, changed nothing, or the hints never ended\n");
  return wrong ? 1 : 0;
}
