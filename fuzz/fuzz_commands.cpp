// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The commands as the window issues them, in arbitrary order on arbitrary
// cells, through the recording window; after each one the grid, the lists,
// the button and the messages are checked against what that command promises.
//
// Input, read byte by byte (a spent input reads 0, so the last command is
// still whole); at most kMaxCommands commands per input:
//   op = byte % 8
//   0 type     c = byte, cell = c % 81, length = byte % 8, then that many bytes
//              of text; typed at full size, as the keyboard does
//   1 font     c = byte, cell = c % 81, then s = byte: s % 3 == 0 gives 24
//              points, 1 gives 8, 2 gives s itself
//   2 validate RunValidateCommand
//   3 solve    RunSolveCommand; b = byte, the window asks the search to stop at
//              its (80 * b + 1)-th event turn, so up to 20401 steps
//   4 test     RunTestCommand
//   5 reset    ClearGrid
//   6 write    like type, but the cell keeps its font size (a cell showing a
//              temporary number stays small)
//   7 load     81 bytes, one a cell: '1'..'9' types that digit, '.' empties
//              the cell at full size, any other byte leaves the cell alone
// Edits (0, 1, 6, 7) skip locked cells, which take no input in the window,
// except that 0, 1 and 6 with c >= 162 reach them too, as a program driving
// the window could: only then can a locked cell lose its entry.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "commands/grid_reset.h"
#include "commands/solution_check.h"
#include "commands/solver.h"
#include "commands/validation.h"
#include "grid/grid_model.h"
#include "grid/numeric_reading.h"
#include "grid_setup.h"
#include "recording_window.h"

namespace {

using quilvane::fuzzing::Require;

using quilvane::Cell;
using quilvane::Grid;
using quilvane::MessageIcon;
using quilvane::RecordedMessage;
using quilvane::RecordingWindow;

constexpr int kCells = 81;
constexpr int kMaxCommands = 48;

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Spent() const { return pos_ >= size_; }
  std::uint8_t Next() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Text(std::size_t length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) text += static_cast<char>(Next());
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

bool SameCell(const Cell& a, const Cell& b) {
  return a.text == b.text && a.enabled == b.enabled && a.points == b.points && a.bold == b.bold &&
         a.centred == b.centred;
}

bool SameCells(const Grid& a, const Grid& b) {
  for (int i = 0; i < kCells; ++i) {
    if (!SameCell(a[i], b[i])) return false;
  }
  return true;
}

bool SameTexts(const Grid& a, const Grid& b) {
  for (int i = 0; i < kCells; ++i) {
    if (a[i].text != b[i].text) return false;
  }
  return true;
}

std::vector<std::string> ListTexts(const quilvane::TextList& list) {
  std::vector<std::string> texts;
  for (int k = 0; k < list.Count(); ++k) texts.push_back(list.Text(k));
  return texts;
}

// Written out here rather than taken from the peer table under test.
bool ArePeers(int a, int b) {
  if (a == b) return false;
  const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
  return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
}

bool IsDigitText(const std::string& text) { return text.size() == 1 && text[0] >= '1' && text[0] <= '9'; }

// What the grid and the window looked like when a command began.
struct Before {
  Grid grid;
  bool button;
  std::size_t messages;
  int focusMoves;
  std::int64_t eventCalls;
};

class Session {
 public:
  void Run(ByteReader& in) {
    for (int done = 0; done < kMaxCommands && !in.Spent(); ++done) {
      switch (in.Next() % 8) {
        case 0: Edit(in, true); break;
        case 1: Font(in); break;
        case 2: Validate(); break;
        case 3: Solve(in); break;
        case 4: Test(); break;
        case 5: Reset(); break;
        case 6: Edit(in, false); break;
        case 7: Load(in); break;
      }
      RequireExpectedLocks("locks differ from the expected ones");
    }
  }

