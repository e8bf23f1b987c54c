// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Pictures decoded with Qt give the reader the grey the digit network was
// trained on (OpenCV's decoding of the same file): exactly for grey images,
// within a few steps on a few clipped pixels for colour JPEGs, within a
// step for other colour images. The
// orientation a camera records is left aside, and a large picture comes
// shrunk by a power of two.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "pictures/image_header.h"
#include "pictures/photo_set.h"
#include "pictures/picture_decoding.h"
#include "pictures/rendered_grid.h"

namespace quilvane::pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

const char* const kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

QByteArray AsQt(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

Bytes Encoded(const char* format, const cv::Mat& image, const std::vector<int>& options = {}) {
  Bytes bytes;
  cv::imencode(format, image, bytes, options);
  return bytes;
}

// A grid in the colours of a screenshot, and a colourful photo-like ground
// across it, so that the colour channels differ everywhere.
cv::Mat ColourGrid() {
  GridStyle style{CommonFonts().front(), 40, 0.6};
  const cv::Mat grid = RenderGrid(GridFromLine(kPuzzle), style);
  cv::Mat tint(grid.size(), CV_8UC3);
  for (int y = 0; y < tint.rows; ++y)
    for (int x = 0; x < tint.cols; ++x)
      tint.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<std::uint8_t>(60 + x * 120 / tint.cols),
                                           static_cast<std::uint8_t>(200 - y * 100 / tint.rows), 170);
  cv::Mat mixed;
  cv::addWeighted(grid, 0.6, tint, 0.4, 0, mixed);
  return mixed;
}

struct Difference {
  int largest = 0;
  double share = 0;  // of pixels that differ at all
};

Difference Compare(const GreyImage& grey, const cv::Mat& expected) {
  EXPECT_EQ(grey.width, expected.cols);
  EXPECT_EQ(grey.height, expected.rows);
  if (grey.width != expected.cols || grey.height != expected.rows) return {256, 1};
  Difference difference;
  long long differing = 0;
  for (int y = 0; y < expected.rows; ++y)
    for (int x = 0; x < expected.cols; ++x) {
      const int step = std::abs(grey.pixels[std::size_t(y) * grey.width + x] - expected.at<std::uint8_t>(y, x));
      difference.largest = std::max(difference.largest, step);
      differing += step != 0;
    }
  difference.share = static_cast<double>(differing) / static_cast<double>(expected.total());
  return difference;
}

struct SameGreyCase {
  const char* name;
  std::function<Bytes()> bytes;
  int largest;   // step allowed on a pixel
  double share;  // of pixels allowed to differ
};

void PrintTo(const SameGreyCase& c, std::ostream* out) { *out << c.name; }

class SameGreyTest : public testing::TestWithParam<SameGreyCase> {};

TEST_P(SameGreyTest, QtDecodingGivesTheGreyTheReaderWasTrainedOn) {
  const Bytes bytes = GetParam().bytes();
  if (bytes.empty()) GTEST_SKIP() << "no photo set in " << PhotoFolder();
  const DecodedPicture decoded = DecodePicture(AsQt(bytes));
  ASSERT_EQ(decoded.error, "");
  const cv::Mat expected = cv::imdecode(bytes, cv::IMREAD_GRAYSCALE | cv::IMREAD_IGNORE_ORIENTATION);
  const Difference difference = Compare(decoded.grey, expected);
  EXPECT_LE(difference.largest, GetParam().largest);
  EXPECT_LE(difference.share, GetParam().share);
}

cv::Mat GreyGrid() {
  cv::Mat grey;
  cv::cvtColor(ColourGrid(), grey, cv::COLOR_BGR2GRAY);
  return grey;
}

