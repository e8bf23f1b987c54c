// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of VALIDATE THE GRID: locks, the working list and repeats.

#include <gtest/gtest.h>

#include <map>

#include "commands/validation.h"
#include "grid_setup.h"
#include "recording_window.h"

namespace quilvane {
namespace {

// The box shown when VALIDATE THE GRID finds a repeat, with the default application title.
const RecordedMessage kInputError{"Input Error!", MessageIcon::Critical, "Quilvane"};

using Texts81 = std::map<int, std::string>;

// Every peer of cell 80 holds a distinct number, so none reads 0, and 80 holds "0".
Texts81 ZeroAmidDistinctPeers() {
  Texts81 typed;
  // Every peer of cell 80 has a lower index. When cell 80 is checked, all of its peers are already
  // listed with distinct numbers, and none of them is 0.
  for (int index : PeersOf(80)) typed[index] = std::to_string(100 + index);
  typed[80] = "0";
  return typed;
}

Texts81 ZeroAfterAnEmptyPeer() {
  Texts81 typed = ZeroAmidDistinctPeers();
  // Cell 79 now has no entry, so it is listed as "0", and the "0" in cell 80 repeats it in row 8.
  typed.erase(79);  // its placeholder reads 0
  return typed;
}

// Entries and temporary numbers to set up, and whether validation must pass.
struct ValidationCase {
  const char* name;
  Texts81 typed;      // full-size entries
  Texts81 temporary;  // small numbers
  bool verdict;
};

void PrintTo(const ValidationCase& validation, std::ostream* out) { *out << validation.name; }

class ValidateCommand : public testing::TestWithParam<ValidationCase> {};

// Whatever the verdict: entries are locked and listed as typed, every other
// cell stays as it was and is listed as "0".
TEST_P(ValidateCommand, LocksAndListsEntriesThenJudges) {
  const ValidationCase& validation = GetParam();
  Grid grid;
  for (const auto& [index, text] : validation.typed) Type(grid, index, text);
  for (const auto& [index, text] : validation.temporary) MakeTemporary(grid, index, text);
  RecordingWindow window;

  // The command both enables COMPUTER SOLUTION on success and shows Input Error! on failure.
  RunValidateCommand(grid, window);

  ASSERT_EQ(grid.lstBin.Count(), 81);
  for (int index = 0; index < kCellCount; ++index) {
    const auto typed = validation.typed.find(index);
    const bool given = typed != validation.typed.end();
    EXPECT_EQ(grid[index].enabled, !given) << index;
    // Givens are listed exactly as typed, " 7" with its space included. Every other cell is listed
    // as "0".
    EXPECT_EQ(grid.lstBin.Text(index), given ? typed->second : "0") << index;
  }
  // Temporary numbers keep their text and are not locked.
  for (const auto& [index, text] : validation.temporary) EXPECT_EQ(grid[index].text, text);
  EXPECT_EQ(window.cdSolveEnabled, validation.verdict);
  EXPECT_EQ(window.messages, validation.verdict ? std::vector<RecordedMessage>{} : std::vector{kInputError});
}

// Row: cells 9 and 17 lie in row 2. Column: cells 2 and 74 lie in column 3. Box: cells 60 and 80
// (r7c7, r9c9) lie in box 9. A "0" or a text reading 0 in cell 0 meets later peers that still read
// 0. Out-of-range numbers pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateCommand,
    testing::Values(ValidationCase{"EmptyGrid", {}, {}, true},
                    ValidationCase{"GivensListedAsTyped", {{0, "5"}, {40, " 7"}, {80, "9"}}, {}, true},
                    ValidationCase{"RepeatInARow", {{9, "4"}, {17, "4"}}, {}, false},
                    ValidationCase{"RepeatInAColumn", {{2, "4"}, {74, "4"}}, {}, false},
                    ValidationCase{"RepeatInABox", {{60, "4"}, {80, "4"}}, {}, false},
                    ValidationCase{"TemporaryNumberIsNeitherGivenNorChecked", {{0, "3"}}, {{1, "3"}}, true},
                    ValidationCase{"GivenZeroInCellZeroAlwaysFails", {{0, "0"}}, {}, false},
                    ValidationCase{"TextWithoutANumberReadsZero", {{0, "abc"}}, {}, false},
                    ValidationCase{"OutOfRangeNumbersAreNotLookedAt",
                                   {{0, "10"}, {1, "-1"}, {2, "99999999999"}}, {}, true},
                    ValidationCase{"GivenZeroAmidDistinctPeers", ZeroAmidDistinctPeers(), {}, true},
                    ValidationCase{"GivenZeroAfterAnEmptyPeer", ZeroAfterAnEmptyPeer(), {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed validation shows the error but does not withdraw a COMPUTER SOLUTION that an earlier
// success enabled.
TEST(ValidateGrid, FailureLeavesAnEnabledComputerSolutionEnabled) {
  Grid grid;
  RecordingWindow window;
  RunValidateCommand(grid, window);
  ASSERT_TRUE(window.cdSolveEnabled);
  Type(grid, 0, "1");
  Type(grid, 1, "1");
  RunValidateCommand(grid, window);
  EXPECT_EQ(window.messages, std::vector{kInputError});
  EXPECT_TRUE(window.cdSolveEnabled);
}

TEST(ValidateGrid, AgainTakesEntriesTypedSinceAsGivens) {
  Grid grid;
  Type(grid, 0, "1");
  // Validating again rebuilds all 81 slots of the list and locks the 2 typed into cell 50 since
  // the last run.
  ASSERT_TRUE(ValidateGrid(grid));
  Type(grid, 50, "2");
  EXPECT_TRUE(ValidateGrid(grid));
  EXPECT_FALSE(grid[50].enabled);
  EXPECT_EQ(grid.lstBin.Text(50), "2");
  EXPECT_EQ(grid.lstBin.Count(), 81);
}

}  // namespace
}  // namespace quilvane