 private:
  bool Holds(int i) const { return quilvane::HoldsEntry(grid_[i]); }
  int Reading(int i) const { return Holds(i) ? quilvane::ReadNumber(grid_[i].text) : 0; }
  Before Snapshot() const {
    return {grid_, window_.cdSolveEnabled, window_.messages.size(), window_.resetFocusMoves, window_.eventCalls};
  }
  void RequireExpectedLocks(const char* what) const {
    for (int i = 0; i < kCells; ++i) Require(grid_[i].enabled == unlocked_[i], what);
  }

  static bool PastLocks(std::uint8_t c) { return c >= 2 * kCells; }

  void Edit(ByteReader& in, bool fullSize) {
    const std::uint8_t c = in.Next();
    const int cell = c % kCells;
    const std::string text = in.Text(in.Next() % 8);
    if (!grid_[cell].enabled && !PastLocks(c)) return;
    if (fullSize) {
      quilvane::Type(grid_, cell, text);
    } else {
      grid_.Edit(cell).text = text;
    }
  }

  void Font(ByteReader& in) {
    const std::uint8_t c = in.Next();
    const int cell = c % kCells;
    const std::uint8_t s = in.Next();
    const int points = s % 3 == 0 ? quilvane::kFullSizePoints : s % 3 == 1 ? quilvane::kSmallPoints : s;
    if (grid_[cell].enabled || PastLocks(c)) grid_.Edit(cell).points = points;
  }

  void Load(ByteReader& in) {
    for (int cell = 0; cell < kCells; ++cell) {
      const char c = static_cast<char>(in.Next());
      if (!grid_[cell].enabled) continue;
      if (c >= '1' && c <= '9') quilvane::Type(grid_, cell, std::string(1, c));
      if (c == '.') quilvane::Type(grid_, cell, "");
    }
  }

  // A validation locks what holds an entry and unlocks nothing.
  void ExpectValidationLocks() {
    for (int i = 0; i < kCells; ++i) {
      if (Holds(i)) unlocked_[i] = false;
    }
  }

  // Each entry meets only the earlier cells: later ones are not listed yet
  // and read 0.
  bool ExpectedValidationVerdict() const {
    for (int i = 0; i < kCells; ++i) {
      if (!Holds(i)) continue;
      for (int j = 0; j < kCells; ++j) {
        if (ArePeers(i, j) && (j < i ? Reading(j) : 0) == Reading(i)) return false;
      }
    }
    return true;
  }

  void Validate() {
    const bool expectedVerdict = ExpectedValidationVerdict();
    std::vector<std::string> expectedList;
    for (int i = 0; i < kCells; ++i) expectedList.push_back(Holds(i) ? grid_[i].text : "0");
    const Before before = Snapshot();
    ExpectValidationLocks();

    quilvane::RunValidateCommand(grid_, window_);

    Require(grid_.lstBin.Count() == kCells, "validation left the working list without 81 entries");
    Require(ListTexts(grid_.lstBin) == expectedList, "validation listed other texts than the cells'");
    Require(SameTexts(grid_, before.grid), "validation changed a cell's text");
    if (expectedVerdict) {
      Require(window_.cdSolveEnabled, "a clean validation left COMPUTER SOLUTION off");
      Require(window_.messages.size() == before.messages, "a clean validation showed a message");
      return;
    }
    Require(window_.cdSolveEnabled == before.button, "a failed validation touched COMPUTER SOLUTION");
    Require(window_.messages.size() == before.messages + 1 &&
                window_.messages.back() == RecordedMessage{"Input Error!", MessageIcon::Critical,
                                                           std::string(quilvane::kApplicationTitle)},
            "a failed validation did not say Input Error! once");
  }