Bytes PhotoBytes(const char* file) {
  const std::optional<Photo> photo = PhotoNamed("v2_train.desc", file);
  return photo ? FileBytes(photo->path) : Bytes{};
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SameGreyTest,
    testing::Values(SameGreyCase{"grey_png", [] { return Encoded(".png", GreyGrid()); }, 0, 0},
                    SameGreyCase{"grey_jpeg", [] { return Encoded(".jpg", GreyGrid()); }, 0, 0},
                    SameGreyCase{"grey_bmp", [] { return Encoded(".bmp", GreyGrid()); }, 0, 0},
                    SameGreyCase{"grey_webp_lossless",
                                 [] { return Encoded(".webp", GreyGrid(), {cv::IMWRITE_WEBP_QUALITY, 101}); }, 0, 0},
                    SameGreyCase{"colour_jpeg", [] { return Encoded(".jpg", ColourGrid()); }, 3, 0.001},
                    // libpng's own grey rounds its own way: a step off, half the time.
                    SameGreyCase{"colour_png", [] { return Encoded(".png", ColourGrid()); }, 1, 1},
                    SameGreyCase{"colour_bmp", [] { return Encoded(".bmp", ColourGrid()); }, 1, 0.1},
                    SameGreyCase{"photo", [] { return PhotoBytes("image10.jpg"); }, 3, 0.001},
                    SameGreyCase{"photo_stored_on_its_side", [] { return PhotoBytes("image1031.jpg"); }, 3, 0.001}));

// A JPEG whose EXIF record says to turn it a quarter: APP1 right after the
// start of image, holding one IFD entry, orientation 6.
Bytes WithOrientationSix(Bytes jpeg) {
  const Bytes exif = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0,             // APP1, length 34
                      'I',  'I',  0x2A, 0x00, 0x08, 0x00, 0x00, 0x00,               // TIFF, IFD at 8
                      0x01, 0x00,                                                   // one entry
                      0x12, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,  // orientation 6
                      0x00, 0x00, 0x00, 0x00};                                       // no next IFD
  jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
  return jpeg;
}

TEST(PictureDecodingTest, RecordedOrientationIsLeftAside) {
  const cv::Mat wide = GreyGrid()(cv::Rect(0, 0, 400, 300)).clone();
  const Bytes jpeg = WithOrientationSix(Encoded(".jpg", wide));
  // OpenCV, which turns a picture as recorded unless told not to, sees the record.
  ASSERT_EQ(cv::imdecode(jpeg, cv::IMREAD_GRAYSCALE).cols, 300);
  const DecodedPicture decoded = DecodePicture(AsQt(jpeg));
  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.grey.width, 400);
  EXPECT_EQ(decoded.grey.height, 300);
}

// Colour comes beside the grey, as each pixel's blue and red differences:
// none for grey images, whether stored grey or in colour.
TEST(PictureDecodingTest, ColourPicturesBringTheirChroma) {
  QImage red(80, 80, QImage::Format_RGB32);
  red.fill(Qt::white);
  red.setPixel(10, 20, qRgb(220, 30, 30));
  red.setPixel(11, 20, qRgb(30, 60, 220));
  const GreyImage colour = DecodeImage(red).grey;
  ASSERT_EQ(colour.chroma.size(), 2 * colour.pixels.size());
  auto chroma = [&](int x, int y, int channel) { return int(colour.chroma[2 * std::size_t(y * 80 + x) + channel]); };
  EXPECT_EQ(chroma(0, 0, 0), 128);  // white has no colour
  EXPECT_EQ(chroma(0, 0, 1), 128);
  EXPECT_LT(chroma(10, 20, 0), 128 - 20);  // red: less blue than grey, much more red
  EXPECT_GT(chroma(10, 20, 1), 128 + 60);
  EXPECT_GT(chroma(11, 20, 0), 128 + 60);  // blue: the other way
  EXPECT_LT(chroma(11, 20, 1), 128 - 20);

  QImage greyInColour(80, 80, QImage::Format_RGB32);
  greyInColour.fill(qRgb(90, 90, 90));
  EXPECT_TRUE(DecodeImage(greyInColour).grey.chroma.empty());
  const DecodedPicture grey = DecodePicture(AsQt(Encoded(".png", GreyGrid())));
  ASSERT_EQ(grey.error, "");
  EXPECT_TRUE(grey.grey.chroma.empty());
}

