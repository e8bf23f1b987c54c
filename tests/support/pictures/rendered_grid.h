// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Digital Sudoku grids drawn in a given font and style, as a screenshot
// would show them: for the digit trainer and the tests that read them back.

#include <array>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace quilvane::pictures {

struct GridStyle {
  std::string font;           // a font file
  int cell = 40;              // pixels a cell
  double digitHeight = 0.6;   // of a cell
  int thinLine = 1;
  int thickLine = 3;
  bool dark = false;          // light digits on a dark ground
  int margin = 30;            // ground around the grid
  double blur = 0;            // Gaussian sigma, 0 for none
  cv::Point2d shift{0, 0};    // digit offset within its cell, in cells
};

// The image, three channels.
cv::Mat RenderGrid(const std::array<int, 81>& digits, const GridStyle& style);

// The common fonts of Debian's fonts-dejavu-core, fonts-liberation and
// fonts-urw-base35, where installed.
std::vector<std::string> CommonFonts();

}  // namespace quilvane::pictures
