// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Probes the visual benchmark puts on the real window: frames, grids shown and click delays.

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "board/cell_box.h"
#include "grid/grid_model.h"

class QPointingDevice;
class QWidget;

// What visual_bench watches while the real window searches.
namespace quilvane::bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d);
// The longest wait between start, the marks up to end, and end.
double LongestGapMs(Clock::time_point start, const std::vector<Clock::time_point>& marks, Clock::time_point end);

// Counts event-loop turns: a high-priority posted event that posts itself
// again is delivered once per turn, ahead of the turn's repaints.
class TurnCounter : public QObject {
 public:
  void Start();
  void Stop();
  std::uint64_t turn() const { return turn_; }
  const std::vector<Clock::time_point>& times() const { return times_; }

 protected:
  void customEvent(QEvent* event) override;

 private:
  void Post();

  bool running_ = false;
  std::uint64_t turn_ = 0;
  std::vector<Clock::time_point> times_;
};

// Sees every paint of every cell. A turn counts as a frame when some cell
// painted in it shows a text it did not show at its previous paint: a cell
// repainted only because a neighbour's overlapping edge changed, or for its
// cursor, brings nothing new to the eye. Each frame's grid is kept, so the
// number of different grids shown can be told.
class FrameCounter : public QObject {
 public:
  FrameCounter(const std::array<CellBox*, kCellCount>& cells, const TurnCounter& turns);
  ~FrameCounter() override;

  // Counts the grid on screen now, at the end of the search.
  void Finish();
  const std::vector<Clock::time_point>& frames() const { return frames_; }
  std::size_t differentGrids() const { return grids_.size(); }
  std::uint64_t paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString ShownGrid() const;

  std::array<CellBox*, kCellCount> cells_;
  const TurnCounter& turns_;
  std::array<QString, kCellCount> shown_;
  std::vector<Clock::time_point> frames_;
  std::uint64_t frameTurn_ = 0;
  std::uint64_t paints_ = 0;
  std::set<QString> grids_;  // as each frame left the screen
};

// Asks for clicks from its own thread, as a user clicking while the search
// runs would, and times how long each request waits in the window thread's
// event queue before that thread delivers the click to a harmless widget.
// (Mouse events are built on the window's thread: building one reaches into
// the pointing device's shared state.)
class Clicker : public QObject {
 public:
  explicit Clicker(QWidget* target);
  ~Clicker() override;

  void StartPosting();
  void StopPosting();
  std::size_t posted() const;
  const std::vector<double>& latenciesMs() const { return latenciesMs_; }

 protected:
  void customEvent(QEvent* event) override;

 private:
  void PostLoop();
  void Click();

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

}  // namespace quilvane::bench
