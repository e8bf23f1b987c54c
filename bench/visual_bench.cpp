// How the real window keeps up while COMPUTER SOLUTION searches, on a visible
// window (Qt's xcb platform, not offscreen). Run it on a private X server:
//
//   tests/desktop/with_xvfb.sh build/bench/visual_bench [--puzzle NAME] [--runs N]
//
// (platinum_blonde and 5 runs unless told otherwise.) It reports
//   rate     steps per second of the visual search against the headless solve
//            of the same puzzle in this same process, measured first
//   frames   event-loop turns in which at least one cell was repainted with
//            a text it did not show before, per second of search, the
//            longest wait between two of them, and the different grids shown
//   clicks   a mouse press and release posted to the information label from
//            another thread every 37 ms; the time until the label gets the
//            release is the click's latency
// The search always takes the table's step count, so a visual rate is that
// count over the wall time of the click on COMPUTER SOLUTION. Every run must
// end on the table's result. Missed goals are reported, not failed: the exit
// code is non-zero only when a run could not be made or ended on the wrong grid.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "headless_search.h"
#include "visual_probes.h"
#include "window_test_support.h"

namespace {

using namespace quilvane::bench;
using quilvane::FmSudoku;
using quilvane::Puzzle;
using quilvane::testing::WindowControls;

constexpr double kRateRatioGoal = 0.5;
constexpr double kFramesPerSecondGoal = 30.0;
constexpr double kFrameGapGoalMs = 1000.0 / kFramesPerSecondGoal;
constexpr double kClickLatencyGoalMs = 50.0;

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }

struct Options {
  std::string puzzle = "platinum_blonde";
  int runs = 5;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--puzzle" && i + 1 < argc) {
      options.puzzle = argv[++i];
    } else if (arg == "--runs" && i + 1 < argc && std::atoi(argv[i + 1]) >= 1) {
      options.runs = std::atoi(argv[++i]);
    } else {
      return std::nullopt;
    }
  }
  return options;
}

struct VisualRun {
  double seconds = 0;
  double rate = 0;  // steps/s
  std::size_t frames = 0;
  double longestFrameGapMs = 0;  // from the click to the first frame and from the last to the end included
  std::size_t grids = 0;         // different grids shown
  std::size_t turns = 0;
  double longestTurnGapMs = 0;
  std::uint64_t paints = 0;
  std::size_t clicksPosted = 0;
  std::vector<double> clickLatenciesMs;

  double framesPerSecond() const { return static_cast<double>(frames) / seconds; }
  double worstClickMs() const {
    return clickLatenciesMs.empty() ? 0.0 : *std::max_element(clickLatenciesMs.begin(), clickLatenciesMs.end());
  }
};

// Clicks COMPUTER SOLUTION, which returns when the search has ended, with
// every probe watching.
VisualRun MeasureSearch(const WindowControls& ui, const Puzzle& puzzle) {
  TurnCounter turns;
  FrameCounter frames(ui.V, turns);
  Clicker clicker(ui.lbInfo);
  turns.Start();
  clicker.StartPosting();
  const auto start = Clock::now();
  quilvane::testing::Click(ui.cdSolve);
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

// Types the puzzle into a fresh window, validates it, and searches.
std::optional<VisualRun> RunVisual(const Puzzle& puzzle) {
  FmSudoku window;
  window.CentreOnScreen();
  if (!quilvane::testing::ShowActive(window)) {
    std::fprintf(stderr, "the window never became active\n");
    return std::nullopt;
  }
  const WindowControls ui(window);
  quilvane::testing::TypePuzzle(ui, QString::fromStdString(puzzle.givens));
  quilvane::testing::Click(ui.cdValidate);
  if (!ui.cdSolve->isEnabled()) {
    std::fprintf(stderr, "VALIDATE THE GRID did not make COMPUTER SOLUTION available\n");
    return std::nullopt;
  }
  QTest::qWait(100);  // the typing and validation reach the screen before the count starts
  const VisualRun run = MeasureSearch(ui, puzzle);
  const QString shown = quilvane::testing::ShownGrid(ui);
  if (shown != QString::fromStdString(puzzle.result) || ui.cdSolve->isEnabled()) {
    std::fprintf(stderr, "the visual search ended with %s in the cells, the table says %s\n", qPrintable(shown),
                 puzzle.result.c_str());
    return std::nullopt;
  }
  return run;
}

void PrintRun(int i, const VisualRun& run) {
  std::printf(
      "visual run %d: %.3f s, %.2f M steps/s, %zu frames (%.1f/s, longest gap %.1f ms), %zu different grids, "
      "%zu turns (longest gap %.1f ms), %llu cell paints, %zu/%zu clicks handled (max %.1f ms)\n",
      i, run.seconds, run.rate / 1e6, run.frames, run.framesPerSecond(), run.longestFrameGapMs, run.grids, run.turns,
      run.longestTurnGapMs, static_cast<unsigned long long>(run.paints), run.clickLatenciesMs.size(),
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

// Prints the summary against the goals; returns the rate ratio.
double PrintSummary(const std::vector<double>& headlessRates, const std::vector<VisualRun>& runs) {
  std::vector<double> visualRates;
  double lowestFps = runs.front().framesPerSecond();
  double longestGap = 0;
  for (const VisualRun& run : runs) {
    visualRates.push_back(run.rate);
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
  return ratio;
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

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--puzzle NAME] [--runs N]\n", argv[0]);
    return 2;
  }
  const std::optional<Puzzle> puzzle = CheckablePuzzle(options->puzzle);
  if (!puzzle) return 1;
  setenv("QT_QPA_PLATFORM", "xcb", 1);  // a real window, not an offscreen one
  QApplication app(argc, argv);  // the platform plugin ends the program when there is no display
  std::printf("puzzle: %s (%lld steps), %d run(s) each, display %s\n", puzzle->name.c_str(),
              static_cast<long long>(puzzle->steps), options->runs, std::getenv("DISPLAY"));

  std::vector<double> headlessRates;
  for (int i = 1; i <= options->runs; ++i) {
    const quilvane::HeadlessRun run = quilvane::RunHeadless(*puzzle);
    if (!run.failure.empty()) return std::fprintf(stderr, "%s\n", run.failure.c_str()), 1;
    headlessRates.push_back(static_cast<double>(puzzle->steps) / run.seconds);
    std::printf("headless run %d: %.3f s, %.2f M steps/s\n", i, run.seconds, headlessRates.back() / 1e6);
  }
  std::vector<VisualRun> runs;
  for (int i = 1; i <= options->runs; ++i) {
    const std::optional<VisualRun> run = RunVisual(*puzzle);
    if (!run) return 1;
    runs.push_back(*run);
    PrintRun(i, *run);
  }
  std::printf("visual/headless: %.3f\n", PrintSummary(headlessRates, runs));
  return 0;
}
