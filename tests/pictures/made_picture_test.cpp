// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A few of the made training pictures, each of a kind the reader once got
// wrong, must read back exactly: a 158-pixel screenshot, tinted cells in a
// light and a dark theme, a light page under a coloured title bar, a photo
// of a page on a dark table whose grid's thin lines are faint, and one of a
// page turned a little on a dark table, once read as light ink on dark.

#include <gtest/gtest.h>

#include <string>

#include "pictures/linked_reader.h"
#include "pictures/made_pictures.h"

namespace quilvane::pictures {
namespace {

struct MadeCase {
  const char* name;
  const char* set;
  int index;
};

void PrintTo(const MadeCase& c, std::ostream* out) { *out << c.name; }

class MadePictureTest : public testing::TestWithParam<MadeCase> {};

TEST_P(MadePictureTest, ReadsBackEveryCell) {
  const MadeCase& c = GetParam();
  if (MadeSetSize(c.set) == 0) GTEST_SKIP() << "the fonts of " << c.set << " are not installed";
  const MadePicture made = MakePicture(c.set, c.index);
  const PictureReading reading = ReadPictureBytes(made.bytes);
  ASSERT_TRUE(reading.Read()) << made.name << ": " << reading.error;
  for (int cell = 0; cell < kCellCount; ++cell)
    EXPECT_EQ(reading.digits[cell], made.digits[cell]) << made.name << ", row " << cell / 9 + 1 << " column "
                                                       << cell % 9 + 1;
}

// A grid of 200 pixels in a small blurred photo, its thin lines all of one
// weight and broken up next to its digits, outer square and all: once
// refused as holding no grid. Its blur leaves a digit or two in doubt.
TEST(MadePictureTest, FindsASmallBlurredGridWithBrokenLines) {
  if (MadeSetSize("own_train_photos") == 0) GTEST_SKIP() << "the fonts of own_train_photos are not installed";
  const MadePicture made = MakePicture("own_train_photos", 18);
  const PictureReading reading = ReadPictureBytes(made.bytes);
  ASSERT_TRUE(reading.Read()) << made.name << ": " << reading.error;
  int right = 0;
  for (int cell = 0; cell < kCellCount; ++cell) right += reading.digits[cell] == made.digits[cell];
  EXPECT_GE(right, kCellCount - 3) << made.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MadePictureTest,
    testing::Values(MadeCase{"small_screenshot", "own_train_screens", 8},
                    MadeCase{"tinted_light_cells", "own_train_screens", 4},
                    MadeCase{"light_page_under_a_title_bar", "own_train_screens", 10},
                    MadeCase{"dark_page_with_tints", "own_train_screens", 25},
                    MadeCase{"page_on_a_dark_table", "own_train_photos", 0},
                    MadeCase{"turned_page_on_a_dark_table", "own_train_photos", 49}),
    [](const testing::TestParamInfo<MadeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane::pictures
