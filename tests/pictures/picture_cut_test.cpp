// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Training photos cut short across their grid, as a phone held too close
// takes them: every cell still wholly in the picture reads right, so no row
// or column has shifted, and every cell wholly beyond the edge is left
// empty and marked for a second look. picture_bench measures all of them;
// these guard a few of each side and depth. Skipped without ../shared/photos.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pictures/photo_set.h"
#include "pictures/picture_reading.h"

namespace quilvane::pictures {
namespace {

struct CutCase {
  const char* name;
  const char* file;
  CutSide side;
  double rows;  // of the grid beyond the edge
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutPhotoTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutPhotoTest, ReadsWhatIsInThePictureAndLeavesTheRestEmpty) {
  const CutCase& c = GetParam();
  if (PhotoSplit("v2_train.desc").empty()) GTEST_SKIP() << "no photo set in " << PhotoFolder();
  const std::optional<Photo> photo = PhotoNamed("v2_train.desc", c.file);
  ASSERT_TRUE(photo) << c.file << " is not among the training photos";
  const std::optional<CutPhoto> cut = CutAcrossGrid(*photo, c.side, c.rows);
  ASSERT_TRUE(cut) << "no outline recorded for " << c.file;
  const PictureReading reading = ReadPicture(cut->jpeg);
  ASSERT_TRUE(reading.Read()) << reading.error;
  int inside = 0;
  for (int cell = 0; cell < 81; ++cell) {
    const std::string where = "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
    if (cut->inside[cell]) {
      ++inside;
      EXPECT_EQ(reading.digits[cell], photo->grid[cell]) << where;
    }
    if (cut->outside[cell]) {
      EXPECT_EQ(reading.digits[cell], 0) << where << " lies beyond the picture's edge";
      EXPECT_TRUE(reading.uncertain[cell]) << where << " lies beyond the picture's edge";
    }
  }
  // The cut must really take a row's worth of cells out, and leave the rest in.
  EXPECT_LE(inside, 72);
  EXPECT_GE(inside, 81 - 9 * static_cast<int>(c.rows + 1.0));
}

INSTANTIATE_TEST_SUITE_P(
    Training, CutPhotoTest,
    testing::Values(CutCase{"plain_page_top_half_row", "image10.jpg", CutSide::kTop, 0.5},
                    CutCase{"plain_page_top_row_and_a_half", "image10.jpg", CutSide::kTop, 1.5},
                    CutCase{"plain_page_left_row", "image10.jpg", CutSide::kLeft, 1.0},
                    CutCase{"large_photo_bottom_row", "image1082.jpg", CutSide::kBottom, 1.1},
                    CutCase{"large_photo_right_row_and_a_half", "image1082.jpg", CutSide::kRight, 1.5},
                    CutCase{"blurred_in_shadow_top_row", "image199.jpg", CutSide::kTop, 0.8},
                    CutCase{"stored_on_its_side_left", "image1031.jpg", CutSide::kLeft, 0.8},
                    CutCase{"solution_printed_beside_top", "image1067.jpg", CutSide::kTop, 1.2}));

}  // namespace
}  // namespace quilvane::pictures
