// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The picture reader's module: its only exported functions, with C names
// the program looks up when it loads the module.

#include "pictures/picture_module.h"
#include "pictures/picture_refusals.h"

#include <exception>
#include <string>
#include <type_traits>

#define QUILVANE_EXPORTED extern "C" __attribute__((visibility("default")))

QUILVANE_EXPORTED int quilvane_picture_module_version() { return quilvane::pictures::kPictureModuleVersion; }

// Nothing is thrown across the module's edge: what OpenCV throws becomes a refusal.
QUILVANE_EXPORTED void quilvane_read_picture(const quilvane::pictures::GreyImage& image,
                                             quilvane::pictures::PictureReading& reading) {
  try {
    reading = quilvane::pictures::ReadPicture(image);
  } catch (const std::exception& error) {
    reading = {};
    reading.error = quilvane::pictures::WithDetail(quilvane::pictures::kReaderFailed, error.what());
  }
}

// The names the program looks up must stand for functions of these types.
static_assert(std::is_same_v<decltype(quilvane_picture_module_version),
                             quilvane::pictures::PictureModuleVersionFunction>);
static_assert(std::is_same_v<decltype(quilvane_read_picture), quilvane::pictures::ReadPictureFunction>);
