// How the real window keeps up while COMPUTER SOLUTION searches, on a visible
// window of a private X server (Qt's xcb platform, not offscreen).
//
//   rate     steps per second of the visual search against SolveGrid on a
//            MemoryWindow in this same process, measured first
//   frames   event-loop turns in which at least one cell was repainted with
//            a text it did not show before, per second of search, and the
//            longest wait between two such turns
//   clicks   a mouse press and release posted to the information label from
//            another thread every kClickInterval; the time until the label
//            gets the release is the click's latency
//
// The search always takes the table's step count, so a visual rate is that
// count over the wall time of the click on COMPUTER SOLUTION. Every run must
// end on the table's result, in MemoryWindow and in the cells on screen.
//
//   visual_bench [--puzzle NAME] [--runs N]     (platinum_blonde, 5 runs)
//
// platinum_blonde searches for a fifth of a second; anti_brute_force --runs 1
// (some 20 s in all) gives steadier figures.
//
// Without a DISPLAY it starts Xvfb itself and stops it on the way out. Missed
// goals are reported, not failed: the exit code is non-zero only when a run
// could not be made or ended on the wrong grid.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cell_box.h"
#include "fm_sudoku.h"
#include "memory_window.h"
#include "puzzles.h"
#include "solver.h"

namespace {

using Clock = std::chrono::steady_clock;
using quilvane::CellBox;
using quilvane::FmSudoku;
using quilvane::MemoryWindow;
using quilvane::Puzzle;
using quilvane::SearchEnd;

constexpr double kRateRatioGoal = 0.5;
constexpr double kFramesPerSecondGoal = 30.0;
constexpr double kFrameGapGoalMs = 1000.0 / kFramesPerSecondGoal;
constexpr double kClickLatencyGoalMs = 50.0;
// Not a multiple of the window's 10 ms turn interval, so the clicks land at
// every phase of it.
constexpr auto kClickInterval = std::chrono::milliseconds(37);

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }

// ---------------------------------------------------------------------------
// A private X server, so the benchmark runs the same on a desktop, in CI and
// under CTest.

class PrivateXServer {
 public:
  PrivateXServer() = default;
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  // Returns the display name (":N"), or nothing after printing why.
  std::optional<std::string> Start() {
    int ends[2];
    if (pipe(ends) != 0) {
      std::perror("pipe");
      return std::nullopt;
    }
    pid_ = fork();
    if (pid_ < 0) {
      std::perror("fork");
      return std::nullopt;
    }
    if (pid_ == 0) {
      close(ends[0]);
      // A benchmark killed by CTest's timeout must not leave the server behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      const std::string fd = std::to_string(ends[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ends[1]);
    // Xvfb writes the display number it chose once it accepts connections.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (number.empty() || number.back() != '\n') {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      pollfd wait{ends[0], POLLIN, 0};
      if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) break;
      char c;
      if (read(ends[0], &c, 1) != 1) break;
      number += c;
    }
    close(ends[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
      std::fprintf(stderr, "Xvfb did not report a display (is it installed?)\n");
      return std::nullopt;
    }
    return ":" + number;
  }

 private:
  pid_t pid_ = 0;
};

// ---------------------------------------------------------------------------
// Headless: the logic on a MemoryWindow, no Qt involved.

struct HeadlessRun {
  double seconds = 0;
  double rate = 0;  // steps/s
};

std::optional<HeadlessRun> RunHeadless(const Puzzle& puzzle) {
  MemoryWindow window = MemoryWindow::FromPuzzle(puzzle.givens);
  const auto start = Clock::now();
  const SearchEnd end = quilvane::SolveGrid(window);
  const auto stop = Clock::now();
  if (window.eventCalls != puzzle.steps) {
    std::fprintf(stderr, "headless search took %lld steps, the table says %lld\n",
                 static_cast<long long>(window.eventCalls), static_cast<long long>(puzzle.steps));
    return std::nullopt;
  }
  if (end != SearchEnd::Solved || window.Texts() != puzzle.result) {
    std::fprintf(stderr, "headless search ended on %s, the table says %s\n", window.Texts().c_str(),
                 puzzle.result.c_str());
    return std::nullopt;
  }
  HeadlessRun run;
  run.seconds = Seconds(stop - start);
  run.rate = static_cast<double>(puzzle.steps) / run.seconds;
  return run;
}

// ---------------------------------------------------------------------------
// Counts event-loop turns: a high-priority posted event that posts itself
// again is delivered once per turn, ahead of the turn's repaints.

class TurnCounter : public QObject {
 public:
  static constexpr QEvent::Type kTurn = QEvent::User;