  // The rejection to expect, worked out from the cells: the first entry
  // reading outside 0..9, or reading 1..9 like another entry among its peers,
  // decides, range before repeats. A cell without an entry is listed as 0 and
  // never fails; nor does an entry that reads 0 (such as "x"), which the
  // search then passes over as a given.
  std::string ExpectedRejection() const {
    for (int i = 0; i < kCells; ++i) {
      const int value = Reading(i);
      if (!Holds(i) || value == 0) continue;
      if (value < 0 || value > 9) return "ERROR";
      for (int j = 0; j < kCells; ++j) {
        if (ArePeers(i, j) && Holds(j) && Reading(j) == value) return "INPUT ERROR";
      }
    }
    return "";
  }

  // The search as the window would run it, told to stop at its stopTurn-th turn.
  struct StopRecord {
    bool stopped = false;
    Grid grid;
    std::vector<std::string> working;
  };
  StopRecord SolveStoppingAt(std::int64_t stopTurn) {
    std::int64_t turns = 0;
    StopRecord stop;
    window_.onEvents = [&] {
      // The search's first step: its validation is done.
      if (++turns == 1) RequireExpectedLocks("the search started with other locks than expected");
      if (turns < stopTurn) return true;
      stop = {true, grid_, ListTexts(grid_.lstBin)};
      return false;
    };
    quilvane::RunSolveCommand(grid_, window_);
    window_.onEvents = nullptr;
    return stop;
  }

  void Solve(ByteReader& in) {
    // Up to 80 * 255 + 1 steps.
    const std::int64_t stopTurn = 80 * static_cast<std::int64_t>(in.Next()) + 1;
    const std::string rejection = ExpectedRejection();
    const Before before = Snapshot();
    ExpectValidationLocks();

    const StopRecord stop = SolveStoppingAt(stopTurn);

    Require(grid_.lstBin.Count() == kCells, "a solve left the working list without 81 entries");
    for (int i = 0; i < kCells; ++i) {
      if (grid_[i].enabled) continue;
      Require(grid_[i].text == before.grid[i].text && grid_[i].points == before.grid[i].points,
              "the search wrote into a locked cell");
    }
    if (!rejection.empty()) return RequireRejected(before, rejection);
    const std::int64_t calls = window_.eventCalls - before.eventCalls;
    Require(calls >= 1, "an accepted solve never gave the window a turn");
    Require(window_.messages.size() == before.messages, "an accepted solve showed a message");
    Require(window_.resetFocusMoves == before.focusMoves, "an accepted solve moved the focus");
    if (stop.stopped) return RequireStopped(before, stop, calls == stopTurn);
    Require(!window_.cdSolveEnabled, "a finished solve left COMPUTER SOLUTION on");
    if (FreeCellsSolved()) return RequireSolvedGridPasses();
    RequireExhausted(before);
  }

  void RequireRejected(const Before& before, const std::string& rejection) {
    Require(window_.eventCalls == before.eventCalls,
            "a solve went searching though an entry reads outside 0..9 or repeats a peer");
    Require(SameTexts(grid_, before.grid), "a rejected solve changed a cell's text");
    Require(window_.messages.size() == before.messages + 1 &&
                window_.messages.back() == RecordedMessage{"Check Input", MessageIcon::Critical, rejection},
            "a rejected solve did not say Check Input once, under the expected title");
    Require(window_.resetFocusMoves == before.focusMoves + 1, "a rejected solve did not move focus to RESET");
    Require(!window_.cdSolveEnabled, "a rejected solve left COMPUTER SOLUTION on");
  }

  void RequireStopped(const Before& before, const StopRecord& stop, bool stoppedOnTime) {
    Require(stoppedOnTime, "the search went on asking for events after it was told to stop");
    Require(SameCells(grid_, stop.grid), "the search changed a cell after it was told to stop");
    Require(ListTexts(grid_.lstBin) == stop.working, "the search changed the working list after it was told to stop");
    Require(window_.cdSolveEnabled == before.button, "a stopped solve touched COMPUTER SOLUTION");
  }

