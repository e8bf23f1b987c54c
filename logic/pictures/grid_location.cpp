// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The grid straightened from its corners, and the few shapes the steps of
// finding and reading it share.

#include "pictures/grid_location.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {

// Maps a grid's four corners in the picture onto a fixed 480-pixel square with a half-cell margin.
// StraightTransform is the one homography the other steps share: Straighten warps the grey picture
// with it, and SeenPart warps the picture's outline with it, so the two line up pixel for pixel
// for the same corners. UnseenCells reads SeenPart's mask cell by cell. LinesAcross works on a
// straightened picture, and Crossing works in picture space.
double QuadArea(const Corners& c) {
  std::vector<cv::Point2f> poly(c.begin(), c.end());
  return cv::contourArea(poly);
}

cv::Mat Straighten(const cv::Mat& grey, const Corners& given) {
  // Shrinking first keeps thin strokes: the warp itself samples without averaging.
  const double side = cv::norm(given[0] - given[2]) / std::sqrt(2.0);
  // Shrinking happens only when the grid's side is over about 1.67 times the 480-pixel output. For
  // example, a 2000-pixel diagonal gives a side of 1414 and a shrink of 720/1414, about 0.51. The
  // corners are scaled along with the picture.
  const double shrink = std::min(1.0, 1.5 * kStraightSide / std::max(side, 1.0));
  cv::Mat source = grey;
  Corners corners = given;
  if (shrink < 0.9 && grey.cols * shrink >= 1 && grey.rows * shrink >= 1) {
    cv::resize(grey, source, {}, shrink, shrink, cv::INTER_AREA);
    for (auto& point : corners) point *= shrink;
  }
  cv::Mat straight;
  cv::warpPerspective(source, straight, StraightTransform(corners), {kStraightSide, kStraightSide}, cv::INTER_LINEAR,
                      cv::BORDER_REPLICATE);
  return straight;
}

Corners StraightSquare() {
  // near is 24 and far is 456, so the square sits half a cell inside the 480-pixel frame.
  const float near = kGridMargin, far = kGridMargin + 9 * kCellSide;
  return {cv::Point2f{near, near}, {far, near}, {far, far}, {near, far}};
}

cv::Mat StraightTransform(const Corners& corners) {
  return cv::getPerspectiveTransform(corners.data(), StraightSquare().data());
}

cv::Mat SeenPart(cv::Size picture, const Corners& corners) {
  const cv::Mat transform = StraightTransform(corners);
  // Most grids lie wholly in the picture; only a grid running off it is
  // worth warping the picture's outline for.
  const float side = kStraightSide;
  std::vector<cv::Point2f> frame = {{0, 0}, {side, 0}, {side, side}, {0, side}}, inPicture;
  // The whole frame, margin included, is mapped back into the picture; when all four of its
  // corners land inside, the warp below is skipped.
  cv::perspectiveTransform(frame, inPicture, transform.inv());
  const cv::Rect2f inside(0, 0, picture.width - 1, picture.height - 1);
  if (std::all_of(inPicture.begin(), inPicture.end(), [&](cv::Point2f p) { return inside.contains(p); }))
    return cv::Mat(kStraightSide, kStraightSide, CV_8UC1, cv::Scalar(255));
  cv::Mat seen;
  // An all-white picture warped with a zero border marks off-picture pixels 0, and nearest
  // sampling keeps the mask strictly 0 or 255.
  cv::warpPerspective(cv::Mat(picture, CV_8UC1, cv::Scalar(255)), seen, transform,
                      {kStraightSide, kStraightSide}, cv::INTER_NEAREST, cv::BORDER_CONSTANT, 0);
  return seen;
}

std::array<bool, kCellCount> UnseenCells(const cv::Mat& seen) {
  std::array<bool, kCellCount> unseen{};
  // The inset is 7 pixels, so each cell's middle is a 34-pixel square, and one unseen pixel there
  // marks the cell unseen.
  const int inset = kCellSide * 15 / 100;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const cv::Rect middle(kGridMargin + (cell % 9) * kCellSide + inset,
                          kGridMargin + (cell / 9) * kCellSide + inset, kCellSide - 2 * inset,
                          kCellSide - 2 * inset);
    unseen[cell] = cv::countNonZero(seen(middle)) < middle.area();
  }
  return unseen;
}

cv::Mat LinesAcross(const cv::Mat& straight) {
  cv::Mat ink, thick, lines;
  // Ink is wherever a pixel is more than 4 levels darker than the mean of its 49-pixel block.
  cv::adaptiveThreshold(straight, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                        kCellSide | 1, kFaintInk);
  cv::dilate(ink, thick, cv::getStructuringElement(cv::MORPH_RECT, {1, 5}));
  // Only ink running at least 33 pixels along a row survives the opening.
  const int run = static_cast<int>(0.7 * kCellSide);
  cv::morphologyEx(thick, lines, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {run, 1}));
  return lines;
}

std::optional<cv::Point2f> Crossing(const PictureLine& p, const PictureLine& q) {
  const cv::Point2f d = p.b - p.a, e = q.b - q.a, w = q.a - p.a;
  const float across = d.x * e.y - d.y * e.x;
  // The cross product of the two directions is zero for parallel lines; the test scales with both
  // lengths, so it does not depend on how far apart a and b were picked.
  if (std::abs(across) < 1e-6f * static_cast<float>(cv::norm(d) * cv::norm(e))) return std::nullopt;
  return p.a + d * ((w.x * e.y - w.y * e.x) / across);
}

}  // namespace quilvane::pictures