  void Start() {
    running_ = true;
    Post();
  }
  void Stop() {
    running_ = false;
    QCoreApplication::removePostedEvents(this, kTurn);
  }
  std::uint64_t turn() const { return turn_; }
  const std::vector<Clock::time_point>& times() const { return times_; }

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() != kTurn || !running_) return;
    ++turn_;
    times_.push_back(Clock::now());
    Post();
  }

 private:
  void Post() { QCoreApplication::postEvent(this, new QEvent(kTurn), Qt::HighEventPriority); }

  bool running_ = false;
  std::uint64_t turn_ = 0;
  std::vector<Clock::time_point> times_;
};

// Sees every paint of every cell. A turn counts as a frame when some cell
// painted in it shows a text it did not show at its previous paint: a cell
// repainted only because a neighbour's overlapping edge changed, or for its
// cursor, brings nothing new to the eye.
class FrameCounter : public QObject {
 public:
  FrameCounter(FmSudoku& window, const TurnCounter& turns) : turns_(turns) {
    for (CellBox* cell : window.V) {
      shown_[cell->index()] = cell->text();
      cell->installEventFilter(this);
      cells_.push_back(cell);
    }
  }
  ~FrameCounter() override {
    for (CellBox* cell : cells_) cell->removeEventFilter(this);
  }

  const std::vector<Clock::time_point>& frames() const { return frames_; }
  std::uint64_t paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* cell = static_cast<CellBox*>(watched);
    ++paints_;
    QString& shown = shown_[cell->index()];
    const QString text = cell->text();
    if (text == shown) return false;
    shown = text;
    if (frames_.empty() || turns_.turn() != frameTurn_) {
      frames_.push_back(Clock::now());
      frameTurn_ = turns_.turn();
    }
    return false;
  }

 private:
  const TurnCounter& turns_;
  std::vector<CellBox*> cells_;
  std::array<QString, quilvane::kCellCount> shown_;
  std::vector<Clock::time_point> frames_;
  std::uint64_t frameTurn_ = 0;
  std::uint64_t paints_ = 0;
};

// Posts clicks to a harmless widget from its own thread, as a user clicking
// while the search runs would, and times their handling on the window's thread.
class Clicker : public QObject {
 public:
  explicit Clicker(QWidget* target)
      : target_(target),
        device_(QPointingDevice::primaryPointingDevice()),
        local_(QPointF(target->rect().center())),
        global_(QPointF(target->mapToGlobal(target->rect().center()))) {
    target_->installEventFilter(this);
  }
  ~Clicker() override {
    StopPosting();
    target_->removeEventFilter(this);
  }

  void StartPosting() {
    thread_ = std::thread([this] { PostLoop(); });
  }
  void StopPosting() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  std::size_t posted() const {
    std::lock_guard lock(mutex_);
    return postedAt_.size();
  }
  const std::vector<double>& latenciesMs() const { return latenciesMs_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease || event->spontaneous()) return false;
    const auto handled = Clock::now();
    const auto sequence = static_cast<std::size_t>(static_cast<QMouseEvent*>(event)->timestamp());
    std::lock_guard lock(mutex_);
    if (sequence < postedAt_.size()) latenciesMs_.push_back(Milliseconds(handled - postedAt_[sequence]));
    return false;
  }

 private:
  void PostLoop() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kClickInterval, [this] { return stop_; })) {
      // The sequence number rides in the timestamp, which nothing else reads
      // for posted events.
      const auto sequence = static_cast<quint64>(postedAt_.size());
      postedAt_.push_back(Clock::now());
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        auto* click = new QMouseEvent(type, local_, global_, Qt::LeftButton,
                                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                      Qt::NoModifier, device_);
        click->setTimestamp(sequence);
        QCoreApplication::postEvent(target_, click);
      }
    }
  }

  QWidget* target_;
  const QPointingDevice* device_;
  QPointF local_;
  QPointF global_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::vector<Clock::time_point> postedAt_;
  std::vector<double> latenciesMs_;
  std::thread thread_;
};

// ---------------------------------------------------------------------------
// Visual: the real window, driven by key presses and clicks.

struct VisualRun {
  double seconds = 0;
  double rate = 0;  // steps/s
  std::size_t frames = 0;
  double framesPerSecond = 0;
  double longestFrameGapMs = 0;  // from the click to the first frame and from the last to the end included
  std::size_t turns = 0;
  double longestTurnGapMs = 0;
  std::uint64_t paints = 0;
  std::size_t clicksPosted = 0;
  std::vector<double> clickLatenciesMs;
};

