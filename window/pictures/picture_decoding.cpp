// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// From picture files and images to grey pixels, with Qt's image readers.

#include "pictures/picture_decoding.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <span>

#include "pictures/picture_reader.h"
#include "pictures/picture_refusals.h"

namespace quilvane::pictures {
namespace {

DecodedPicture Refusal(std::string error) { return {{}, std::move(error)}; }
DecodedPicture Refusal(const QString& error) { return Refusal(error.toStdString()); }

QString Undecodable() { return QCoreApplication::translate("Pictures", kUndecodable); }

QString TooManyBytes() { return QCoreApplication::translate("Pictures", "The image file is too large to read (over 64 MB)."); }

const char* QtFormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::kPng: return "png";
    case ImageFormat::kJpeg: return "jpeg";
    case ImageFormat::kWebp: return "webp";
    case ImageFormat::kBmp: return "bmp";
    case ImageFormat::kUnknown: break;
  }
  return "";
}

// Grey as JPEG stores it: BT.601 luma in 16-bit fixed point, rounded. A
// colour JPEG, which Qt decodes to RGB, so comes back to the grey it was
// stored as (to within a step where the decoder clipped a colour channel).
std::uint8_t Luma(QRgb pixel) {
  return static_cast<std::uint8_t>((19595 * qRed(pixel) + 38470 * qGreen(pixel) + 7471 * qBlue(pixel) + 32768) >> 16);
}

// BT.601 blue and red differences, as JPEG stores them, 128 for none.
std::uint8_t ChromaOf(int difference, int scale) {
  return static_cast<std::uint8_t>(std::clamp(128 + ((scale * difference + 32768) >> 16), 0, 255));
}

// Grey images are taken as they are, colour ones through Luma, with their
// chroma beside; a colour image whose pixels are all grey (a grey picture
// saved in colour) gives none. Where an image is transparent, the colour
// stored under it counts.
GreyImage GreyOf(const QImage& image) {
  GreyImage grey{image.width(), image.height(), {}, {}};
  grey.pixels.resize(static_cast<std::size_t>(grey.width) * static_cast<std::size_t>(grey.height));
  if (image.format() == QImage::Format_Grayscale8) {
    for (int y = 0; y < grey.height; ++y)
      std::copy_n(image.constScanLine(y), grey.width, grey.pixels.data() + std::size_t(y) * grey.width);
    return grey;
  }
  const QImage rgb = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  grey.chroma.resize(2 * grey.pixels.size());
  bool coloured = false;
  for (int y = 0; y < grey.height; ++y) {
    // Indexed by row, so that the compiler can take the row several pixels at a time.
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    std::uint8_t* out = grey.pixels.data() + std::size_t(y) * grey.width;
    std::uint8_t* chroma = grey.chroma.data() + 2 * std::size_t(y) * grey.width;
    for (int x = 0; x < grey.width; ++x) {
      out[x] = Luma(row[x]);
      // 0.564 and 0.713 of the difference from grey, in 16-bit fixed point.
      chroma[2 * x] = ChromaOf(qBlue(row[x]) - out[x], 36962);
      chroma[2 * x + 1] = ChromaOf(qRed(row[x]) - out[x], 46727);
      coloured |= qRed(row[x]) != qGreen(row[x]) || qGreen(row[x]) != qBlue(row[x]);
    }
  }
  if (!coloured) grey.chroma = {};
  return grey;
}

DecodedPicture Decoded(const QImage& image) {
  if (image.isNull()) return Refusal(Undecodable());
  return {GreyOf(image), {}};
}

// A file whose pixels come out larger than its header declared is not what it says.
DecodedPicture Decoded(const QImage& image, const ImageHeader& header) {
  if (image.width() > header.width || image.height() > header.height)
    return Refusal(Undecodable());
  return Decoded(image);
}

}  // namespace

DecodedPicture DecodePicture(const QByteArray& bytes) {
  if (bytes.size() > static_cast<qsizetype>(kMaxPictureFileBytes)) return Refusal(TooManyBytes());
  const ImageHeader header =
      ReadImageHeader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
  if (std::string refusal = HeaderRefusal(header); !refusal.empty()) return Refusal(refusal);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The format sniffed above, and no other: Qt is not to guess its way into
  // a reader of its choosing, nor to load every image plugin to ask them.
  QImageReader reader(&buffer, QtFormatName(header.format));
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  const int reduction = ReductionFor(header.width, header.height);
  // A JPEG is shrunk while it is decoded; the other formats after.
  if (reduction > 1)
    reader.setScaledSize(
        QSize(static_cast<int>(header.width / reduction), static_cast<int>(header.height / reduction)));
  return Decoded(reader.read(), header);
}

DecodedPicture DecodePictureFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refusal(QCoreApplication::translate("Pictures", "The file %1 could not be opened.").arg(path).toStdString());
  if (file.size() > static_cast<qint64>(kMaxPictureFileBytes)) return Refusal(TooManyBytes());
  // In pieces, stopping once past the limit: a device has no size and may never end.
  QByteArray bytes;
  while (bytes.size() <= static_cast<qsizetype>(kMaxPictureFileBytes)) {
    const QByteArray piece = file.read(1 << 20);
    if (piece.isEmpty()) break;
    bytes += piece;
  }
  if (file.error() != QFileDevice::NoError) return Refusal(QCoreApplication::translate("Pictures", "The file %1 could not be read.").arg(path).toStdString());
  return DecodePicture(bytes);
}

DecodedPicture DecodeImage(const QImage& image) {
  if (image.isNull()) return Refusal(QCoreApplication::translate("Pictures", "The image could not be taken: it is empty or damaged."));
  if (std::string refusal = SizeRefusal(image.width(), image.height()); !refusal.empty()) return Refusal(refusal);
  const int reduction = ReductionFor(image.width(), image.height());
  if (reduction == 1) return Decoded(image);
  return Decoded(image.scaled(image.width() / reduction, image.height() / reduction, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation));
}

}  // namespace quilvane::pictures
