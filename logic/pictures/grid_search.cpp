// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The grid search in order: the picture brought to a common size, its
// outlines found, the grid placed from them, and the corners taken back to
// the picture's pixels. Each step calls only the ones after it.

#include "pictures/grid_search.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "pictures/grid_outline.h"
#include "pictures/grid_placing.h"

namespace quilvane::pictures {
namespace {

constexpr int kSearchSide = 1000;  // outlines are sought at this size
constexpr double kMaxEnlarge = 1;  // a small picture is enlarged at most this much for the search

}  // namespace

std::vector<Corners> GridCandidates(const cv::Mat& grey, int most) {
  // A small picture is enlarged: a screenshot's grid of 150 pixels has
  // lines a pixel wide, which the search's smoothing would wipe out.
  const double scale = std::min(kMaxEnlarge, double(kSearchSide) / std::max(grey.cols, grey.rows));
  cv::Mat small = grey;
  if (scale < 1.0) cv::resize(grey, small, {}, scale, scale, cv::INTER_AREA);
  if (scale > 1.0) cv::resize(grey, small, {}, scale, scale, cv::INTER_CUBIC);
  std::vector<Corners> grids = PlacedGrids(small, GridOutlines(small), most);
  // Only when no grid is found: joined wider, every picture would cost more
  // and print around a grid would run into its outline.
  if (grids.empty()) grids = PlacedGrids(small, JoinedOutlines(small, kWideJoin), most);
  for (Corners& corners : grids)
    for (auto& point : corners) point *= 1.0 / scale;
  return grids;
}

std::optional<Corners> FindGridCorners(const cv::Mat& grey) {
  const std::vector<Corners> found = GridCandidates(grey, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

}  // namespace quilvane::pictures
