// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of CheckCell over rows, columns, boxes and odd readings.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grid/grid_model.h"
#include "grid/placement_check.h"

namespace quilvane {
namespace {

// A working list of 81 entries: "0" everywhere but the cells given.
TextList ListWith(const std::map<int, std::string>& entries) {
  // Every one of the 81 entries is filled, with "0" where the map names nothing, so each peer has
  // a reading to compare against.
  TextList list;
  for (int index = 0; index < kCellCount; ++index) {
    const auto found = entries.find(index);
    list.Append(found == entries.end() ? "0" : found->second);
  }
  return list;
}

// These are two cells that share a unit, named for the unit they share.
struct Clash {
  const char* name;
  int cell;
  int other;
};

void PrintTo(const Clash& clash, std::ostream* out) { *out << clash.name; }

class CheckCellClash : public testing::TestWithParam<Clash> {};

// The check runs from both cells, because each cell is compared against its own peers.
TEST_P(CheckCellClash, SameNumberInAPeerFailsBothWays) {
  const Clash& clash = GetParam();
  const TextList list = ListWith({{clash.cell, "5"}, {clash.other, "5"}});
  EXPECT_FALSE(CheckCell(clash.cell, list));
  EXPECT_FALSE(CheckCell(clash.other, list));
}

// Cells 0 and 10 (row 1, column 1) share only their box. Cells 30 and 32 share both their box and
// their row.
INSTANTIATE_TEST_SUITE_P(EachPass, CheckCellClash,
                         testing::Values(Clash{"Column", 4, 76}, Clash{"Row", 36, 44},
                                         Clash{"BoxOnly", 0, 10}, Clash{"BoxAndRow", 30, 32},
                                         Clash{"BoxCorner", 60, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cells 0, 14, 40 and 80 sit in different rows, columns and boxes. For example, 14 is row 1,
// column 5, in the box starting at column 3.
TEST(CheckCell, SameNumberOutsideRowColumnAndBoxIsFine) {
  const TextList list = ListWith({{0, "5"}, {14, "5"}, {80, "5"}, {40, "5"}});
  EXPECT_TRUE(CheckCell(0, list));
  EXPECT_TRUE(CheckCell(14, list));
  EXPECT_TRUE(CheckCell(40, list));
}

TEST(CheckCell, LoneNumberAmongZerosPasses) {
  for (int value = 1; value <= 9; ++value) {
    const TextList list = ListWith({{40, std::to_string(value)}});
    EXPECT_TRUE(CheckCell(40, list)) << value;
  }
}

TEST(CheckCell, ComparesReadingsNotTexts) {
  // Readings are compared, not texts. Each of these texts reads 5: "4.5000001" is just over half
  // and rounds up.
  for (const char* other : {"05", "5.0", " 5", "5x", "4.5000001"}) {
    EXPECT_FALSE(CheckCell(0, ListWith({{0, "5"}, {8, other}}))) << other;
  }
  EXPECT_TRUE(CheckCell(0, ListWith({{0, "5"}, {8, "4.5"}})));  // reads 4
}

// The zeros around a cell count too, so a cell reading 0 (empty or unreadable) always clashes with
// them.
TEST(CheckCell, ACellReadingZeroClashesWithPeersReadingZero) {
  EXPECT_FALSE(CheckCell(40, ListWith({})));
  EXPECT_FALSE(CheckCell(40, ListWith({{40, "x"}})));
}

// Entries past Count read 0. "3" alone passes against those zeros, but "0" clashes with them, and
// so does any cell of an empty list.
TEST(CheckCell, EntriesPastTheEndReadZero) {
  TextList shortList;
  shortList.Append("3");
  EXPECT_TRUE(CheckCell(0, shortList));
  TextList zeroFirst;
  zeroFirst.Append("0");
  EXPECT_FALSE(CheckCell(0, zeroFirst));
  EXPECT_FALSE(CheckCell(80, TextList{}));
}

// Cells 0 and 8 both read 1 in row 0 and fail. The 5 in cell 4 has no clash there.
TEST(CheckCell, RowOneToEightThenOneAgain) {
  TextList list;
  for (const char* text : {"1", "2", "3", "4", "5", "6", "7", "8", "1"}) list.Append(text);
  for (int k = 9; k < kCellCount; ++k) list.Append(std::to_string(k));  // no clashes below
  EXPECT_FALSE(CheckCell(8, list));
  EXPECT_FALSE(CheckCell(0, list));
  EXPECT_TRUE(CheckCell(4, list));
}

}  // namespace
}  // namespace quilvane
