// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Moving a grid guessed from too little of it, such as one of its boxes,
// onto the grid's lines as the picture shows them.

#include <optional>

#include <opencv2/core.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {

// The grid's corners fitted through where its lines cross, each line looked
// for near where `guess` puts it; nothing when too few lines are found
// either way.
std::optional<Corners> SnappedToLines(const cv::Mat& grey, const Corners& guess);

}  // namespace quilvane::pictures
