// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// One watched search in the real window, measured.

#include "visual_run.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "visual_probes.h"
#include "window_test_support.h"

namespace quilvane::bench {
namespace {

using testing::WindowControls;

// Clicks COMPUTER SOLUTION, which returns when the search has ended, with
// every probe watching.
VisualRun MeasureSearch(const WindowControls& ui, const Puzzle& puzzle) {
  TurnCounter turns;
  FrameCounter frames(ui.V, turns);
  Clicker clicker(ui.lbInfo);
  turns.Start();
  clicker.StartPosting();
  const auto start = Clock::now();
  testing::Click(ui.cdSolve);
  const auto end = Clock::now();
  clicker.StopPosting();
  turns.Stop();
  // Clicks posted just before the end are handled by the turns that follow.
  const auto drainDeadline = Clock::now() + std::chrono::seconds(5);
  while (clicker.latenciesMs().size() < clicker.posted() && Clock::now() < drainDeadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  frames.Finish();

  VisualRun run;
  run.seconds = std::chrono::duration<double>(end - start).count();
  run.rate = static_cast<double>(puzzle.steps) / run.seconds;
  run.frames = frames.frames().size();
  run.longestFrameGapMs = LongestGapMs(start, frames.frames(), end);
  run.grids = frames.differentGrids();
  run.turns = std::count_if(turns.times().begin(), turns.times().end(), [end](auto t) { return t <= end; });
  run.longestTurnGapMs = LongestGapMs(start, turns.times(), end);
  run.paints = frames.paints();
  run.clicksPosted = clicker.posted();
  run.clickLatenciesMs = clicker.latenciesMs();
  return run;
}

}  // namespace

double VisualRun::worstClickMs() const {
  return clickLatenciesMs.empty() ? 0.0 : *std::max_element(clickLatenciesMs.begin(), clickLatenciesMs.end());
}

std::optional<VisualRun> RunVisual(const Puzzle& puzzle, const QString& speed) {
  FmSudoku window;
  window.CentreOnScreen();
  if (!testing::ShowActive(window)) {
    std::fprintf(stderr, "the window never became active\n");
    return std::nullopt;
  }
  const WindowControls ui(window);
  testing::ChooseSpeed(window, speed);
  testing::TypePuzzle(ui, QString::fromStdString(puzzle.givens));
  testing::Click(ui.cdValidate);
  if (!ui.cdSolve->isEnabled()) {
    std::fprintf(stderr, "VALIDATE THE GRID did not make COMPUTER SOLUTION available\n");
    return std::nullopt;
  }
  QTest::qWait(100);  // the typing and validation reach the screen before the count starts
  const VisualRun run = MeasureSearch(ui, puzzle);
  const QString shown = testing::ShownGrid(ui);
  if (shown != QString::fromStdString(puzzle.result) || ui.cdSolve->isEnabled()) {
    std::fprintf(stderr, "the visual search ended with %s in the cells, the table says %s\n", qPrintable(shown),
                 puzzle.result.c_str());
    return std::nullopt;
  }
  return run;
}

}  // namespace quilvane::bench
