// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Times the search with no window, as a benchmark's yardstick.

#include "headless_search.h"

#include <time.h>

#include <chrono>

#include "commands/solver.h"
#include "grid_setup.h"
#include "recording_window.h"

namespace quilvane {
namespace {

// Reads the calling thread's CPU clock, joining seconds and nanoseconds into one double, so time
// used by other threads or programs is not counted.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

HeadlessRun RunHeadless(const Puzzle& puzzle) {
  Grid grid = GridFromPuzzle(puzzle.givens);
  RecordingWindow window;
  // The processor-time reading is taken before the wall-clock start and after its stop, so it
  // brackets the whole solve.
  const double cpuStart = ThreadCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  const SearchEnd end = SolveGrid(grid, window);
  const auto stop = std::chrono::steady_clock::now();

  HeadlessRun run;
  run.cpuSeconds = ThreadCpuSeconds() - cpuStart;
  run.seconds = std::chrono::duration<double>(stop - start).count();
  // The step count is checked first. Only when it matches is the end checked: a table result of
  // "NONE" needs NoSolution, and any other result needs Solved plus the grid's text equal to that
  // result.
  if (window.eventCalls != puzzle.steps) {
    run.failure = "headless search took " + std::to_string(window.eventCalls) + " steps, the table says " +
                  std::to_string(puzzle.steps);
  } else if (puzzle.result == "NONE" ? end != SearchEnd::NoSolution
                                     : end != SearchEnd::Solved || Texts(grid) != puzzle.result) {
    run.failure = "headless search ended on " + Texts(grid) + ", the table says " + puzzle.result;
  }
  return run;
}

}  // namespace quilvane
