// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Where a grid lies in a picture, as its four corners, and the grid
// straightened from there: the shapes and the warp every step of finding
// and reading a grid shares. It calls none of those steps.

#include <array>
#include <optional>

#include <opencv2/core.hpp>

#include "cells/cell_index.h"

namespace quilvane::pictures {

// Top left, top right, bottom right, bottom left, in the picture's pixels.
using Corners = std::array<cv::Point2f, 4>;

double QuadArea(const Corners& corners);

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

// How much darker than its surroundings a line's ink is taken to be: the
// thin lines of a printed grid are often faint.
inline constexpr double kFaintInk = 4;

// The grid's lines across a straightened picture, kept where ink runs
// along a row; the rows are thickened first so a line slanted a little
// still runs unbroken.
cv::Mat LinesAcross(const cv::Mat& straight);

// A line of the grid, through two of its points.
struct PictureLine {
  cv::Point2f a, b;
};

// Where two lines meet; nothing when they run side by side.
std::optional<cv::Point2f> Crossing(const PictureLine& p, const PictureLine& q);

}  // namespace quilvane::pictures
