// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Header sniffing for PNG, JPEG, WebP and BMP, and the sizes accepted.

#include "pictures/image_header.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "text/translation.h"

namespace quilvane::pictures {
namespace {

using Bytes = std::span<const std::uint8_t>;

// False when the bytes are shorter than the prefix, so a file of a few bytes is never read past
// its end.
bool StartsWith(Bytes bytes, std::string_view prefix) {
  if (bytes.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (bytes[i] != static_cast<std::uint8_t>(prefix[i])) return false;
  return true;
}

long long BigEndian(Bytes bytes, std::size_t at, int count) {
  long long value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// The last byte is shifted in first and so lands highest: bytes 0x34, 0x12 give 0x1234.
long long LittleEndian(Bytes bytes, std::size_t at, int count) {
  long long value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

ImageHeader PngHeader(Bytes bytes) {
  ImageHeader header{ImageFormat::kPng};
  // The size is read only when the first chunk is the header chunk; otherwise the format is known
  // but width and height stay 0, which SizeRefusal turns into a damaged-image message.
  if (bytes.size() >= 24 && StartsWith(bytes.subspan(12), "IHDR")) {
    header.width = BigEndian(bytes, 16, 4);
    header.height = BigEndian(bytes, 20, 4);
  }
  return header;
}

bool IsFrameStart(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first frame header, which holds the size.
ImageHeader JpegHeader(Bytes bytes) {
  ImageHeader header{ImageFormat::kJpeg};
  // The segments begin after the two-byte start marker.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return header;
    const std::uint8_t marker = bytes[at + 1];
    // Repeated 0xFF bytes are padding before a marker and are stepped over one at a time.
    if (marker == 0xFF) { ++at; continue; }
    // These markers stand alone, with no length after them.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { at += 2; continue; }
    // The length counts its own two bytes, hence the step of 2 + length below.
    const auto length = static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
    if (IsFrameStart(marker)) {
      // The frame header's height and width lie in the four bytes ending at at + 9.
      if (at + 9 > bytes.size()) return header;
      header.height = BigEndian(bytes, at + 5, 2);
      header.width = BigEndian(bytes, at + 7, 2);
      return header;
    }
    // A length below 2 would not move `at` forward, so the walk would never end.
    if (length < 2) return header;
    at += 2 + length;
  }
  return header;
}

ImageHeader WebpHeader(Bytes bytes) {
  ImageHeader header{ImageFormat::kWebp};
  // 30 bytes cover the furthest byte any of the three branches reads, index 29.
  if (bytes.size() < 30) return header;
  if (StartsWith(bytes.subspan(12), "VP8X")) {
    // Each side is stored as three bytes less one.
    header.width = LittleEndian(bytes, 24, 3) + 1;
    header.height = LittleEndian(bytes, 27, 3) + 1;
  } else if (StartsWith(bytes.subspan(12), "VP8L") && bytes[20] == 0x2F) {
    // Two 14-bit fields, width first, each stored less one.
    const long long bits = LittleEndian(bytes, 21, 4);
    header.width = (bits & 0x3FFF) + 1;
    header.height = (bits >> 14 & 0x3FFF) + 1;
  } else if (StartsWith(bytes.subspan(12), "VP8 ") && bytes[23] == 0x9D && bytes[24] == 0x01 &&
             bytes[25] == 0x2A) {
    // Only the low 14 bits of each two-byte field are the size.
    header.width = LittleEndian(bytes, 26, 2) & 0x3FFF;
    header.height = LittleEndian(bytes, 28, 2) & 0x3FFF;
  }
  return header;
}

ImageHeader BmpHeader(Bytes bytes) {
  ImageHeader header{ImageFormat::kBmp};
  if (bytes.size() < 26) return header;
  // A 12-byte info header stores two-byte sides; the larger ones store signed four-byte sides.
  if (LittleEndian(bytes, 14, 4) == 12) {
    header.width = LittleEndian(bytes, 18, 2);
    header.height = LittleEndian(bytes, 20, 2);
  } else {
    header.width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    // A negative height marks rows stored top first, so only its magnitude is the size; a negative
    // width stays negative and is refused by SizeRefusal.
    header.height = std::llabs(static_cast<std::int32_t>(LittleEndian(bytes, 22, 4)));
  }
  return header;
}

}  // namespace

ImageHeader ReadImageHeader(Bytes bytes) {
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return PngHeader(bytes);
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return JpegHeader(bytes);
  // The RIFF container is only taken for WebP when its form type says so.
  if (StartsWith(bytes, "RIFF") && bytes.size() >= 12 && StartsWith(bytes.subspan(8), "WEBP"))
    return WebpHeader(bytes);
  if (StartsWith(bytes, "BM")) return BmpHeader(bytes);
  // An unknown format with no size, refused by HeaderRefusal.
  return {};
}

bool LooksLikePicture(Bytes start) { return ReadImageHeader(start).format != ImageFormat::kUnknown; }

std::string SizeRefusal(long long width, long long height) {
  if (width <= 0 || height <= 0) return Tr("Pictures", "The image is damaged: its header gives no size.");
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  if (width < kMinPictureSide || height < kMinPictureSide) {
    return Fill(Tr("Pictures", "The image is too small to hold a readable puzzle (%1 × %2 pixels; at least %3 × %3 "
                               "needed)."),
                {w, h, std::to_string(kMinPictureSide)});
  }
  // The product is computed only once both sides are at most kMaxPictureSide, so it stays far
  // below overflow.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    return Fill(Tr("Pictures", "The image is too large to read (%1 × %2 pixels; at most %3 megapixels and %4 pixels "
                               "a side)."),
                {w, h, std::to_string(kMaxPicturePixels / 1000000), std::to_string(kMaxPictureSide)});
  }
  return {};
}

std::string HeaderRefusal(const ImageHeader& header) {
  if (header.format == ImageFormat::kUnknown)
    return Tr("Pictures", "This is not a picture Quilvane can read: PNG, JPEG, WebP and BMP images are.");
  return SizeRefusal(header.width, header.height);
}

// Example: a longer side of 6000 doubles the reduction to 2, then 4, and stops because 6000 is not
// above 8000; past 16000 the cap of 8 leaves the side above kWorkingSide.
int ReductionFor(long long width, long long height) {
  const long long side = std::max(width, height);
  int reduction = 1;
  while (reduction < 8 && side > reduction * static_cast<long long>(kWorkingSide)) reduction *= 2;
  return reduction;
}

}  // namespace quilvane::pictures
