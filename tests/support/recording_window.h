// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A stand-in window for logic tests that records messages and button states.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/window_services.h"

namespace quilvane {

struct RecordedMessage {
  std::string prompt;
  MessageIcon icon;
  std::string title;
  bool operator==(const RecordedMessage&) const = default;
};

// Stands in for the window in tests, benchmarks and fuzzers: records what the
// logic asks of it, answers at once, and keeps no grid of its own.
class RecordingWindow : public WindowServices {
 public:
  using WindowServices::ShowMessage;
  void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) override {
    messages.push_back({std::string(prompt), icon, std::string(title)});
  }
  void SetCdSolveEnabled(bool enabled) override { cdSolveEnabled = enabled; }
  void FocusCdReset() override { ++resetFocusMoves; }
  bool ProcessEvents() override {
    ++eventCalls;
    return !onEvents || onEvents();
  }

  std::vector<RecordedMessage> messages;
  bool cdSolveEnabled = false;
  int resetFocusMoves = 0;
  std::int64_t eventCalls = 0;
  // Runs inside each event-processing call; returning false stops the search.
  std::function<bool()> onEvents;
};

}  // namespace quilvane
