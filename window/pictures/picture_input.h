// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Where pictures come from: a file, told from puzzle text by its first
// bytes, or an image handed over whole (the clipboard, a drop). Both are
// decoded here and read by the picture reader's module, which is loaded on
// the first picture. Both readings are safe off the window's thread.

#include <QString>
#include <string>

#include "pictures/picture_reader.h"

class QImage;

namespace quilvane {

bool IsPictureFile(const QString& path);

pictures::PictureReading ReadPictureOfImage(const QImage& image);

namespace pictures {

// Refuses, with a message in `error`, a file that cannot be read or is not a
// PNG, JPEG, WebP or BMP image, an image too small or too large to hold a
// grid, and a picture in which no grid is found.
PictureReading ReadPictureFile(const std::string& path);

}  // namespace pictures

// The file dialog's choice of pictures.
inline constexpr const char* kPictureFilter =
    QT_TRANSLATE_NOOP("Puzzles", "Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)");

}  // namespace quilvane
