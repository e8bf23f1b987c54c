// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Pictures read as the program reads them, decoded with the window's Qt
// decoding, but with the reader linked in rather than loaded as a module, so
// that the sanitized tests check the reader too.

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/picture_reading.h"

namespace quilvane::pictures {

// The bytes of an image file.
PictureReading ReadPictureBytes(const std::vector<std::uint8_t>& bytes);

// An image file.
PictureReading ReadPictureAt(const std::string& path);

}  // namespace quilvane::pictures
