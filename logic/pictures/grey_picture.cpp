// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Between the reader's GreyImage and OpenCV's matrices, and the choice of
// which end of the grey range is the paper.

#include "pictures/grey_picture.h"

#include <algorithm>
#include <cstdint>

namespace quilvane::pictures {

cv::Mat GreyMat(const GreyImage& image) {
  return cv::Mat(image.height, image.width, CV_8UC1, const_cast<std::uint8_t*>(image.pixels.data()));
}

GreyImage ToGreyImage(const cv::Mat& grey) {
  GreyImage image{grey.cols, grey.rows, {}};
  image.pixels.resize(static_cast<std::size_t>(grey.cols) * grey.rows);
  for (int y = 0; y < grey.rows; ++y)
    std::copy_n(grey.ptr<std::uint8_t>(y), grey.cols, image.pixels.data() + std::size_t(y) * grey.cols);
  return image;
}

// Ink is the smaller part of any picture of a grid, so the ground is the
// end of the grey range the median lies nearer to.
cv::Mat DarkInkOnLight(const cv::Mat& grey) {
  long long histogram[256] = {};
  for (int y = 0; y < grey.rows; ++y) {
    const std::uint8_t* row = grey.ptr<std::uint8_t>(y);
    for (int x = 0; x < grey.cols; ++x) ++histogram[row[x]];
  }
  auto percentile = [&](double share) {
    const auto wanted = static_cast<long long>(share * static_cast<double>(grey.total()));
    long long seen = 0;
    int level = 0;
    while (level < 255 && (seen += histogram[level]) <= wanted) ++level;
    return level;
  };
  const int dark = percentile(0.01), middle = percentile(0.5), light = percentile(0.99);
  return middle - dark < light - middle ? cv::Mat(255 - grey) : grey;
}

}  // namespace quilvane::pictures
