// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Placing a grid that runs off the picture, as a phone photo taken too close
// cuts it, from the spacing of the lines that are still in the picture.

#include <vector>

#include <opencv2/core.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {

// The whole grids `found` may be part of when the picture's edge cuts the
// grid on one side, or a corner of the picture on two sides next to each
// other: each side towards an edge is moved out to the edge, the lines
// there counted from the opposite side, which is the grid's own, and the
// missing side put beyond the edge where their spacing says. None when no
// side's lines can be counted, or all nine are in the picture.
std::vector<Corners> GridPastEdge(const cv::Mat& grey, const Corners& found);

// The whole grids `found` may be one of the nine boxes of, when the grid
// runs off the picture so far that its own outline is lost and only the
// boxes' outlines are whole: only those that reach past the picture's edge.
std::vector<Corners> GridsAroundBox(const Corners& found, cv::Size picture);

}  // namespace quilvane::pictures
