// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Picture files and images in memory, decoded and handed to the picture reader.

#include "pictures/picture_input.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <span>

#include "pictures/picture_reader.h"
#include "pictures/picture_decoding.h"
#include "pictures/picture_module_loader.h"

namespace quilvane {
namespace {

pictures::PictureReading ReadDecoded(const pictures::DecodedPicture& decoded) {
  if (decoded.error.empty()) return pictures::ReadWithPictureModule(decoded.grey);
  pictures::PictureReading refused;
  refused.error = decoded.error;
  return refused;
}

}  // namespace

bool IsPictureFile(const QString& path) {
  // Only a regular file is looked into: opening a pipe would wait for a writer.
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = file.read(32);
  return pictures::LooksLikePicture(
      std::span(reinterpret_cast<const std::uint8_t*>(start.constData()), static_cast<std::size_t>(start.size())));
}

pictures::PictureReading ReadPictureOfImage(const QImage& image) { return ReadDecoded(pictures::DecodeImage(image)); }

pictures::PictureReading pictures::ReadPictureFile(const std::string& path) {
  return ReadDecoded(DecodePictureFile(QString::fromStdString(path)));
}

}  // namespace quilvane
