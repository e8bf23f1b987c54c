// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reading a Sudoku puzzle from a picture: a photo of a printed grid or a
// screenshot of a digital one, handed over decoded to grey pixels (the
// window decodes files with its toolkit). This header is the whole outside
// view; it names no OpenCV type, so the window can use it without OpenCV.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cells/cell_index.h"

namespace quilvane::pictures {

// An 8-bit grey image, rows top to bottom, no padding. A colour picture
// brings its colour too, as each pixel's chroma beside its grey: the
// player's entries are often told from the givens by their ink's colour.
// A grey picture leaves it empty, so grey costs nothing more.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  // Per pixel, in the order of `pixels`: blue-difference and red-difference
  // (BT.601 Cb, Cr), interleaved, 128 for no colour. Empty, or two bytes a pixel.
  std::vector<std::uint8_t> chroma;
};

struct PictureReading {
  std::array<int, kCellCount> digits{};      // row by row, 0 for an empty cell
  std::array<bool, kCellCount> uncertain{};  // cells a person should look at twice
  std::array<bool, kCellCount> entry{};      // digits taken for the player's own, not givens
  GreyImage straightened;            // the grid as read: square, margin of half a cell
  std::string error;                 // why nothing was read; empty on success

  bool Read() const { return error.empty(); }
};

class DigitModel;

// Reads the grid from a grey picture, decoded and shrunk to at most
// kWorkingSide pixels a side or so (see image_header.h). Refuses, with a
// message in `error`, a picture too small to hold a grid and one in which no
// grid is found.
PictureReading ReadPicture(const GreyImage& image);
PictureReading ReadPicture(const GreyImage& image, const DigitModel& model);

}  // namespace quilvane::pictures
