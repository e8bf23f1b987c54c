// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How the real window shows COMPUTER SOLUTION at each speed, on a visible
// window (Qt's xcb platform, not offscreen). Run it on a private X server:
//
//   tests/desktop/with_xvfb.sh build/bench/visual_bench [--speeds full,gradual,watch]
//       [--puzzle NAME] [--runs N] [--paced-puzzle NAME]
//
// Full Speed, on --puzzle (platinum_blonde) --runs times (5):
//   rate     steps per second of the visual search against the headless solve
//            of the same puzzle in this same process, measured first
//   frames   event-loop turns in which at least one cell was repainted with
//            a text it did not show before, per second, and the longest wait
//            between two of them
//   clicks   a mouse press and release posted to the information label from
//            another thread every 37 ms; the time until the label gets the
//            release is the click's latency
// Gradual and Watch Every Try, once each on --paced-puzzle
// (wikipedia_example): how long the search lasts and how many different
// grids the screen shows during it. Watch Every Try takes some minutes.
// Gradual once more on --puzzle, against the Full Speed time.
//
// Every run must end on the table's result. Missed goals are reported, not
// failed: the exit code is non-zero only when a run could not be made or
// ended on the wrong grid. The last line is the Full Speed rate ratio.

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "headless_search.h"
#include "visual_run.h"
#include "window_test_support.h"

namespace {

using quilvane::Puzzle;
using quilvane::bench::VisualRun;

constexpr double kRateRatioGoal = 0.5;
constexpr double kFramesPerSecondGoal = 30.0;
constexpr double kFrameGapGoalMs = 1000.0 / kFramesPerSecondGoal;
constexpr double kClickLatencyGoalMs = 50.0;
constexpr double kGradualShortestSeconds = 1.0;
constexpr double kGradualLongestSeconds = 4.0;
constexpr std::size_t kGradualGridsGoal = 30;
constexpr double kGradualExtraSecondsGoal = 3.0;

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }

struct Options {
  std::string speeds = "full,gradual,watch";
  std::string puzzle = "platinum_blonde";
  std::string pacedPuzzle = "wikipedia_example";
  int runs = 5;
  bool Wants(const char* speed) const { return ("," + speeds + ",").find(std::string(",") + speed + ",") != std::string::npos; }
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const std::string value = argv[i + 1];
    if (arg == "--puzzle") {
      options.puzzle = value;
    } else if (arg == "--paced-puzzle") {
      options.pacedPuzzle = value;
    } else if (arg == "--speeds") {
      options.speeds = value;
    } else if (arg == "--runs" && std::atoi(value.c_str()) >= 1) {
      options.runs = std::atoi(value.c_str());
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0) return std::nullopt;  // an option without its value
  return options;
}

