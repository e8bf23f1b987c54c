// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What an image file declares before any of it is decoded: its format and
// size, read from the first bytes. The size is checked here, so a small file
// cannot make a decoder allocate gigabytes; whoever decodes asks first.
// Plain C++: the window tells pictures from puzzle text with it.

#include <cstdint>
#include <span>
#include <string>

namespace quilvane::pictures {

enum class ImageFormat { kUnknown, kPng, kJpeg, kWebp, kBmp };

struct ImageHeader {
  ImageFormat format = ImageFormat::kUnknown;
  long long width = 0;   // as declared; 0 when the header holds none
  long long height = 0;
};

// The format and declared size, from the first bytes alone.
ImageHeader ReadImageHeader(std::span<const std::uint8_t> bytes);

// Whether bytes start as a PNG, JPEG, WebP or BMP image does: how a picture
// file is told from puzzle text. Sixteen bytes are enough.
bool LooksLikePicture(std::span<const std::uint8_t> start);

inline constexpr long long kMinPictureSide = 64;
inline constexpr long long kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 64LL * 1000 * 1000;
inline constexpr std::size_t kMaxPictureFileBytes = 64u << 20;

// Why a picture of this size is refused, as the person reads it; empty when
// it may be decoded.
std::string SizeRefusal(long long width, long long height);

// The same, and first whether the format is one of the four.
std::string HeaderRefusal(const ImageHeader& header);

// Pictures are decoded shrunk by this power of two (1, 2, 4 or 8), so that
// their longer side is at most kWorkingSide where it can be: a 48-megapixel
// photo costs no more than it must.
int ReductionFor(long long width, long long height);

inline constexpr int kWorkingSide = 2000;

}  // namespace quilvane::pictures
