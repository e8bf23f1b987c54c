// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding a grid, second step: placing it from the outlines found, even
// where an outline is only part of the grid.

#include <vector>

#include <opencv2/core.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {

// The `most` likeliest grids, the likeliest first, each a different
// outline: a page photographed on a table outlines a square as well. A
// grid cut by the picture's edge is placed whole: some corners then lie
// outside.
std::vector<Corners> PlacedGrids(const cv::Mat& grey, const std::vector<Corners>& outlines, int most);

}  // namespace quilvane::pictures
