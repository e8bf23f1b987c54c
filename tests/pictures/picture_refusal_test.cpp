// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Pictures that cannot give a puzzle are refused with a message saying why,
// and declared sizes are read from the header before anything is decoded.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "pictures/image_header.h"
#include "pictures/linked_reader.h"
#include "pictures/rendered_grid.h"

namespace quilvane::pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = value & 0xFF;
}

void PutLittleEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i, value >>= 8) bytes[at + i] = value & 0xFF;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Encoded(const char* format, const cv::Mat& image) {
  Bytes bytes;
  cv::imencode(format, image, bytes);
  return bytes;
}

// A PNG whose header declares the size and whose data is missing.
Bytes PngDeclaring(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = Text("\x89PNG\r\n\x1A\n");
  bytes.resize(33 + 64, 0);
  PutBigEndian(bytes, 8, 13, 4);
  std::copy_n("IHDR", 4, bytes.begin() + 12);
  PutBigEndian(bytes, 16, width, 4);
  PutBigEndian(bytes, 20, height, 4);
  bytes[24] = 8;  // 8-bit grey
  return bytes;
}

// A JPEG with an application segment, then a frame header with the size.
Bytes JpegDeclaring(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  bytes.resize(bytes.size() + 14, 0);
  const Bytes frame = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0, 0, 0, 0, 0x01, 0x01, 0x11, 0x00};
  const std::size_t at = bytes.size();
  bytes.insert(bytes.end(), frame.begin(), frame.end());
  PutBigEndian(bytes, at + 5, height, 2);
  PutBigEndian(bytes, at + 7, width, 2);
  bytes.resize(bytes.size() + 64, 0);
  return bytes;
}

Bytes BmpDeclaring(std::int32_t width, std::int32_t height) {
  Bytes bytes = Text("BM");
  bytes.resize(54 + 64, 0);
  PutLittleEndian(bytes, 14, 40, 4);
  PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(bytes, 26, 1, 2);
  PutLittleEndian(bytes, 28, 24, 2);
  return bytes;
}

Bytes WebpDeclaring(std::uint32_t width, std::uint32_t height) {
  const std::string start("RIFF\0\0\0\0WEBPVP8X", 16);
  Bytes bytes = Text(start);
  bytes.resize(30 + 64, 0);
  PutLittleEndian(bytes, 16, 10, 4);
  PutLittleEndian(bytes, 24, width - 1, 3);
  PutLittleEndian(bytes, 27, height - 1, 3);
  return bytes;
}

Bytes RenderedPng() {
  GridStyle style{CommonFonts().front(), 40, 0.6};
  std::array<int, 81> digits{};
  for (int cell = 0; cell < 81; cell += 4) digits[cell] = cell % 9 + 1;
  return Encoded(".png", RenderGrid(digits, style));
}

Bytes RenderedJpeg() {
  const Bytes png = RenderedPng();
  return Encoded(".jpg", cv::imdecode(png, cv::IMREAD_COLOR));
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(std::min(size, bytes.size()));
  return bytes;
}

// A page with no grid on it: a light ground, shapes and a few lines of "text".
Bytes PageWithoutGrid() {
  cv::Mat page(480, 640, CV_8UC3, cv::Scalar(235, 235, 235));
  cv::circle(page, {320, 240}, 120, {40, 40, 40}, 3);
  for (int line = 0; line < 8; ++line)
    cv::putText(page, "Lorem ipsum dolor sit amet 12345", {20, 40 + line * 50},
                cv::FONT_HERSHEY_SIMPLEX, 0.8, {30, 30, 30}, 2);
  return Encoded(".jpg", page);
}

// A grid with its lines but no digits: nothing to load.
Bytes EmptyGrid() {
  return Encoded(".png", RenderGrid({}, GridStyle{CommonFonts().front(), 40, 0.6}));
}

