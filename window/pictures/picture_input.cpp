// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Picture files and images in memory, handed to the picture reader.

#include "pictures/picture_input.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <span>

namespace quilvane {

bool IsPictureFile(const QString& path) {
  // Only a regular file is looked into: opening a pipe would wait for a writer.
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = file.read(32);
  return pictures::LooksLikePicture(
      std::span(reinterpret_cast<const std::uint8_t*>(start.constData()), static_cast<std::size_t>(start.size())));
}

// Handed over as PNG, so an image from memory takes the same bounded path
// as one from a file.
pictures::PictureReading ReadPictureOfImage(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) {
    pictures::PictureReading refused;
    refused.error = "The image could not be taken: it is empty or damaged.";
    return refused;
  }
  return pictures::ReadPicture(
      std::span(reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())));
}

}  // namespace quilvane
