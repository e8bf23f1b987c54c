// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A grid guessed a little off, as from one of its boxes, must come to rest
// on the grid's own lines, also when the picture cuts the grid; a picture
// with no lines where the guess puts them gives nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <opencv2/imgproc.hpp>

#include "pictures/grid_snap.h"
#include "pictures/rendered_grid.h"
#include "pictures/photo_set.h"

namespace quilvane::pictures {
namespace {

constexpr int kCell = 40, kMargin = 30;
const char* const kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct SnapCase {
  const char* name;
  cv::Point2f shift;  // of the whole guess, in cells
  float scale;        // of the guess about the grid's middle
  float degrees;      // the guess turned about the grid's middle
  cv::Rect cut;       // the part of the rendered picture kept; empty for all
};

void PrintTo(const SnapCase& c, std::ostream* out) { *out << c.name; }

Corners TrueCorners(cv::Point2f origin) {
  const float near = kMargin, far = kMargin + 9 * kCell;
  return {cv::Point2f{near, near} - origin, cv::Point2f{far, near} - origin, cv::Point2f{far, far} - origin,
          cv::Point2f{near, far} - origin};
}

Corners Guessed(const Corners& grid, const SnapCase& c) {
  const cv::Point2f middle = (grid[0] + grid[2]) * 0.5f;
  const float turn = c.degrees * static_cast<float>(CV_PI) / 180, cosine = std::cos(turn), sine = std::sin(turn);
  Corners guess;
  for (int i = 0; i < 4; ++i) {
    const cv::Point2f from = (grid[i] - middle) * c.scale;
    guess[i] = middle + cv::Point2f(from.x * cosine - from.y * sine, from.x * sine + from.y * cosine) +
               c.shift * static_cast<float>(kCell);
  }
  return guess;
}

class GridSnapTest : public testing::TestWithParam<SnapCase> {};

TEST_P(GridSnapTest, ComesToRestOnTheGridLines) {
  const SnapCase& c = GetParam();
  cv::Mat grey;
  cv::cvtColor(RenderGrid(GridFromLine(kPuzzle), GridStyle{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", kCell}), grey, cv::COLOR_BGR2GRAY);
  const cv::Rect kept = c.cut.empty() ? cv::Rect({0, 0}, grey.size()) : c.cut;
  const Corners grid = TrueCorners(kept.tl());
  const std::optional<Corners> snapped = SnappedToLines(grey(kept).clone(), Guessed(grid, c));
  ASSERT_TRUE(snapped.has_value());
  for (int i = 0; i < 4; ++i) EXPECT_LT(cv::norm((*snapped)[i] - grid[i]), 0.1 * kCell) << "corner " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Guesses, GridSnapTest,
    testing::Values(SnapCase{"shifted_a_third_of_a_cell", {0.3f, -0.3f}, 1, 0, {}},
                    SnapCase{"a_twentieth_too_large", {0, 0}, 1.05f, 0, {}},
                    SnapCase{"a_twentieth_too_small", {0, 0}, 0.95f, 0, {}},
                    SnapCase{"turned_two_degrees", {0, 0}, 1, 2, {}},
                    SnapCase{"cut_off_through_lines_at_left_and_top", {0.25f, 0.2f}, 1.03f, 0, {110, 70, 310, 350}},
                    SnapCase{"cut_off_at_bottom_turned", {-0.2f, 0}, 1, -1.5f, {0, 0, 420, 280}}));

TEST(GridSnap, GivesNothingWhereNoLinesAre) {
  const cv::Mat blank(400, 400, CV_8UC1, cv::Scalar(230));
  const Corners guess{cv::Point2f{20, 20}, {380, 20}, {380, 380}, {20, 380}};
  EXPECT_FALSE(SnappedToLines(blank, guess).has_value());
}

}  // namespace
}  // namespace quilvane::pictures
