// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Where pictures come from: a file, told from puzzle text by its first
// bytes, or an image handed over whole (the clipboard, a drop).

#include <QString>

#include "pictures/picture_reading.h"

class QImage;

namespace quilvane {

bool IsPictureFile(const QString& path);

pictures::PictureReading ReadPictureOfImage(const QImage& image);

// The file dialog's choice of pictures.
inline constexpr const char* kPictureFilter =
    "Pictures (*.png *.jpg *.jpeg *.webp *.bmp);;All files (*)";

}  // namespace quilvane
