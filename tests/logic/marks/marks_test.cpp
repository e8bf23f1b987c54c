// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of pencil marks: reading and writing their text, toggling, peers and filling in all.

#include "marks/marks.h"

#include <gtest/gtest.h>

#include "commands/validation.h"
#include "grid_setup.h"

namespace quilvane {
namespace {

// One ReadMarks case: the text and the mask expected, or nullopt when the text is not a valid set
// of marks.
struct MarksReading {
  const char* name;
  const char* text;
  std::optional<DigitMask> marks;
};

void PrintTo(const MarksReading& reading, std::ostream* out) { *out << reading.name; }

class ReadMarksTable : public testing::TestWithParam<MarksReading> {};

// ReadMarks accepts only the digits 1 to 9, each at most once and in rising order. The empty text
// is an empty mask; falling, repeated, zero, letter and blank-containing texts are refused.
TEST_P(ReadMarksTable, ReadsOnlyDistinctRisingDigits) { EXPECT_EQ(ReadMarks(GetParam().text), GetParam().marks); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMarksTable,
    testing::Values(MarksReading{"Empty", "", DigitMask{0}}, MarksReading{"One", "5", DigitBit(5)},
                    MarksReading{"Two", "28", DigitMask(DigitBit(2) | DigitBit(8))},
                    MarksReading{"All", "123456789", kAllDigits}, MarksReading{"Falling", "82", std::nullopt},
                    MarksReading{"Repeated", "22", std::nullopt}, MarksReading{"Zero", "05", std::nullopt},
                    MarksReading{"Letter", "2a", std::nullopt}, MarksReading{"Blank", "2 8", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarksText, WritesDigitsInRisingOrder) {
  EXPECT_EQ(MarksText(0), "");
  // The text follows the mask's bits, not the order they were set in: 8 then 2 still writes "28".
  EXPECT_EQ(MarksText(DigitBit(8) | DigitBit(2)), "28");
  EXPECT_EQ(MarksText(kAllDigits), "123456789");
}

// Only a text that is not an entry can hold marks. The typed "28" in cell 0 holds none, the same
// text as a temporary number holds 2 and 8, odd text holds none, and an empty cell holds the empty
// mask.
TEST(MarksOf, AnEntryOrOddSmallTextHoldsNoMarks) {
  Grid grid;
  Type(grid, 0, "28");
  MakeTemporary(grid, 1, "28");
  MakeTemporary(grid, 2, "abc");
  EXPECT_EQ(MarksOf(grid[0]), std::nullopt);
  EXPECT_EQ(MarksOf(grid[1]), DigitMask(DigitBit(2) | DigitBit(8)));
  EXPECT_EQ(MarksOf(grid[2]), std::nullopt);
  EXPECT_EQ(MarksOf(grid[3]), DigitMask{0});
}

TEST(ToggleMark, AddsInOrderAsSmallTextAndRemovesBackToEmptyFullSize) {
  Grid grid;
  ASSERT_TRUE(ToggleMark(grid, 4, 8));
  // Adding 2 after 8 gives "28", not "82": the text stays in rising order.
  ASSERT_TRUE(ToggleMark(grid, 4, 2));
  EXPECT_EQ(grid[4].text, "28");
  EXPECT_FALSE(HoldsEntry(grid[4]));
  EXPECT_EQ(grid[4].points, kSmallPoints);
  ASSERT_TRUE(ToggleMark(grid, 4, 8));
  EXPECT_EQ(grid[4].text, "2");
  ASSERT_TRUE(ToggleMark(grid, 4, 2));
  EXPECT_EQ(grid[4].text, "");
  // Removing the last mark returns the cell to an empty, full-size, bold cell, not an empty small
  // one.
  EXPECT_EQ(grid[4].points, kFullSizePoints);
  EXPECT_TRUE(grid[4].bold);
}

// The classic board's temporary number "28" is the same two marks.
TEST(ToggleMark, WorksOnAClassicTemporaryNumber) {
  Grid grid;
  MakeTemporary(grid, 0, "28");
  ASSERT_TRUE(ToggleMark(grid, 0, 5));
  EXPECT_EQ(grid[0].text, "258");
}

TEST(ToggleMark, RefusesGivensEntriesAndOddText) {
  // Once validated, cell 0 is a given; cell 1 then holds an entry and cell 2 odd text. All three
  // refuse the toggle, and Texts still begins with 5, 3 and x9.
  Grid grid = GridFromPuzzle("5");
  ASSERT_TRUE(ValidateGrid(grid));
  Type(grid, 1, "3");
  MakeTemporary(grid, 2, "x9");
  EXPECT_FALSE(ToggleMark(grid, 0, 1));
  EXPECT_FALSE(ToggleMark(grid, 1, 1));
  EXPECT_FALSE(ToggleMark(grid, 2, 1));
  EXPECT_EQ(Texts(grid).substr(0, 4), "53x9");
}

TEST(RemoveMarkFromPeers, ClearsTheDigitInRowColumnAndBoxOnly) {
  Grid grid;
  for (int index : {1, 9, 10, 72, 8, 40}) MakeTemporary(grid, index, "257");
  // Cell 0 is row 0, column 0: cells 1 and 8 share its row, 9 and 72 its column, and 10 its box,
  // while cell 40 (row 4, column 4) shares none of them.
  RemoveMarkFromPeers(grid, 0, 5);
  for (int index : {1, 9, 10, 72, 8}) EXPECT_EQ(grid[index].text, "27") << "peer " << index;
  EXPECT_EQ(grid[40].text, "257");  // not a peer
}

TEST(RemoveMarkFromPeers, LeavesOddTextAndEntriesAlone) {
  Grid grid;
  // A repeated digit is not a valid set of marks, so "55" is left as it is rather than reduced.
  MakeTemporary(grid, 1, "55");
  Type(grid, 2, "5");
  RemoveMarkFromPeers(grid, 0, 5);
  EXPECT_EQ(grid[1].text, "55");
  EXPECT_EQ(grid[2].text, "5");
}

TEST(FillInAllMarks, WritesTheCandidatesOfEveryFreeCellWithoutAnEntry) {
  // Row 0 holds 1..8 but for cell 8; column 8 holds a 9 lower down.
  Grid grid = GridFromPuzzle("12345678.........9");
  ASSERT_TRUE(ValidateGrid(grid));
  Type(grid, 20, "4");  // the player's number counts as well
  // Cell 30 (row 3, column 3) sees only the given 4 of cell 3, which is in its column, so its odd
  // text becomes every other digit.
  MakeTemporary(grid, 30, "xy");
  FillInAllMarks(grid);
  EXPECT_EQ(grid[8].text, "");  // 9 is in its column: no candidate left
  EXPECT_EQ(grid[8].points, kFullSizePoints);
  EXPECT_EQ(grid[9].text, "5678");  // 1 2 3 and the 4 in its box, 9 in its row
  EXPECT_EQ(grid[9].points, kSmallPoints);
  EXPECT_EQ(grid[20].text, "4");
  EXPECT_EQ(grid[30].text, "12356789");  // odd text is replaced too
  EXPECT_EQ(grid[0].text, "1");
}

// Only an entry of exactly one digit from 1 to 9 counts; a two-digit entry, a temporary number and
// an empty cell all give 0.
TEST(EntryDigit, ReadsEntriesOnlyWithinOneToNine) {
  Grid grid;
  Type(grid, 0, "7");
  Type(grid, 1, "68");
  MakeTemporary(grid, 2, "3");
  EXPECT_EQ(EntryDigit(grid[0]), 7);
  EXPECT_EQ(EntryDigit(grid[1]), 0);
  EXPECT_EQ(EntryDigit(grid[2]), 0);
  EXPECT_EQ(EntryDigit(grid[3]), 0);
}

}  // namespace
}  // namespace quilvane
