// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Telling a partly played grid's givens from the player's entries by their
// ink: apps and players write entries in another colour than the print of
// the givens.

#include <array>

#include <opencv2/core.hpp>

#include "cells/cell_index.h"

namespace quilvane::pictures {

// Per cell, the colour of its digit's ink (chroma on the scale of 8-bit Cb
// and Cr, 0 at grey); `has` is false where there is no digit. `straight` is
// the straightened grey grid, `chroma` the same grid's chroma (two
// channels, 128 for grey), empty for a grey picture: its digits get a
// weight and no colour. `weight` is the stroke's width in pixels of the
// straightened grid.
struct InkLooks {
  std::array<cv::Point2d, kCellCount> chroma{};
  std::array<double, kCellCount> weight{};
  std::array<bool, kCellCount> has{};
  std::array<int, kCellCount> digit{};  // the digit read, 0 where not known
};
InkLooks LooksOfDigits(const cv::Mat& straight, const cv::Mat& chroma);

// Per cell, whether its digit is the player's entry: where the digits fall
// in two clear groups by colour, the more coloured group (givens are
// printed black, or white on a dark theme). Failing that, where the digits
// of each value fall in two clear groups by weight, the group that cannot
// hold a puzzle (under 17 digits), or where both can, the lighter when it
// is also the larger (apps print the puzzle bold). Where there is no clear second group, every digit is a
// given: a false split costs the player more than none.
std::array<bool, kCellCount> EntriesByInk(const InkLooks& looks);

}  // namespace quilvane::pictures
