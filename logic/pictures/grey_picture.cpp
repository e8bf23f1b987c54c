// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Between the reader's GreyImage and OpenCV's matrices, and the choice of
// which end of the grey range is the paper.

#include "pictures/grey_picture.h"

#include <algorithm>
#include <cstdint>

#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {

cv::Mat GreyMat(const GreyImage& image) {
  return cv::Mat(image.height, image.width, CV_8UC1, const_cast<std::uint8_t*>(image.pixels.data()));
}

cv::Mat ChromaMat(const GreyImage& image) {
  if (image.chroma.empty()) return {};
  return cv::Mat(image.height, image.width, CV_8UC2, const_cast<std::uint8_t*>(image.chroma.data()));
}

GreyImage ToGreyImage(const cv::Mat& grey) {
  GreyImage image{grey.cols, grey.rows, {}, {}};
  image.pixels.resize(static_cast<std::size_t>(grey.cols) * grey.rows);
  for (int y = 0; y < grey.rows; ++y)
    std::copy_n(grey.ptr<std::uint8_t>(y), grey.cols, image.pixels.data() + std::size_t(y) * grey.cols);
  return image;
}

namespace {

// Whether the picture's middle grey lies nearer its dark end: a dark
// ground, or a light page on a dark table.
bool DarkGround(const cv::Mat& grey) {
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
  return middle - dark < light - middle;
}

// Thin ink in long straight runs, as a grid's lines are, in pixels. Each
// way, the ink is thickened across first: a grid photographed turned by
// up to a tenth of a right angle or so still runs unbroken.
int LongRuns(const cv::Mat& thin) {
  constexpr int kRun = 41, kSlant = 9;
  cv::Mat tall, wide, across, down;
  cv::dilate(thin, tall, cv::getStructuringElement(cv::MORPH_RECT, {1, kSlant}));
  cv::dilate(thin, wide, cv::getStructuringElement(cv::MORPH_RECT, {kSlant, 1}));
  cv::morphologyEx(tall, across, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {kRun, 1}));
  cv::morphologyEx(wide, down, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {1, kRun}));
  return cv::countNonZero(across) + cv::countNonZero(down);
}

// Ink is thin: strokes and lines narrower than a few pixels. Light ink
// shows where opening the picture darkens it much, dark ink where closing
// it lightens it much; wide areas (a table, a tinted cell, a title bar) do
// neither. The grid's lines decide, where there are any: text around a
// grid may be light on a coloured bar while the grid is dark on white.
// Looked at a common size, so a small screenshot's gaps between strokes
// do not pass for strokes.
bool LightInk(const cv::Mat& grey) {
  constexpr int kLookSide = 800;
  constexpr int kStrong = 40;      // grey levels
  constexpr int kFewestRuns = 400;  // pixels of long runs for the lines to decide
  const double scale = std::min(3.0, double(kLookSide) / std::max(grey.cols, grey.rows));
  cv::Mat small;
  cv::resize(grey, small, {}, scale, scale, scale < 1.0 ? cv::INTER_AREA : cv::INTER_LINEAR);
  const cv::Mat shape = cv::getStructuringElement(cv::MORPH_RECT, {9, 9});
  cv::Mat darkInk, lightInk;
  cv::morphologyEx(small, darkInk, cv::MORPH_BLACKHAT, shape);
  cv::morphologyEx(small, lightInk, cv::MORPH_TOPHAT, shape);
  darkInk = darkInk > kStrong;
  lightInk = lightInk > kStrong;
  const int darkLines = LongRuns(darkInk), lightLines = LongRuns(lightInk);
  if (std::max(darkLines, lightLines) >= kFewestRuns) return lightLines > darkLines;
  return cv::countNonZero(lightInk) > cv::countNonZero(darkInk);
}

}  // namespace

// A dark ground alone does not make the ink light: a photo of a page on a
// dark table has one too. The ink must be light as well.
cv::Mat DarkInkOnLight(const cv::Mat& grey) {
  return DarkGround(grey) && LightInk(grey) ? cv::Mat(255 - grey) : grey;
}

}  // namespace quilvane::pictures
