// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Training photos cut short across their grid, as a phone held too close
// takes them: every cell still wholly in the picture reads right, so no row
// or column has shifted, and every cell wholly beyond the edge is left
// empty and marked for a second look. picture_bench measures all of them;
// these guard a few of each side and depth, slant and corner. Skipped
// without ../shared/photos.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pictures/linked_reader.h"
#include "pictures/photo_set.h"

namespace quilvane::pictures {
namespace {

struct CutCase {
  const char* name;
  const char* file;
  CutPlan plan;  // the side, the rows of the grid beyond it, the turn, a second side
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutPhotoTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutPhotoTest, ReadsWhatIsInThePictureAndLeavesTheRestEmpty) {
  const CutCase& c = GetParam();
  if (PhotoSplit("v2_train.desc").empty()) GTEST_SKIP() << "no photo set in " << PhotoFolder();
  const std::optional<Photo> photo = PhotoNamed("v2_train.desc", c.file);
  ASSERT_TRUE(photo) << c.file << " is not among the training photos";
  const std::optional<CutPhoto> cut = CutAcrossGrid(*photo, c.plan);
  ASSERT_TRUE(cut) << "no outline recorded for " << c.file;
  const PictureReading reading = ReadPictureBytes(cut->jpeg);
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
  // A turn may take part of a row on another side as well.
  const double rowsCut = c.plan.rows + 1.0 + (c.plan.rows2 > 0 ? c.plan.rows2 + 1.0 : 0.0) +
                         (c.plan.degrees != 0 ? 1.0 : 0.0);
  EXPECT_GE(inside, 81 - 9 * static_cast<int>(rowsCut));
}

INSTANTIATE_TEST_SUITE_P(
    Training, CutPhotoTest,
    testing::Values(CutCase{"plain_page_top_half_row", "image10.jpg", {CutSide::kTop, 0.5}},
                    CutCase{"plain_page_top_row_and_a_half", "image10.jpg", {CutSide::kTop, 1.5}},
                    CutCase{"plain_page_left_row", "image10.jpg", {CutSide::kLeft, 1.0}},
                    CutCase{"large_photo_bottom_row", "image1082.jpg", {CutSide::kBottom, 1.1}},
                    CutCase{"large_photo_right_row_and_a_half", "image1082.jpg", {CutSide::kRight, 1.5}},
                    CutCase{"blurred_in_shadow_top_row", "image199.jpg", {CutSide::kTop, 0.8}},
                    CutCase{"stored_on_its_side_left", "image1031.jpg", {CutSide::kLeft, 0.8}},
                    CutCase{"solution_printed_beside_top", "image1067.jpg", {CutSide::kTop, 1.2}},
                    // Blurred, the outline found has a corner astray where the cut meets the side.
                    CutCase{"blurred_outline_corner_astray_top", "image43.jpg", {CutSide::kTop, 0.5}},
                    CutCase{"shadowed_outline_corner_astray_right", "image199.jpg", {CutSide::kRight, 0.8}},
                    // Only the outer line cut away: a box's side below could pass for the
                    // grid's top, and blurred thin lines break the outline's corners off.
                    CutCase{"outer_line_only_top_corner_lost", "image17.jpg", {CutSide::kTop, 0.15}},
                    CutCase{"outer_line_only_top_blurred", "image16.jpg", {CutSide::kTop, 0.15}},
                    CutCase{"outer_line_only_top_faint", "image30.jpg", {CutSide::kTop, 0.15}}));

// The edge slanting across the rows, and a corner of the picture cutting
// the grid on two sides.
INSTANTIATE_TEST_SUITE_P(
    Harder, CutPhotoTest,
    testing::Values(
        CutCase{"turned_top_two_rows", "image10.jpg", {CutSide::kTop, 2.0, 5}},
        CutCase{"turned_right_row", "image1082.jpg", {CutSide::kRight, 1.0, -6}},
        // Close up, the turn takes the top as well: no outline but the boxes' is whole.
        CutCase{"close_up_turned_boxes_only", "image8.jpg", {CutSide::kRight, 0.7, -7}},
        CutCase{"corner_top_and_right", "image10.jpg", {CutSide::kTop, 1.2, 0, CutSide::kRight, 0.8}},
        CutCase{"corner_bottom_and_left_turned", "image1082.jpg", {CutSide::kBottom, 0.7, 4, CutSide::kLeft, 1.3}},
        CutCase{"corner_left_and_top_turned", "image1000.jpg", {CutSide::kLeft, 0.7, 3, CutSide::kTop, 0.6}},
        CutCase{"corner_on_its_side_right_and_bottom", "image1031.jpg", {CutSide::kRight, 0.9, 0, CutSide::kBottom, 1.6}},
        // Deep enough that a box's side, below the edge, could pass for the grid's own.
        CutCase{"corner_deep_top_and_right_turned", "image105.jpg", {CutSide::kTop, 2.6, -3, CutSide::kRight, 0.6}},
        // The photo already cuts the grid's top: only the boxes keep an outline, and
        // a grid guessed from one is too far off until moved onto its lines.
        CutCase{"photo_cut_at_top_and_left", "image70.jpg", {CutSide::kLeft, 0.8}},
        // So deep that a grid guessed a box to the left fits what is seen nearly as well.
        CutCase{"turned_right_beyond_two_boxes", "image97.jpg", {CutSide::kRight, 2.6, -3}}));

}  // namespace
}  // namespace quilvane::pictures