std::optional<Puzzle> CheckablePuzzle(const std::string& name) {
  try {
    Puzzle puzzle = quilvane::PuzzleNamed(name);
    if (puzzle.result != "NONE") return puzzle;
    std::fprintf(stderr, "%s has no solution: choose a puzzle whose result can be checked on screen\n", name.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  return std::nullopt;
}

void PrintRun(const char* what, const VisualRun& run) {
  std::printf(
      "%s: %.3f s, %.2f M steps/s, %zu frames (%.1f/s, longest gap %.1f ms), %zu different grids, "
      "%zu turns (longest gap %.1f ms), %llu cell paints, %zu/%zu clicks handled (max %.1f ms)\n",
      what, run.seconds, run.rate / 1e6, run.frames, run.framesPerSecond(), run.longestFrameGapMs, run.grids,
      run.turns, run.longestTurnGapMs, static_cast<unsigned long long>(run.paints), run.clickLatenciesMs.size(),
      run.clicksPosted, run.worstClickMs());
  std::fflush(stdout);
}

void PrintClicks(const std::vector<VisualRun>& runs) {
  std::vector<double> latencies;
  std::size_t posted = 0;
  for (const VisualRun& run : runs) {
    latencies.insert(latencies.end(), run.clickLatenciesMs.begin(), run.clickLatenciesMs.end());
    posted += run.clicksPosted;
  }
  if (latencies.empty()) {
    std::printf("(c) click latency: no click was handled during the search  goal max <= %.0f ms  MISS\n",
                kClickLatencyGoalMs);
    return;
  }
  double sum = 0;
  for (double latency : latencies) sum += latency;
  const double worst = *std::max_element(latencies.begin(), latencies.end());
  const bool allHandled = latencies.size() == posted;
  std::printf("(c) click latency mean: %.2f ms over %zu clicks\n", sum / static_cast<double>(latencies.size()),
              latencies.size());
  std::printf("(c) click latency max: %.2f ms%s  goal <= %.0f ms  %s\n", worst,
              allHandled ? "" : " (some clicks were never handled)", kClickLatencyGoalMs,
              Verdict(allHandled && worst <= kClickLatencyGoalMs));
}

struct FullSpeed {
  double ratio;
  double medianSeconds;
};

// Prints the Full Speed summary against the goals.
FullSpeed PrintFullSpeedSummary(const std::vector<double>& headlessRates, const std::vector<VisualRun>& runs) {
  std::vector<double> visualRates, seconds;
  double lowestFps = runs.front().framesPerSecond();
  double longestGap = 0;
  for (const VisualRun& run : runs) {
    visualRates.push_back(run.rate);
    seconds.push_back(run.seconds);
    lowestFps = std::min(lowestFps, run.framesPerSecond());
    longestGap = std::max(longestGap, run.longestFrameGapMs);
  }
  const double ratio = Median(visualRates) / Median(headlessRates);
  std::printf("headless rate (median): %.2f M steps/s\n", Median(headlessRates) / 1e6);
  std::printf("visual rate (median): %.2f M steps/s\n", Median(visualRates) / 1e6);
  std::printf("(a) visual/headless rate: %.3f  goal >= %.2f  %s\n", ratio, kRateRatioGoal,
              Verdict(ratio >= kRateRatioGoal));
  std::printf("(b) frames per second, slowest run: %.1f  goal >= %.0f  %s\n", lowestFps, kFramesPerSecondGoal,
              Verdict(lowestFps >= kFramesPerSecondGoal));
  std::printf("(b) longest gap between frames: %.1f ms  goal <= %.1f ms  %s\n", longestGap, kFrameGapGoalMs,
              Verdict(longestGap <= kFrameGapGoalMs));
  PrintClicks(runs);
  return {ratio, Median(seconds)};
}

// Full Speed: headless runs first, then the window's.
std::optional<FullSpeed> MeasureFullSpeed(const Puzzle& puzzle, int runs) {
  std::vector<double> headlessRates;
  for (int i = 1; i <= runs; ++i) {
    const quilvane::HeadlessRun run = quilvane::RunHeadless(puzzle);
    if (!run.failure.empty()) return std::fprintf(stderr, "%s\n", run.failure.c_str()), std::nullopt;
    headlessRates.push_back(static_cast<double>(puzzle.steps) / run.seconds);
    std::printf("headless run %d: %.3f s, %.2f M steps/s\n", i, run.seconds, headlessRates.back() / 1e6);
  }
  std::vector<VisualRun> visualRuns;
  for (int i = 1; i <= runs; ++i) {
    const std::optional<VisualRun> run = quilvane::bench::RunVisual(puzzle, "Full Speed");
    if (!run) return std::nullopt;
    visualRuns.push_back(*run);
    PrintRun(("Full Speed run " + std::to_string(i)).c_str(), *run);
  }
  return PrintFullSpeedSummary(headlessRates, visualRuns);
}

// A long search at Gradual against its time at Full Speed.
bool MeasureGradualOnALongSearch(const Puzzle& puzzle, double fullSpeedSeconds) {
  const std::optional<VisualRun> run = quilvane::bench::RunVisual(puzzle, "Gradual");
  if (!run) return false;
  PrintRun(("Gradual on " + puzzle.name).c_str(), *run);
  const double extra = run->seconds - fullSpeedSeconds;
  std::printf("(e) Gradual on %s took %.2f s more than Full Speed  goal <= %.0f s  %s\n", puzzle.name.c_str(),
              extra, kGradualExtraSecondsGoal, Verdict(extra <= kGradualExtraSecondsGoal));
  return true;
}

// A paced speed, once: how long it lasts and how much of the search is seen.
bool MeasurePaced(const Puzzle& puzzle, const char* speed) {
  std::printf("%s on %s (%lld steps)...\n", speed, puzzle.name.c_str(), static_cast<long long>(puzzle.steps));
  std::fflush(stdout);
  const std::optional<VisualRun> run = quilvane::bench::RunVisual(puzzle, speed);
  if (!run) return false;
  PrintRun(speed, *run);
  if (std::string(speed) == "Gradual") {
    std::printf("(d) Gradual lasted %.2f s  goal %.0f to %.0f s  %s\n", run->seconds, kGradualShortestSeconds,
                kGradualLongestSeconds,
                Verdict(run->seconds >= kGradualShortestSeconds && run->seconds <= kGradualLongestSeconds));
    std::printf("(d) Gradual showed %zu different grids  goal >= %zu  %s\n", run->grids, kGradualGridsGoal,
                Verdict(run->grids >= kGradualGridsGoal));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--speeds full,gradual,watch] [--puzzle NAME] [--runs N] [--paced-puzzle NAME]\n",
                 argv[0]);
    return 2;
  }
  const std::optional<Puzzle> puzzle = CheckablePuzzle(options->puzzle);
  const std::optional<Puzzle> paced = CheckablePuzzle(options->pacedPuzzle);
  if (!puzzle || !paced) return 1;
  setenv("QT_QPA_PLATFORM", "xcb", 1);  // a real window, not an offscreen one
  QApplication app(argc, argv);  // the platform plugin ends the program when there is no display
  quilvane::testing::UseScratchSettings();
  std::printf("display %s, %.0f Hz\n", std::getenv("DISPLAY"), QGuiApplication::primaryScreen()->refreshRate());
  if (options->Wants("gradual") && !MeasurePaced(*paced, "Gradual")) return 1;
  if (options->Wants("watch") && !MeasurePaced(*paced, "Watch Every Try")) return 1;
  if (!options->Wants("full")) return 0;
  const std::optional<FullSpeed> full = MeasureFullSpeed(*puzzle, options->runs);
  if (!full) return 1;
  if (options->Wants("gradual") && !MeasureGradualOnALongSearch(*puzzle, full->medianSeconds)) return 1;
  std::printf("visual/headless: %.3f\n", full->ratio);
  return 0;
}
