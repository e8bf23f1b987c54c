// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Decoding with Qt, then the reader linked in.

#include "pictures/linked_reader.h"

#include <QByteArray>
#include <QString>

#include "pictures/picture_decoding.h"

namespace quilvane::pictures {
namespace {

PictureReading Read(const DecodedPicture& decoded) {
  if (decoded.error.empty()) return ReadPicture(decoded.grey);
  PictureReading refused;
  refused.error = decoded.error;
  return refused;
}

}  // namespace

PictureReading ReadPictureBytes(const std::vector<std::uint8_t>& bytes) {
  return Read(DecodePicture(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
}

PictureReading ReadPictureAt(const std::string& path) {
  return Read(DecodePictureFile(QString::fromStdString(path)));
}

}  // namespace quilvane::pictures
