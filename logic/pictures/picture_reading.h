// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reading a Sudoku puzzle from a picture: a photo of a printed grid or a
// screenshot of a digital one. This header is the whole outside view; it
// names no OpenCV type, so the window can use it without OpenCV's headers.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quilvane::pictures {

// An 8-bit grey image, rows top to bottom, no padding.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

struct PictureReading {
  std::array<int, 81> digits{};      // row by row, 0 for an empty cell
  std::array<bool, 81> uncertain{};  // cells a person should look at twice
  GreyImage straightened;            // the grid as read: square, margin of half a cell
  std::string error;                 // why nothing was read; empty on success

  bool Read() const { return error.empty(); }
};

class DigitModel;

// Reads the grid from an encoded image (PNG, JPEG, WebP or BMP). Refuses,
// with a message in `error`, anything else, an image too small or too large
// to hold a grid, and a picture in which no grid is found.
PictureReading ReadPicture(std::span<const std::uint8_t> bytes);
PictureReading ReadPicture(std::span<const std::uint8_t> bytes, const DigitModel& model);

// The same for a file; a file that cannot be read, or of more than
// kMaxPictureFileBytes, is refused with a message.
PictureReading ReadPictureFile(const std::string& path);

inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// Whether bytes start as a PNG, JPEG, WebP or BMP image does: how a picture
// file is told from puzzle text. Sixteen bytes are enough.
bool LooksLikePicture(std::span<const std::uint8_t> start);

}  // namespace quilvane::pictures