double LongestGapMs(Clock::time_point start, const std::vector<Clock::time_point>& marks,
                    Clock::time_point end) {
  double longest = 0;
  Clock::time_point previous = start;
  for (const Clock::time_point& mark : marks) {
    if (mark > end) break;
    longest = std::max(longest, Milliseconds(mark - previous));
    previous = mark;
  }
  return std::max(longest, Milliseconds(end - previous));
}

QString ShownGrid(const FmSudoku& window) {
  QString shown;
  for (const CellBox* cell : window.V) shown += cell->text().isEmpty() ? QStringLiteral(".") : cell->text();
  return shown;
}

std::optional<VisualRun> RunVisual(const Puzzle& puzzle) {
  FmSudoku window;
  window.CentreOnScreen();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window, 10000)) {
    std::fprintf(stderr, "the window was never exposed\n");
    return std::nullopt;
  }

  const QString givens = QString::fromStdString(puzzle.givens);
  for (int index = 0; index < quilvane::kCellCount; ++index) {
    const QChar c = givens.at(index);
    if (c.isDigit() && c != QChar('0')) QTest::keyClicks(window.V[index], QString(c));
  }
  QString expectedShown = givens;
  expectedShown.replace(QChar('0'), QChar('.'));
  if (ShownGrid(window) != expectedShown) {
    std::fprintf(stderr, "typing the puzzle left %s in the cells\n", qPrintable(ShownGrid(window)));
    return std::nullopt;
  }
  QTest::mouseClick(window.cdValidate, Qt::LeftButton);
  if (!window.cdSolve->isEnabled()) {
    std::fprintf(stderr, "VALIDATE THE GRID did not make COMPUTER SOLUTION available\n");
    return std::nullopt;
  }
  // Lets the typing and validation reach the screen, so the count below holds
  // only the search's own frames.
  QTest::qWait(100);

  TurnCounter turns;
  FrameCounter frames(window, turns);
  Clicker clicker(window.lbInfo);

  turns.Start();
  clicker.StartPosting();
  const auto start = Clock::now();
  QTest::mouseClick(window.cdSolve, Qt::LeftButton);  // returns when the search has ended
  const auto end = Clock::now();
  clicker.StopPosting();
  turns.Stop();

  // Clicks posted just before the end are handled by the turns that follow.
  const auto drainDeadline = Clock::now() + std::chrono::seconds(5);
  while (clicker.latenciesMs().size() < clicker.posted() && Clock::now() < drainDeadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QString expected = QString::fromStdString(puzzle.result);
  if (ShownGrid(window) != expected) {
    std::fprintf(stderr, "the visual search ended with %s in the cells, the table says %s\n",
                 qPrintable(ShownGrid(window)), puzzle.result.c_str());
    return std::nullopt;
  }
  if (window.cdSolve->isEnabled()) {
    std::fprintf(stderr, "COMPUTER SOLUTION is still available: the search was stopped, not finished\n");
    return std::nullopt;
  }

  VisualRun run;
  run.seconds = Seconds(end - start);
  run.rate = static_cast<double>(puzzle.steps) / run.seconds;
  run.frames = frames.frames().size();
  run.framesPerSecond = static_cast<double>(run.frames) / run.seconds;
  run.longestFrameGapMs = LongestGapMs(start, frames.frames(), end);
  std::size_t turnsInSearch = 0;
  for (const Clock::time_point& t : turns.times()) turnsInSearch += t <= end;
  run.turns = turnsInSearch;
  run.longestTurnGapMs = LongestGapMs(start, turns.times(), end);
  run.paints = frames.paints();
  run.clicksPosted = clicker.posted();
  run.clickLatenciesMs = clicker.latenciesMs();
  window.hide();
  return run;
}

