// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding the grid's outer square in a photo and straightening it.

#include <array>
#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "cells/cell_index.h"

namespace quilvane::pictures {

// Top left, top right, bottom right, bottom left, in the picture's pixels.
using Corners = std::array<cv::Point2f, 4>;

// The largest square-ish outline in the picture, or nothing. A grid cut by
// the picture's edge is placed whole: some corners then lie outside.
std::optional<Corners> FindGridCorners(const cv::Mat& grey);

// The `most` likeliest grids, the likeliest first, each a different
// outline: a page photographed on a table outlines a square as well.
std::vector<Corners> GridCandidates(const cv::Mat& grey, int most);

// The straightened grid: kCellSide pixels a cell, with a margin of half a
// cell around the outer square so digits near its edge are kept whole.
inline constexpr int kCellSide = 48;
inline constexpr int kGridMargin = kCellSide / 2;
inline constexpr int kStraightSide = 9 * kCellSide + 2 * kGridMargin;

cv::Mat Straighten(const cv::Mat& grey, const Corners& corners);

// The straightened grid's corners, within its margin, and the transform
// from the picture that puts `corners` there.
Corners StraightSquare();
cv::Mat StraightTransform(const Corners& corners);

// Where the straightened grid shows the picture (255) and where it lies
// beyond the picture's edge (0).
cv::Mat SeenPart(cv::Size picture, const Corners& corners);

// The cells whose middle is not wholly seen: nothing in them can be read.
std::array<bool, kCellCount> UnseenCells(const cv::Mat& seen);

// A line of the grid, through two of its points.
struct PictureLine {
  cv::Point2f a, b;
};

// Where two lines meet; nothing when they run side by side.
std::optional<cv::Point2f> Crossing(const PictureLine& p, const PictureLine& q);

}  // namespace quilvane::pictures