struct ShrinkCase {
  const char* name;
  const char* format;
  int width, height;
  int reduction;
};

void PrintTo(const ShrinkCase& c, std::ostream* out) { *out << c.name; }

class ShrinkTest : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkTest, LargePicturesComeShrunkByAPowerOfTwo) {
  const ShrinkCase& c = GetParam();
  cv::Mat picture(c.height, c.width, CV_8UC3, cv::Scalar(200, 220, 240));
  cv::line(picture, {0, 0}, {c.width - 1, c.height - 1}, {0, 0, 0}, 9);
  const DecodedPicture decoded = DecodePicture(AsQt(Encoded(c.format, picture)));
  ASSERT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.grey.width, c.width / c.reduction);
  EXPECT_EQ(decoded.grey.height, c.height / c.reduction);
  EXPECT_EQ(decoded.grey.pixels.size(), std::size_t(decoded.grey.width) * decoded.grey.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrinkTest,
                         testing::Values(ShrinkCase{"jpeg_at_the_working_side", ".jpg", kWorkingSide, 200, 1},
                                         ShrinkCase{"jpeg_past_it", ".jpg", kWorkingSide + 8, 200, 2},
                                         ShrinkCase{"jpeg_past_twice_it", ".jpg", 200, 2 * kWorkingSide + 8, 4},
                                         ShrinkCase{"png_past_four_times_it", ".png", 4 * kWorkingSide + 8, 96, 8},
                                         ShrinkCase{"bmp_past_it", ".bmp", 2100, 300, 2}));

struct ImageCase {
  const char* name;
  std::function<QImage()> image;
  const char* message;  // a part of the refusal, or "" when it is decoded
  int width, height;    // decoded
};

void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.name; }

class ImageDecodingTest : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageDecodingTest, ImagesHandedOverFollowTheFileRules) {
  const DecodedPicture decoded = DecodeImage(GetParam().image());
  EXPECT_NE(decoded.error.find(GetParam().message), std::string::npos) << decoded.error;
  EXPECT_EQ(decoded.grey.width, GetParam().width);
  EXPECT_EQ(decoded.grey.height, GetParam().height);
}

QImage Filled(int width, int height, QImage::Format format, QColor colour) {
  QImage image(width, height, format);
  image.fill(colour);
  return image;
}

INSTANTIATE_TEST_SUITE_P(
    Images, ImageDecodingTest,
    testing::Values(
        ImageCase{"null", [] { return QImage(); }, "could not be taken", 0, 0},
        ImageCase{"too_small", [] { return Filled(40, 300, QImage::Format_RGB32, Qt::white); }, "too small", 0, 0},
        ImageCase{"too_large", [] { return Filled(17000, 64, QImage::Format_Grayscale8, Qt::white); }, "too large", 0,
                  0},
        ImageCase{"screenshot", [] { return Filled(500, 400, QImage::Format_ARGB32_Premultiplied, Qt::white); }, "",
                  500, 400},
        ImageCase{"large_screenshot", [] { return Filled(4100, 900, QImage::Format_RGB32, Qt::white); }, "", 1025,
                  225}));

TEST(PictureDecodingTest, ColourImageBecomesItsLuma) {
  QImage image = Filled(100, 80, QImage::Format_RGB32, QColor(200, 100, 50));
  const DecodedPicture decoded = DecodeImage(image);
  ASSERT_EQ(decoded.error, "");
  // 0.299 × 200 + 0.587 × 100 + 0.114 × 50 = 124.2
  EXPECT_EQ(decoded.grey.pixels.front(), 124);
  EXPECT_EQ(decoded.grey.pixels.back(), 124);
}

TEST(PictureDecodingTest, FilesAreReadWithTheirProblemsNamed) {
  EXPECT_EQ(DecodePictureFile("/nonexistent/puzzle.png").error,
            "The file /nonexistent/puzzle.png could not be opened.");
  // A device without end is read no further than the limit.
  EXPECT_EQ(DecodePictureFile("/dev/zero").error, "The image file is too large to read (over 64 MB).");
}

}  // namespace
}  // namespace quilvane::pictures
