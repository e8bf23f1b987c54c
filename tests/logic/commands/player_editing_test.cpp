// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the player's board's edits and of the repeats it shows.

#include "commands/player_editing.h"

#include <gtest/gtest.h>

#include "commands/validation.h"
#include "grid_setup.h"

namespace quilvane {
namespace {

// PlaceDigit returns true when it changes the cell. Cell 0's typed "6" becomes "8". Cell 1's
// temporary "28" becomes the entry "3" and takes the bold, centred look, so HoldsEntry now treats
// it as an entry.
TEST(PlaceDigit, ReplacesAnEntryOrMarksAtFullSize) {
  Grid grid;
  Type(grid, 0, "6");
  MakeTemporary(grid, 1, "28");
  ASSERT_TRUE(PlaceDigit(grid, 0, 8, false));
  ASSERT_TRUE(PlaceDigit(grid, 1, 3, false));
  EXPECT_EQ(grid[0].text, "8");
  EXPECT_EQ(grid[1].text, "3");
  EXPECT_TRUE(HoldsEntry(grid[1]));
  EXPECT_TRUE(grid[1].bold && grid[1].centred);
}

// Cells 1 and 2 share box 0 with both cell 0 and cell 9. Placing 5 with false leaves their "35"
// marks as they were. Placing 5 with true strips the 5 from both peers, leaving "3".
TEST(PlaceDigit, RemovesTheDigitFromPeersMarksOnlyWhenAsked) {
  Grid grid;
  MakeTemporary(grid, 1, "35");
  MakeTemporary(grid, 2, "35");
  PlaceDigit(grid, 0, 5, false);
  EXPECT_EQ(grid[1].text, "35");
  PlaceDigit(grid, 9, 5, true);
  EXPECT_EQ(grid[1].text, "3");
  EXPECT_EQ(grid[2].text, "3");
}

// GridFromPuzzle("5") puts a 5 in cell 0, and ValidateGrid locks it as a given. Both edits then
// return false and its text stays "5". Cell 1 is free, so it may still change.
TEST(PlayerEditing, NeverChangesAGiven) {
  Grid grid = GridFromPuzzle("5");
  ASSERT_TRUE(ValidateGrid(grid));
  EXPECT_FALSE(MayChange(grid, 0));
  EXPECT_TRUE(MayChange(grid, 1));
  EXPECT_FALSE(PlaceDigit(grid, 0, 3, true));
  EXPECT_FALSE(ClearCell(grid, 0));
  EXPECT_EQ(grid[0].text, "5");
}

// "68" is a typed entry even though it is no single digit, and ClearCell still empties it. Both
// cells read as empty afterwards, and the temporary cell gets kFullSizePoints back.
TEST(ClearCell, EmptiesANumberOrMarksBackToFullSize) {
  Grid grid;
  Type(grid, 0, "68");
  MakeTemporary(grid, 1, "28");
  ASSERT_TRUE(ClearCell(grid, 0));
  ASSERT_TRUE(ClearCell(grid, 1));
  EXPECT_EQ(Texts(grid).substr(0, 2), "..");
  EXPECT_EQ(grid[1].points, kFullSizePoints);
}

// One pair of cells that both get a 4, and whether they share a row, column or box.
struct RepeatCase {
  const char* name;
  int first;
  int second;
  bool repeats;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class RepeatedEntriesTable : public testing::TestWithParam<RepeatCase> {};

// The 9 in cell 80 shares no unit with any of the pairs. The count check therefore proves that
// only the pair itself is marked, and nothing else.
TEST_P(RepeatedEntriesTable, MarksBothCellsOfARepeatAndNothingElse) {
  const RepeatCase& c = GetParam();
  Grid grid;
  Type(grid, c.first, "4");
  Type(grid, c.second, "4");
  Type(grid, 80, "9");
  const std::bitset<kCellCount> repeated = RepeatedEntries(grid);
  EXPECT_EQ(repeated.test(c.first), c.repeats);
  EXPECT_EQ(repeated.test(c.second), c.repeats);
  EXPECT_EQ(repeated.count(), c.repeats ? 2u : 0u);
}

// Row: 36 and 44 are r5c1 and r5c9. Column: 4 and 76 are r1c5 and r9c5. Box: 0 and 20 are r1c1 and
// r3c3, which share only box 1. Apart: 0 and 40 (r5c5) share no unit.
INSTANTIATE_TEST_SUITE_P(Pairs, RepeatedEntriesTable,
                         testing::Values(RepeatCase{"Row", 36, 44, true}, RepeatCase{"Column", 4, 76, true},
                                         RepeatCase{"Box", 0, 20, true}, RepeatCase{"Apart", 0, 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The given 7 in cell 0 and the typed 7 in cell 8 share row 0, so both are marked. The temporary 7
// in cell 2 is in the same row, but it is not counted.
TEST(RepeatedEntries, CountsGivensAndEntriesButNeitherMarksNorEmptyCells) {
  Grid grid = GridFromPuzzle("7");
  ASSERT_TRUE(ValidateGrid(grid));
  Type(grid, 8, "7");
  MakeTemporary(grid, 2, "7");
  const std::bitset<kCellCount> repeated = RepeatedEntries(grid);
  EXPECT_TRUE(repeated.test(0));
  EXPECT_TRUE(repeated.test(8));
  EXPECT_FALSE(repeated.test(2));
  EXPECT_EQ(repeated.count(), 2u);
}

// Entries count, givens and the player's alike; marks, temporary numbers
// and text that is no digit do not; a digit placed ten times leaves none.
TEST(DigitsToPlace, CountsEntriesOfEachDigit) {
  Grid grid = GridFromPuzzle("12");
  ASSERT_TRUE(ValidateGrid(grid));
  Type(grid, 9, "1");
  Type(grid, 20, "x");
  Type(grid, 21, "0");
  MakeTemporary(grid, 30, "3");
  // Ten typed 9s, one more than a grid can hold; the count stops at 0 and does not go negative.
  for (int index = 40; index < 50; ++index) Type(grid, index, "9");
  const std::array<int, 9> left = DigitsToPlace(grid);
  // Digit 1 has the given in cell 0 and the typed 1 in cell 9, so 9 - 2 = 7. Digit 2 has only its
  // given, so 8. "x", "0" and the temporary 3 count for nothing.
  EXPECT_EQ(left, (std::array<int, 9>{7, 8, 9, 9, 9, 9, 9, 9, 0}));
  EXPECT_EQ(DigitsToPlace(Grid()), (std::array<int, 9>{9, 9, 9, 9, 9, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace quilvane
