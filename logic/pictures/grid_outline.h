// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding a grid, first step: the outlines in the picture a grid may have.

#include <vector>

#include <opencv2/core.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {

// The quadrilaterals the picture's dark outlines make, of at least a
// fiftieth of its area, largest first within each way of looking: the ink
// as it is, its long straight runs alone, and the ink thickened. The same
// outline may come more than once.
std::vector<Corners> GridOutlines(const cv::Mat& grey);

// The outlines of the ink thickened by `join` pixels alone: a blurred
// grid's thin lines break up near its digits, and its outer square with
// them, more than the ink thickened by kNarrowJoin joins.
inline constexpr int kNarrowJoin = 3;
inline constexpr int kWideJoin = 5;
std::vector<Corners> JoinedOutlines(const cv::Mat& grey, int join);

}  // namespace quilvane::pictures
