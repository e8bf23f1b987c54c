#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grid_model.h"

namespace quilvane {

struct RecordedMessage {
  std::string prompt;
  MessageIcon icon;
  std::string title;
  bool operator==(const RecordedMessage&) const = default;
};

// The grid, the lists and the window's answers kept in memory, with a record
// of what the logic asked of the window. Stands in for the real window in
// tests, benchmarks and fuzzers.
class MemoryWindow : public WindowServices {
 public:
  struct Cell {
    std::string text;
    bool enabled = true;
    int fontSize = kFullSizePoints;
    bool bold = true;
  };

  // Each character is a cell in index order: '.' or '0' leaves it empty,
  // anything else is typed at full size.
  static MemoryWindow FromPuzzle(std::string_view puzzle81);

  std::string_view CellText(int index) const override { return cells[index].text; }
  void SetCellText(int index, std::string_view text) override { AssignText(cells[index].text, text); }
  bool CellEnabled(int index) const override { return cells[index].enabled; }
  void SetCellEnabled(int index, bool enabled) override { cells[index].enabled = enabled; }
  int CellFontSize(int index) const override { return cells[index].fontSize; }
  void SetCellFontSize(int index, int points) override { cells[index].fontSize = points; }
  void SetCellBold(int index, bool bold) override { cells[index].bold = bold; }
  TextList& lstBin() override { return working; }
  TextList& lbTest() override { return test; }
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

  // The 81 cell texts joined, for comparing whole grids at a glance.
  std::string Texts() const;
  // Puts text at full size into a cell, as a user typing it would.
  void Type(int index, std::string_view text);

  std::array<Cell, kCellCount> cells{};
  TextList working;
  TextList test;
  std::vector<RecordedMessage> messages;
  bool cdSolveEnabled = false;
  int resetFocusMoves = 0;
  std::int64_t eventCalls = 0;
  // Runs inside each event-processing call; returning false stops the search.
  std::function<bool()> onEvents;
};

}  // namespace quilvane
