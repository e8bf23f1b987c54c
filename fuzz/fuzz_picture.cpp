// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Arbitrary bytes decoded as the window decodes a picture file (with Qt),
// then read: neither may crash, leak or run long; the decoding must give
// grey pixels of the size it says, within the sizes accepted, or refuse;
// the reading must either read a grid (digits 0-9, a square straightened
// picture of the size it says) or refuse with a message. The seeds are small
// PNG, JPEG, WebP and BMP pictures of grids, and headers declaring huge sizes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <QByteArray>

#include "pictures/image_header.h"
#include "pictures/picture_decoding.h"
#include "pictures/picture_reading.h"

namespace {

using quilvane::pictures::DecodedPicture;
using quilvane::pictures::PictureReading;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void CheckReading(const PictureReading& reading) {
  if (!reading.Read()) {
    Require(reading.straightened.pixels.empty(), "a refusal carries no picture");
    return;
  }
  for (int digit : reading.digits) Require(digit >= 0 && digit <= 9, "digits are 0-9");
  for (int cell = 0; cell < 81; ++cell)
    Require(!reading.entry[cell] || reading.digits[cell] != 0, "only a digit is taken for an entry");
  const auto& picture = reading.straightened;
  Require(picture.width > 0 && picture.width == picture.height, "the straightened grid is square");
  Require(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
          "the straightened grid holds its pixels");
}

void CheckDecoded(const DecodedPicture& decoded) {
  const auto& grey = decoded.grey;
  if (!decoded.error.empty()) {
    Require(grey.pixels.empty(), "a refused picture carries no pixels");
    return;
  }
  Require(grey.width > 0 && grey.height > 0, "a decoded picture has a size");
  Require(grey.pixels.size() == static_cast<std::size_t>(grey.width) * grey.height,
          "a decoded picture holds its pixels");
  Require(grey.chroma.empty() || grey.chroma.size() == 2 * grey.pixels.size(),
          "a decoded picture's chroma is none or two bytes a pixel");
  Require(static_cast<long long>(grey.width) * grey.height <= quilvane::pictures::kMaxPicturePixels,
          "a decoded picture is within the accepted size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto header = quilvane::pictures::ReadImageHeader(bytes);
  Require(header.width >= 0 && header.height >= 0, "declared sizes are not negative");
  const DecodedPicture decoded = quilvane::pictures::DecodePicture(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  CheckDecoded(decoded);
  if (decoded.error.empty()) CheckReading(quilvane::pictures::ReadPicture(decoded.grey));
  return 0;
}
