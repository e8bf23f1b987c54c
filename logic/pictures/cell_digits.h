// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding the digit in each cell of a straightened grid, or seeing it empty.

#include <array>

#include <opencv2/core.hpp>

#include "cells/cell_index.h"

namespace quilvane::pictures {

inline constexpr int kDigitSide = 32;

// Per cell, row by row: the digit's ink as a kDigitSide square (white on
// black, centred, scaled to a common height), or an empty Mat.
std::array<cv::Mat, kCellCount> CellDigits(const cv::Mat& straight);

// Per cell, the ink CellDigits takes for its digit, where it lies in the
// straightened grid: `ink` is 255 on the digit's ink within `box`, and
// empty for a cell without a digit.
struct DigitInk {
  cv::Rect box;
  cv::Mat ink;
};
std::array<DigitInk, kCellCount> DigitInks(const cv::Mat& straight);

// The ink of one digit, cropped to it, scaled and centred as CellDigits does.
cv::Mat NormalizedDigit(const cv::Mat& ink);

}  // namespace quilvane::pictures
