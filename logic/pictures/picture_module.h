// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The picture reader as a module of its own: the program loads it, and
// OpenCV with it, only when it reads its first picture, so that starting
// costs nothing of either. What the program and the module agree on.

#include "pictures/picture_reading.h"

namespace quilvane::pictures {

// Raised whenever GreyImage, PictureReading or the functions below change,
// so that a module from another build is refused rather than called.
inline constexpr int kPictureModuleVersion = 2;

// The module's two functions, by their exported names.
inline constexpr char kPictureModuleVersionSymbol[] = "quilvane_picture_module_version";
using PictureModuleVersionFunction = int();
inline constexpr char kReadPictureSymbol[] = "quilvane_read_picture";
using ReadPictureFunction = void(const GreyImage& image, PictureReading& reading);

}  // namespace quilvane::pictures
