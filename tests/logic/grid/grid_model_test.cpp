// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of cell arithmetic, the entry rule, numeric readings and the lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "commands/cell_editing.h"
#include "grid/grid_model.h"
#include "grid/numeric_reading.h"

namespace quilvane {
namespace {

struct CellPlace {
  int index, row, column, boxRow, boxColumn;
};

class CellArithmetic : public testing::TestWithParam<CellPlace> {};

// Each case checks the four readings of an index and then the round trip back through IndexOf, so
// RowOf, ColumnOf and IndexOf must agree on nine columns per row. For example, 29 = 3 * 9 + 2
// gives row 3 and column 2.
TEST_P(CellArithmetic, RowColumnAndBoxStart) {
  const CellPlace& place = GetParam();
  EXPECT_EQ(RowOf(place.index), place.row);
  EXPECT_EQ(ColumnOf(place.index), place.column);
  EXPECT_EQ(BoxRowStart(place.index), place.boxRow);
  EXPECT_EQ(BoxColumnStart(place.index), place.boxColumn);
  EXPECT_EQ(IndexOf(place.row, place.column), place.index);
}

// The cases are the corners, the centre and two cells at box edges. A box start is the row or
// column rounded down to a multiple of 3. For example, 33 is row 3, column 6, so its box starts at
// (3, 6).
INSTANTIATE_TEST_SUITE_P(Corners, CellArithmetic,
                         testing::Values(CellPlace{0, 0, 0, 0, 0}, CellPlace{8, 0, 8, 0, 6},
                                         CellPlace{40, 4, 4, 3, 3}, CellPlace{80, 8, 8, 6, 6},
                                         CellPlace{72, 8, 0, 6, 0}, CellPlace{29, 3, 2, 3, 0},
                                         CellPlace{33, 3, 6, 3, 6}));

// Each cell needs exactly 20 distinct peers: 8 others in its row, 8 in its column and the 4 cells
// of its box that lie in neither.
TEST(Peers, EveryCellHasItsRowColumnAndBoxAndNothingElse) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const PeerList& peers = PeersOf(cell);
    // Building a set drops repeats. A PeerList that names one peer twice still passes the size
    // check, so only the distinct peers are counted.
    const std::set<int> distinct(peers.begin(), peers.end());
    EXPECT_EQ(distinct.size(), 20u) << "cell " << cell;
    EXPECT_FALSE(distinct.count(cell)) << "cell " << cell;
    for (int other : distinct) {
      const bool shares = RowOf(other) == RowOf(cell) || ColumnOf(other) == ColumnOf(cell) ||
                          (BoxRowStart(other) == BoxRowStart(cell) &&
                           BoxColumnStart(other) == BoxColumnStart(cell));
      EXPECT_TRUE(shares) << cell << " and " << other;
    }
  }
}

TEST(Peers, CentreCell) {
  // Cell 40 is row 4, column 4. Its peers are the rest of indices 36 to 44, the rest of column 4
  // (4, 13 and so on up to 76) and the box corners 30, 32, 48 and 50.
  const PeerList& peers = PeersOf(40);
  const std::set<int> expected{36, 37, 38, 39, 41, 42, 43, 44, 4,  13,
                               22, 31, 49, 58, 67, 76, 30, 32, 48, 50};
  EXPECT_EQ(std::set<int>(peers.begin(), peers.end()), expected);
}

struct EntryCase {
  const char* text;
  int points;
  bool holds;
};

class EntryRule : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryRule, OnlyNonEmptyTextAtFullSizeCounts) {
  EXPECT_EQ(HoldsEntry(GetParam().text, GetParam().points), GetParam().holds);
}

// Only the size 24 counts as an entry. Since 23 and 25 both fail, it is an exact match and not a
// lower bound. A lone space counts as non-empty text.
INSTANTIATE_TEST_SUITE_P(Cases, EntryRule,
                         testing::Values(EntryCase{"5", 24, true}, EntryCase{"5", 8, false},
                                         EntryCase{"", 24, false}, EntryCase{"", 8, false},
                                         EntryCase{"x", 24, true}, EntryCase{"5", 23, false},
                                         EntryCase{"5", 25, false}, EntryCase{" ", 24, true}));

struct Reading {
  std::string text;
  int value;
};

// This lets gtest name a failing case by its quoted text instead of dumping the struct's bytes.
void PrintTo(const Reading& reading, std::ostream* out) { *out << '"' << reading.text << '"'; }

class NumericReading : public testing::TestWithParam<Reading> {};

