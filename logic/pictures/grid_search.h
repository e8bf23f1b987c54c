// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding a grid in a picture: its outlines first, then the grid placed
// from them, on the picture brought to the size the search works at.

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {

// The `most` likeliest grids, the likeliest first, each a different
// outline, in the picture's pixels. A grid cut by the picture's edge is
// placed whole: some corners then lie outside.
std::vector<Corners> GridCandidates(const cv::Mat& grey, int most);

// The likeliest grid alone, or nothing.
std::optional<Corners> FindGridCorners(const cv::Mat& grey);

}  // namespace quilvane::pictures
