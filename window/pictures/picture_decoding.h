// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Pictures decoded with Qt's own image readers into the grey pixels the
// picture reader takes, with a colour picture's chroma beside them. The
// size a file declares is checked before anything is decoded, so a small
// file cannot make a decoder allocate gigabytes; a large picture is decoded
// shrunk by a power of two; the orientation a camera records is left aside,
// as the reader finds the upright way itself. Safe off the window's
// thread: no widget is touched.

#include <QByteArray>
#include <QString>
#include <string>

#include "pictures/picture_reader.h"

class QImage;

namespace quilvane::pictures {

struct DecodedPicture {
  GreyImage grey;     // empty when refused
  std::string error;  // why it was refused, as the person reads it
};

// The bytes of a PNG, JPEG, WebP or BMP file.
DecodedPicture DecodePicture(const QByteArray& bytes);

// The same from a file; one that cannot be read, or of more than
// kMaxPictureFileBytes, is refused with a message.
DecodedPicture DecodePictureFile(const QString& path);

// An image handed over whole (the clipboard, a drop), by the same rules.
DecodedPicture DecodeImage(const QImage& image);

}  // namespace quilvane::pictures