TEST_P(NumericReading, ReadsTheLeadingNumber) {
  EXPECT_EQ(ReadNumber(GetParam().text), GetParam().value);
}

// ReadNumber skips tabs, newlines and spaces in front, and it skips spaces between the sign and
// the digits ("- 3" reads -3, "1 2" reads 12). It takes at most one sign and stops at the first
// other character. A leading carriage return gives 0, while a trailing one is ignored. Hex forms
// and non-ASCII digits read 0.
INSTANTIATE_TEST_SUITE_P(
    Plain, NumericReading,
    testing::Values(Reading{"7", 7}, Reading{"  7", 7}, Reading{"1 2", 12}, Reading{"3a", 3},
                    Reading{"a3", 0}, Reading{"", 0}, Reading{"-3", -3}, Reading{"+5", 5},
                    Reading{"-0", 0}, Reading{"05", 5}, Reading{"5.0", 5}, Reading{"\t\n7", 7},
                    Reading{"7\r", 7}, Reading{"\r7", 0}, Reading{"- 3", -3}, Reading{"+-3", 0},
                    Reading{"-", 0}, Reading{".", 0}, Reading{"1.2.3", 1}, Reading{"1e5", 1},
                    Reading{"0x10", 0}, Reading{"&H10", 0}, Reading{"٣", 0}));

INSTANTIATE_TEST_SUITE_P(
    HalfToEven, NumericReading,
    testing::Values(Reading{"4.5", 4}, Reading{"5.5", 6}, Reading{"2.5", 2}, Reading{"3.5", 4},
                    Reading{"0.5", 0}, Reading{".5", 0}, Reading{".6", 1}, Reading{"4.50000", 4},
                    Reading{"4.500001", 5}, Reading{"4.49999", 4}, Reading{"-2.5", -2},
                    Reading{"-3.5", -4}, Reading{"-0.4", 0}, Reading{"1 . 5", 2},
                    Reading{"5.", 5}, Reading{"8.9", 9}));

// Results clamp to -32768..32767. Rounding happens before the clamp: 32767.5 rounds to even 32768
// and then clamps to 32767, while 32766.5 rounds down to 32766.
INSTANTIATE_TEST_SUITE_P(
    Saturates, NumericReading,
    testing::Values(Reading{"32767", 32767}, Reading{"32768", 32767}, Reading{"-32768", -32768},
                    Reading{"-32769", -32768}, Reading{"32766.5", 32766},
                    Reading{"32767.5", 32767}, Reading{"99999999999999999999", 32767},
                    Reading{"-99999999999999999999", -32768},
                    Reading{"00000000000000000000009", 9}));

// The readings stay bounded on megabyte inputs. A nonzero digit a million zeros past the half
// still tips the rounding, so "2.5…01" gives 3.
TEST(NumericReadingLong, MegabyteTextsEndWithDefinedValues) {
  const std::string digits(1 << 20, '9');
  EXPECT_EQ(ReadNumber(digits), 32767);
  EXPECT_EQ(ReadNumber("-" + digits), -32768);
  EXPECT_EQ(ReadNumber(std::string(1 << 20, ' ') + "5"), 5);
  EXPECT_EQ(ReadNumber("2." + std::string(1 << 20, '0') + "1"), 2);
  EXPECT_EQ(ReadNumber("2.5" + std::string(1 << 20, '0') + "1"), 3);
  EXPECT_EQ(ReadNumber(std::string(1 << 20, '0') + "7"), 7);
}

// An empty list answers any index with "" and 0. Value reads each text the way ReadNumber does: "
// 4.5" gives 4 by rounding half to even, and "x" gives 0.
TEST(TextList, AppendReadClear) {
  TextList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(0), "");
  EXPECT_EQ(list.Value(0), 0);
  list.Append("3");
  list.Append(" 4.5");
  list.Append("x");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Text(1), " 4.5");
  EXPECT_EQ(list.Value(0), 3);
  EXPECT_EQ(list.Value(1), 4);
  EXPECT_EQ(list.Value(2), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(1), "");
}

// Negative indices and indices at or past Count read as "" and 0 instead of failing.
TEST(TextList, ReadingAtOrPastTheEndGivesTheEmptyText) {
  TextList list;
  for (int k = 0; k < kCellCount; ++k) list.Append("7");
  EXPECT_EQ(list.Text(81), "");
  EXPECT_EQ(list.Value(81), 0);
  EXPECT_EQ(list.Value(1000), 0);
  EXPECT_EQ(list.Text(-1), "");
  EXPECT_EQ(list.Value(-1), 0);
}

