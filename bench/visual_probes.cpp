// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// What the visual benchmark watches: frames painted, grids shown, clicks answered.

#include "visual_probes.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <algorithm>

namespace quilvane::bench {
namespace {

// Measures a live window from inside its event loop. TurnCounter posts a high-priority event that
// posts itself again on each delivery, stamping the time and numbering each turn. FrameCounter
// filters the cells' paint events and uses that turn number to group text changes into frames,
// keeping each frame's grid as a string. Clicker's own thread posts click requests at a fixed
// interval; the window thread times how long each waited, then sends a press and a release. Start
// the turns before the clicks, stop the clicks before the turns, and call Finish after the queue
// drains.
constexpr QEvent::Type kTurn = QEvent::User;
constexpr QEvent::Type kClickRequest = static_cast<QEvent::Type>(QEvent::User + 1);

// A click asked for from the clicking thread; its number rides along.
struct ClickRequest : QEvent {
  explicit ClickRequest(std::size_t number) : QEvent(kClickRequest), sequence(number) {}
  std::size_t sequence;
};
// Not a multiple of the window's 10 ms turn interval, so the clicks land at
// every phase of it.
constexpr auto kClickInterval = std::chrono::milliseconds(37);

}  // namespace

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Marks must be in time order, because the first mark past end stops the scan. Example: start 0,
// marks 4 and 20 ms, end 25 gives gaps 4, 16 and 5, so the result is 16.
double LongestGapMs(Clock::time_point start, const std::vector<Clock::time_point>& marks, Clock::time_point end) {
  double longest = 0;
  Clock::time_point previous = start;
  for (const Clock::time_point& mark : marks) {
    if (mark > end) break;
    longest = std::max(longest, Milliseconds(mark - previous));
    previous = mark;
  }
  return std::max(longest, Milliseconds(end - previous));
}

void TurnCounter::Start() {
  running_ = true;
  Post();
}

void TurnCounter::Stop() {
  running_ = false;
  // Drops the turn event still queued; the running_ check in customEvent covers one already being
  // delivered.
  QCoreApplication::removePostedEvents(this, kTurn);
}

void TurnCounter::customEvent(QEvent* event) {
  if (event->type() != kTurn || !running_) return;
  ++turn_;
  times_.push_back(Clock::now());
  Post();
}

void TurnCounter::Post() { QCoreApplication::postEvent(this, new QEvent(kTurn), Qt::HighEventPriority); }

FrameCounter::FrameCounter(const std::array<CellBox*, kCellCount>& cells, const TurnCounter& turns)
    : cells_(cells), turns_(turns) {
  for (CellBox* cell : cells_) {
    // Seeding with the current text keeps a first paint that changes nothing from counting as a
    // frame.
    shown_[cell->index()] = cell->text();
    cell->installEventFilter(this);
  }
}

FrameCounter::~FrameCounter() {
  for (CellBox* cell : cells_) cell->removeEventFilter(this);
}

void FrameCounter::Finish() { grids_.insert(ShownGrid()); }

QString FrameCounter::ShownGrid() const {
  QString grid;
  for (const QString& text : shown_) grid += (text.isEmpty() ? QStringLiteral(".") : text) + QChar('|');
  return grid;
}

bool FrameCounter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  auto* cell = static_cast<CellBox*>(watched);
  ++paints_;
  const QString text = cell->text();
  if (text == shown_[cell->index()]) return false;
  // Cells changing within one turn join that turn's frame, so frameTurn_ only moves when the turn
  // number does.
  if (frames_.empty() || turns_.turn() != frameTurn_) {
    // A new frame: what the screen held until now was the last one's grid.
    if (!frames_.empty()) grids_.insert(ShownGrid());
    frames_.push_back(Clock::now());
    frameTurn_ = turns_.turn();
  }
  shown_[cell->index()] = text;
  // Returning false lets the paint go ahead; the filter only watches.
  return false;
}

Clicker::Clicker(QWidget* target)
    : target_(target),
      device_(QPointingDevice::primaryPointingDevice()),
      local_(QPointF(target->rect().center())),
      global_(QPointF(target->mapToGlobal(target->rect().center()))) {}

Clicker::~Clicker() { StopPosting(); }

void Clicker::StartPosting() {
  thread_ = std::thread([this] { PostLoop(); });
}

void Clicker::StopPosting() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // A second call, as the destructor makes, only sets stop_ again and skips the join.
  if (thread_.joinable()) thread_.join();
}

std::size_t Clicker::posted() const {
  std::lock_guard lock(mutex_);
  return postedAt_.size();
}

void Clicker::customEvent(QEvent* event) {
  if (event->type() != kClickRequest) return;
  const auto handled = Clock::now();
  const std::size_t sequence = static_cast<ClickRequest*>(event)->sequence;
  {
    std::lock_guard lock(mutex_);
    // The lock is needed because the posting thread appends to postedAt_ while this thread reads
    // it.
    latenciesMs_.push_back(Milliseconds(handled - postedAt_[sequence]));
  }
  Click();
}

void Clicker::Click() {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, local_, global_, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier, device_);
    QCoreApplication::sendEvent(target_, &click);
  }
}

void Clicker::PostLoop() {
  std::unique_lock lock(mutex_);
  // The wait gives up the lock; a timeout returns false and posts one request, while stop_ ends
  // the loop.
  while (!wake_.wait_for(lock, kClickInterval, [this] { return stop_; })) {
    postedAt_.push_back(Clock::now());
    QCoreApplication::postEvent(this, new ClickRequest(postedAt_.size() - 1));
  }
}

}  // namespace quilvane::bench