struct RefusalCase {
  const char* name;
  std::function<Bytes()> bytes;
  const char* message;  // a part of the message the person sees
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PictureRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(PictureRefusalTest, RefusedWithAMessage) {
  const PictureReading reading = ReadPictureBytes(GetParam().bytes());
  EXPECT_FALSE(reading.Read());
  EXPECT_NE(reading.error.find(GetParam().message), std::string::npos) << reading.error;
  EXPECT_EQ(reading.straightened.pixels.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureRefusalTest,
    testing::Values(
        RefusalCase{"no_bytes", [] { return Bytes{}; }, "not a picture"},
        RefusalCase{"puzzle_text", [] { return Text("53..7....6..195....98....6.8...6...3"); }, "not a picture"},
        RefusalCase{"gif", [] { return Text("GIF89a\x10\x00\x10\x00"); }, "not a picture"},
        RefusalCase{"one_pixel_png", [] { return Encoded(".png", cv::Mat(1, 1, CV_8UC1, 255)); },
                    "too small to hold a readable puzzle (1 × 1 pixels"},
        RefusalCase{"png_declares_20000", [] { return PngDeclaring(20000, 20000); },
                    "too large to read (20000 × 20000 pixels"},
        RefusalCase{"jpeg_declares_20000", [] { return JpegDeclaring(20000, 20000); },
                    "too large to read (20000 × 20000 pixels"},
        RefusalCase{"bmp_declares_20000", [] { return BmpDeclaring(20000, -20000); },
                    "too large to read (20000 × 20000 pixels"},
        RefusalCase{"webp_declares_20000", [] { return WebpDeclaring(20000, 20000); },
                    "too large to read (20000 × 20000 pixels"},
        RefusalCase{"png_declares_long_strip", [] { return PngDeclaring(16000, 8000); }, "too large"},
        RefusalCase{"png_declares_no_size", [] { return PngDeclaring(0, 500); }, "header gives no size"},
        RefusalCase{"jpeg_without_frame", [] { return Cut(JpegDeclaring(500, 500), 12); },
                    "header gives no size"},
        RefusalCase{"png_cut_short", [] { return Cut(RenderedPng(), 200); }, "could not be decoded"},
        RefusalCase{"png_header_with_no_data", [] { return PngDeclaring(500, 500); }, "could not be decoded"},
        RefusalCase{"page_without_grid", PageWithoutGrid, "No Sudoku grid was found"},
        RefusalCase{"grid_without_digits", EmptyGrid, "holds too few digits"}));

TEST(PictureFileTest, MissingFileIsRefusedWithItsName) {
  const PictureReading reading = ReadPictureAt("/nonexistent/puzzle.png");
  EXPECT_FALSE(reading.Read());
  EXPECT_NE(reading.error.find("/nonexistent/puzzle.png could not be opened"), std::string::npos);
}

struct HeaderCase {
  const char* name;
  std::function<Bytes()> bytes;
  ImageFormat format;
  long long width, height;
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class ImageHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderTest, DeclaredSizeIsRead) {
  const ImageHeader header = ReadImageHeader(GetParam().bytes());
  EXPECT_EQ(header.format, GetParam().format);
  EXPECT_EQ(header.width, GetParam().width);
  EXPECT_EQ(header.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ImageHeaderTest,
    testing::Values(
        HeaderCase{"png", [] { return PngDeclaring(640, 480); }, ImageFormat::kPng, 640, 480},
        HeaderCase{"jpeg_after_app_segment", [] { return JpegDeclaring(1280, 960); }, ImageFormat::kJpeg, 1280, 960},
        HeaderCase{"jpeg_encoded", RenderedJpeg, ImageFormat::kJpeg, 420, 420},
        HeaderCase{"bmp_top_down", [] { return BmpDeclaring(300, -200); }, ImageFormat::kBmp, 300, 200},
        HeaderCase{"bmp_encoded", [] { return Encoded(".bmp", cv::Mat(70, 90, CV_8UC3)); }, ImageFormat::kBmp, 90, 70},
        HeaderCase{"webp_extended", [] { return WebpDeclaring(4000, 3000); }, ImageFormat::kWebp, 4000, 3000},
        HeaderCase{"webp_lossy_encoded", [] { return Encoded(".webp", cv::Mat(70, 90, CV_8UC3)); },
                   ImageFormat::kWebp, 90, 70},
        HeaderCase{"webp_lossless_encoded",
                   [] {
                     Bytes bytes;
                     cv::imencode(".webp", cv::Mat(70, 90, CV_8UC3, cv::Scalar(1, 2, 3)), bytes,
                                  {cv::IMWRITE_WEBP_QUALITY, 101});
                     return bytes;
                   },
                   ImageFormat::kWebp, 90, 70},
        HeaderCase{"text", [] { return Text("hello"); }, ImageFormat::kUnknown, 0, 0}));

}  // namespace
}  // namespace quilvane::pictures
