// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A grid guessed from one of its boxes is a little off, more so the farther
// from that box: three times its size, any error in the box's corners grows
// threefold. Each of the grid's lines is looked for near its guessed place,
// in three strips across the grid, and the grid refitted through where the
// lines found cross.

#include "pictures/grid_snap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {
namespace {

// How far from its guessed place a line may be found, in cells, and the
// least share of a strip's width it must cross.
constexpr double kReach = 0.4;
constexpr float kCover = 0.3f;
// The fewest lines found each way for a fit.
constexpr int kMinLines = 4;

// Ink in runs along the rows, where the picture shows the grid: beyond the
// edge the straightened picture repeats its border in streaks.
cv::Mat LinesAlongRows(const cv::Mat& straight, const cv::Mat& seen) {
  cv::Mat inside;
  cv::erode(seen, inside, cv::getStructuringElement(cv::MORPH_RECT, {7, 7}));
  return LinesAcross(straight) & inside;
}

// Where line `line` crosses the columns [from, to): the middle of the run
// of inked rows nearest its guessed height, or NaN.
double HeightInStrip(const cv::Mat& lines, int line, int from, int to) {
  const double guessed = kGridMargin + line * kCellSide, reach = kReach * kCellSide;
  const int top = std::max(0, static_cast<int>(guessed - reach));
  const int bottom = std::min(lines.rows, static_cast<int>(guessed + reach) + 1);
  cv::Mat profile;
  cv::reduce(lines(cv::Range(top, bottom), cv::Range(from, to)), profile, 1, cv::REDUCE_AVG, CV_32F);
  double best = NAN;
  int start = -1;
  for (int y = 0; y <= profile.rows; ++y) {
    const bool on = y < profile.rows && profile.at<float>(y) >= kCover * 255;
    if (on && start < 0) start = y;
    if (on || start < 0) continue;
    const double middle = top + (start + y - 1) / 2.0;
    if (!(std::abs(best - guessed) <= std::abs(middle - guessed))) best = middle;
    start = -1;
  }
  return best;
}

// The ten lines along the rows, each through where the strips find it;
// nothing for a line found in fewer than two strips.
std::array<std::optional<PictureLine>, 10> LinesFound(const cv::Mat& lines) {
  std::array<std::optional<PictureLine>, 10> found;
  for (int line = 0; line <= 9; ++line) {
    std::vector<cv::Point2f> points;
    for (int strip = 0; strip < 3; ++strip) {
      const int from = kGridMargin + strip * 3 * kCellSide + kCellSide / 4;
      const int to = kGridMargin + (strip + 1) * 3 * kCellSide - kCellSide / 4;
      const double height = HeightInStrip(lines, line, from, to);
      if (!std::isnan(height)) points.emplace_back((from + to) / 2.0f, static_cast<float>(height));
    }
    if (points.size() >= 2) found[line] = PictureLine{points.front(), points.back()};
  }
  return found;
}

int Count(const std::array<std::optional<PictureLine>, 10>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.has_value(); }));
}

PictureLine Transposed(const PictureLine& line) { return {{line.a.y, line.a.x}, {line.b.y, line.b.x}}; }

}  // namespace

std::optional<Corners> SnappedToLines(const cv::Mat& grey, const Corners& guess) {
  const cv::Mat straight = Straighten(grey, guess), seen = SeenPart(grey.size(), guess);
  const auto across = LinesFound(LinesAlongRows(straight, seen));
  const auto down = LinesFound(LinesAlongRows(straight.t(), seen.t()));
  if (Count(across) < kMinLines || Count(down) < kMinLines) return std::nullopt;
  std::vector<cv::Point2f> cells, crossings;
  for (int row = 0; row <= 9; ++row)
    for (int column = 0; column <= 9; ++column) {
      if (!across[row] || !down[column]) continue;
      if (const auto at = Crossing(*across[row], Transposed(*down[column]))) {
        cells.emplace_back(static_cast<float>(column), static_cast<float>(row));
        crossings.push_back(*at);
      }
    }
  if (cells.size() < 4) return std::nullopt;  // a fit needs four points
  const cv::Mat cellsToStraight = cv::findHomography(cells, crossings);
  if (cellsToStraight.empty()) return std::nullopt;
  const cv::Mat straightToPicture = cv::getPerspectiveTransform(StraightSquare().data(), guess.data());
  const std::vector<cv::Point2f> square = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  std::vector<cv::Point2f> corners;
  cv::perspectiveTransform(square, corners, straightToPicture * cellsToStraight);
  return Corners{corners[0], corners[1], corners[2], corners[3]};
}

}  // namespace quilvane::pictures