// Values() must point at no fewer than kCellCount readings. After Clear and a single Append, every
// slot past the first reads 0, not the 7s left from before.
TEST(TextList, ReadingsPastTheEndStayZeroOverTheWholeGrid) {
  TextList list;
  for (int k = 0; k < kCellCount + 5; ++k) list.Append("7");
  list.Clear();
  list.Append("5");
  const std::int16_t* values = list.Values();
  EXPECT_EQ(values[0], 5);
  for (int k = 1; k < kCellCount; ++k) EXPECT_EQ(values[k], 0) << k;
}

// ReplaceWithDigit overwrites both the text and the reading at an index, whatever the old text's
// length. It never changes Count, and 0 is accepted as a digit.
TEST(TextList, ReplaceWithDigitWritesItsTextAndReading) {
  TextList list;
  list.Append(std::string(1000, '7'));
  list.Append("x");
  list.ReplaceWithDigit(0, 3);
  list.ReplaceWithDigit(1, 9);
  EXPECT_EQ(list.Text(0), "3");
  EXPECT_EQ(list.Value(0), 3);
  EXPECT_EQ(list.Text(1), "9");
  list.ReplaceWithDigit(1, 0);
  EXPECT_EQ(list.Text(1), "0");
  EXPECT_EQ(list.Value(1), 0);
  EXPECT_EQ(list.Count(), 2);
}

TEST(TextList, KeepsAppendOrder) {
  TextList list;
  for (const char* text : {"9", "1", "5"}) list.Append(text);
  EXPECT_EQ(list.Text(0), "9");
  EXPECT_EQ(list.Text(1), "1");
  EXPECT_EQ(list.Text(2), "5");
}

// A new grid reports every cell as changed once. TakeChanges empties the set as it returns it, so
// the second call finds nothing.
TEST(Grid, StartsEmptyUnlockedLargeAndAllToBeDrawn) {
  Grid grid;
  for (int index = 0; index < kCellCount; ++index) {
    const Cell& cell = grid[index];
    EXPECT_TRUE(cell.text.empty() && cell.enabled && cell.bold && cell.centred) << index;
    EXPECT_EQ(cell.points, kFullSizePoints) << index;
  }
  EXPECT_TRUE(grid.TakeChanges().all());
  EXPECT_TRUE(grid.TakeChanges().none());
  EXPECT_FALSE(grid.OptSmall);
  EXPECT_EQ(grid.lstBin.Count(), 0);
}

TEST(Grid, EditsAreReportedOnceAndTypingIsNot) {
  Grid grid;
  grid.TakeChanges();
  grid.Edit(3).text = "4";
  grid.Edit(80).enabled = false;
  grid.TakeTypedText(40, "7");  // the cell box shows it already
  const std::bitset<kCellCount> changed = grid.TakeChanges();
  // Only the two Edit calls count. The typed text is stored without being marked as changed.
  EXPECT_EQ(changed.count(), 2u);
  EXPECT_TRUE(changed.test(3) && changed.test(80));
  EXPECT_EQ(grid[40].text, "7");
  EXPECT_TRUE(grid.TakeChanges().none());
}

// The grid-wide OptSmall flag flips on each call, and the new look goes only to the hit cell.
// Small means kSmallPoints, not bold and not centred, while large means full size, bold and
// centred. The cell's text stays the same, and other cells keep their look, so cell 0 stays small.
TEST(TemporaryNumberToggle, AlternatesWhateverCellItHitsAndKeepsTheText) {
  Grid grid;
  grid.Edit(0).text = "4";
  ToggleTemporaryNumber(grid, 0);
  EXPECT_TRUE(grid.OptSmall);
  EXPECT_EQ(grid[0].points, kSmallPoints);
  EXPECT_FALSE(grid[0].bold || grid[0].centred);
  EXPECT_EQ(grid[0].text, "4");
  ToggleTemporaryNumber(grid, 1);  // large again, on a cell that was large already
  EXPECT_FALSE(grid.OptSmall);
  EXPECT_EQ(grid[1].points, kFullSizePoints);
  EXPECT_TRUE(grid[1].bold && grid[1].centred);
  EXPECT_EQ(grid[0].points, kSmallPoints);
  ToggleTemporaryNumber(grid, 1);
  EXPECT_EQ(grid[1].points, kSmallPoints);
}

}  // namespace
}  // namespace quilvane