  // Solved when every free cell holds a digit, entered in the working list too.
  bool FreeCellsSolved() const {
    for (int i = 0; i < kCells; ++i) {
      if (!grid_[i].enabled) continue;
      if (!IsDigitText(grid_[i].text) || grid_[i].points != quilvane::kFullSizePoints ||
          grid_.lstBin.Text(i) != grid_[i].text) {
        return false;
      }
    }
    return true;
  }

  // The search passes over locked cells, so a locked cell that lost its entry
  // leaves the grid incomplete; otherwise the grid must pass.
  void RequireSolvedGridPasses() const {
    bool lockedHold = true;
    for (int i = 0; i < kCells; ++i) {
      if (grid_[i].enabled) continue;
      lockedHold = lockedHold && Holds(i);
      // Givens reading 0 clash only when they are peers: the test may go either way.
      if (Holds(i) && Reading(i) == 0) return;
    }
    Grid judged = grid_;  // judge a copy: testing is not part of the sequence
    RecordingWindow judge;
    Require(quilvane::RunTestCommand(judged, judge) == lockedHold,
            lockedHold ? "a solved grid fails TEST YOUR SOLUTION"
                       : "a grid with an empty locked cell passes TEST YOUR SOLUTION");
  }

  // The search ran out of numbers in the first free cell: every free cell it
  // reached was given back as 0, the rest it never touched.
  void RequireExhausted(const Before& before) const {
    int firstFree = -1;
    for (int i = 0; i < kCells; ++i) {
      if (!grid_[i].enabled) continue;
      if (firstFree < 0) firstFree = i;
      const std::string& text = grid_[i].text;
      Require(grid_.lstBin.Text(i) == "0", "an exhausted search left a free cell listed other than 0");
      Require(text == "0" || (text == before.grid[i].text && grid_[i].points == before.grid[i].points),
              "an exhausted search left a free cell other than 0 or untouched");
    }
    Require(firstFree >= 0 && grid_[firstFree].text == "0",
            "a finished search neither solved the grid nor cleared its first free cell");
  }

  void Test() {
    std::vector<int> readings;
    for (int i = 0; i < kCells; ++i) {
      if (Holds(i)) readings.push_back(Reading(i));
    }
    // With all 81 cells listed, list position and cell index coincide.
    bool expectedVerdict = readings.size() == kCells;
    for (int i = 0; expectedVerdict && i < kCells; ++i) {
      for (int j = 0; j < kCells; ++j) {
        if (ArePeers(i, j) && readings[i] == readings[j]) expectedVerdict = false;
      }
    }
    const Before before = Snapshot();

    const bool verdict = quilvane::RunTestCommand(grid_, window_);

    Require(verdict == expectedVerdict, "TEST YOUR SOLUTION gave the wrong verdict");
    Require(SameCells(grid_, before.grid), "TEST YOUR SOLUTION changed a cell");
    Require(grid_.lbTest.Count() == static_cast<int>(readings.size()),
            "the test list does not hold exactly the entries");
    const std::size_t shown = readings.size() == kCells ? 1 : 2;
    Require(window_.messages.size() == before.messages + shown, "TEST YOUR SOLUTION showed the wrong number of messages");
    Require(window_.messages.back().icon == (verdict ? MessageIcon::Exclamation : MessageIcon::Critical),
            "the last message does not match the verdict");
  }

  void Reset() {
    quilvane::ClearGrid(grid_, window_);
    unlocked_.fill(true);
    for (int i = 0; i < kCells; ++i) {
      const Cell& cell = grid_[i];
      Require(cell.text.empty() && cell.enabled && cell.points == quilvane::kFullSizePoints,
              "RESET left a cell filled, locked or small");
    }
    Require(grid_.lstBin.Count() == 0, "RESET left entries in the working list");
    Require(!window_.cdSolveEnabled, "RESET left COMPUTER SOLUTION on");
  }

  Grid grid_;
  RecordingWindow window_;
  std::array<bool, kCells> unlocked_ = [] {
    std::array<bool, kCells> all{};
    all.fill(true);
    return all;
  }();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  Session session;
  session.Run(in);
  return 0;
}
