// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Turning the bytes of an image file into grey pixels, safely: the size the
// file declares is read from its header and checked before anything is
// decoded, so a small file cannot make the decoder allocate gigabytes.

#include <cstdint>
#include <span>
#include <string>

#include <opencv2/core.hpp>

namespace quilvane::pictures {

enum class ImageFormat { kUnknown, kPng, kJpeg, kWebp, kBmp };

struct ImageHeader {
  ImageFormat format = ImageFormat::kUnknown;
  long long width = 0;   // as declared; 0 when the header holds none
  long long height = 0;
};

// The format and declared size, from the first bytes alone.
ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes);

inline constexpr long long kMinPictureSide = 64;
inline constexpr long long kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 64LL * 1000 * 1000;

struct DecodedImage {
  cv::Mat grey;        // CV_8UC1; empty when refused
  std::string error;   // why it was refused
};

// Decodes to grey, shrunk by a power of two while its longer side exceeds
// kWorkingSide, so a 48-megapixel photo costs no more than it must.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);

inline constexpr int kWorkingSide = 2000;

// The picture with dark ink on light paper: a dark-themed screenshot is
// inverted; anything whose middle grey is light is returned as it is.
cv::Mat DarkInkOnLight(const cv::Mat& grey);

}  // namespace quilvane::pictures