// ---------------------------------------------------------------------------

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
    } else if (arg == "--runs" && i + 1 < argc) {
      options.runs = std::atoi(argv[++i]);
      if (options.runs < 1) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: %s [--puzzle NAME] [--runs N]\n", argv[0]);
    return 2;
  }

  Puzzle puzzle;
  try {
    puzzle = quilvane::PuzzleNamed(options->puzzle);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  if (puzzle.result == "NONE") {
    std::fprintf(stderr, "%s has no solution: choose a puzzle whose result can be checked on screen\n",
                 puzzle.name.c_str());
    return 1;
  }

  // Declared before the application, so the server outlives its last client.
  PrivateXServer xserver;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    const std::optional<std::string> started = xserver.Start();
    if (!started) return 1;
    setenv("DISPLAY", started->c_str(), 1);
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  // The platform plugin aborts the program itself when it cannot connect.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    std::fprintf(stderr, "running on the %s platform, not xcb\n",
                 qPrintable(QGuiApplication::platformName()));
    return 1;
  }

  std::printf("puzzle: %s (%lld steps), %d run(s) each, display %s\n", puzzle.name.c_str(),
              static_cast<long long>(puzzle.steps), options->runs, std::getenv("DISPLAY"));
  std::fflush(stdout);

  std::vector<double> headlessRates;
  for (int i = 1; i <= options->runs; ++i) {
    const std::optional<HeadlessRun> run = RunHeadless(puzzle);
    if (!run) return 1;
    headlessRates.push_back(run->rate);
    std::printf("headless run %d: %.3f s, %.2f M steps/s\n", i, run->seconds, run->rate / 1e6);
    std::fflush(stdout);
  }

  std::vector<double> visualRates;
  double searchSeconds = 0;
  std::size_t totalFrames = 0;
  double lowestRunFps = 0;
  double longestFrameGapMs = 0;
  std::size_t clicksPosted = 0;
  std::vector<double> latencies;
  for (int i = 1; i <= options->runs; ++i) {
    const std::optional<VisualRun> run = RunVisual(puzzle);
    if (!run) return 1;
    visualRates.push_back(run->rate);
    searchSeconds += run->seconds;
    totalFrames += run->frames;
    lowestRunFps = i == 1 ? run->framesPerSecond : std::min(lowestRunFps, run->framesPerSecond);
    longestFrameGapMs = std::max(longestFrameGapMs, run->longestFrameGapMs);
    clicksPosted += run->clicksPosted;
    latencies.insert(latencies.end(), run->clickLatenciesMs.begin(), run->clickLatenciesMs.end());
    const double runMaxLatency =
        run->clickLatenciesMs.empty()
            ? 0.0
            : *std::max_element(run->clickLatenciesMs.begin(), run->clickLatenciesMs.end());
    std::printf(
        "visual run %d: %.3f s, %.2f M steps/s, %zu frames (%.1f/s, longest gap %.1f ms), "
        "%zu turns (%.1f/s, longest gap %.1f ms), %llu cell paints, %zu/%zu clicks handled (max %.1f ms)\n",
        i, run->seconds, run->rate / 1e6, run->frames, run->framesPerSecond, run->longestFrameGapMs,
        run->turns, static_cast<double>(run->turns) / run->seconds, run->longestTurnGapMs,
        static_cast<unsigned long long>(run->paints), run->clickLatenciesMs.size(), run->clicksPosted,
        runMaxLatency);
    std::fflush(stdout);
  }

  const double headless = Median(headlessRates);
  const double visual = Median(visualRates);
  const double ratio = visual / headless;
  std::printf("headless rate (median of %d): %.2f M steps/s\n", options->runs, headless / 1e6);
  std::printf("visual rate (median of %d): %.2f M steps/s\n", options->runs, visual / 1e6);
  std::printf("(a) visual/headless rate: %.3f  goal >= %.2f  %s\n", ratio, kRateRatioGoal,
              Verdict(ratio >= kRateRatioGoal));
  std::printf("(b) frames per second, all runs: %.1f (%zu frames in %.3f s)\n",
              static_cast<double>(totalFrames) / searchSeconds, totalFrames, searchSeconds);
  std::printf("(b) frames per second, slowest run: %.1f  goal >= %.0f  %s\n", lowestRunFps,
              kFramesPerSecondGoal, Verdict(lowestRunFps >= kFramesPerSecondGoal));
  std::printf("(b) longest gap between frames: %.1f ms  goal <= %.1f ms  %s\n", longestFrameGapMs,
              kFrameGapGoalMs, Verdict(longestFrameGapMs <= kFrameGapGoalMs));
  if (latencies.empty()) {
    std::printf(
        "(c) click latency: no click was posted during the search (%zu posted)  goal max <= %.0f ms  MISS\n",
        clicksPosted, kClickLatencyGoalMs);
  } else {
    double sum = 0;
    for (double latency : latencies) sum += latency;
    const double mean = sum / static_cast<double>(latencies.size());
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    const bool allHandled = latencies.size() == clicksPosted;
    std::printf("(c) click latency mean: %.2f ms over %zu clicks\n", mean, latencies.size());
    std::printf("(c) click latency max: %.2f ms%s  goal <= %.0f ms  %s\n", worst,
                allHandled ? "" : " (some clicks were never handled)", kClickLatencyGoalMs,
                Verdict(allHandled && worst <= kClickLatencyGoalMs));
  }
  std::printf("visual/headless: %.3f\n", ratio);
  std::fflush(stdout);
  return 0;
}
