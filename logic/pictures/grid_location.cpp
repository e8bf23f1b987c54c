// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The grid is the largest dark outline in the picture that is close to a
// quadrilateral; its corners come from its convex hull.

#include "pictures/grid_location.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {
namespace {

constexpr int kSearchSide = 1000;              // outlines are sought at this size at most
constexpr double kMinGridShare = 0.04;         // of the picture's area
constexpr double kMinQuadFill = 0.85;          // the quad's area against the hull's

int Odd(int n) { return n | 1; }

cv::Mat DarkLines(const cv::Mat& grey) {
  cv::Mat blurred, binary;
  cv::GaussianBlur(grey, blurred, {5, 5}, 0);
  const int block = Odd(std::max(15, std::max(grey.cols, grey.rows) / 40));
  cv::adaptiveThreshold(blurred, binary, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                        block, 7);
  return binary;
}

// Orders four points as top left, top right, bottom right, bottom left.
Corners Ordered(const std::vector<cv::Point>& points) {
  auto by = [&](auto key) {
    return *std::min_element(points.begin(), points.end(),
                             [&](cv::Point a, cv::Point b) { return key(a) < key(b); });
  };
  const cv::Point tl = by([](cv::Point p) { return p.x + p.y; });
  const cv::Point br = by([](cv::Point p) { return -(p.x + p.y); });
  const cv::Point tr = by([](cv::Point p) { return p.y - p.x; });
  const cv::Point bl = by([](cv::Point p) { return p.x - p.y; });
  return {cv::Point2f(tl), cv::Point2f(tr), cv::Point2f(br), cv::Point2f(bl)};
}

double QuadArea(const Corners& c) {
  std::vector<cv::Point2f> poly(c.begin(), c.end());
  return cv::contourArea(poly);
}

// The quadrilateral a contour outlines, if it is close enough to one.
std::optional<Corners> QuadOf(const std::vector<cv::Point>& contour) {
  std::vector<cv::Point> hull;
  cv::convexHull(contour, hull);
  const double hullArea = cv::contourArea(hull);
  std::vector<cv::Point> approx;
  cv::approxPolyDP(hull, approx, 0.02 * cv::arcLength(hull, true), true);
  const Corners corners = Ordered(approx.size() == 4 ? approx : hull);
  if (QuadArea(corners) < kMinQuadFill * hullArea) return std::nullopt;
  return corners;
}

}  // namespace

std::optional<Corners> FindGridCorners(const cv::Mat& grey) {
  const double scale = std::min(1.0, double(kSearchSide) / std::max(grey.cols, grey.rows));
  cv::Mat small = grey;
  if (scale < 1.0) cv::resize(grey, small, {}, scale, scale, cv::INTER_AREA);
  std::vector<std::vector<cv::Point>> contours;
  cv::findContours(DarkLines(small), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
  std::sort(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
    return cv::contourArea(a) > cv::contourArea(b);
  });
  const double minArea = kMinGridShare * small.cols * small.rows;
  for (std::size_t i = 0; i < std::min<std::size_t>(contours.size(), 8); ++i) {
    if (cv::contourArea(contours[i]) < minArea) break;
    if (auto corners = QuadOf(contours[i])) {
      for (auto& point : *corners) point *= 1.0 / scale;
      return corners;
    }
  }
  return std::nullopt;
}

cv::Mat Straighten(const cv::Mat& grey, const Corners& given) {
  // Shrinking first keeps thin strokes: the warp itself samples without averaging.
  const double side = cv::norm(given[0] - given[2]) / std::sqrt(2.0);
  const double shrink = std::min(1.0, 1.5 * kStraightSide / std::max(side, 1.0));
  cv::Mat source = grey;
  Corners corners = given;
  if (shrink < 0.9) {
    cv::resize(grey, source, {}, shrink, shrink, cv::INTER_AREA);
    for (auto& point : corners) point *= shrink;
  }
  const float near = kGridMargin, far = kGridMargin + 9 * kCellSide;
  const cv::Point2f target[4] = {{near, near}, {far, near}, {far, far}, {near, far}};
  const cv::Mat transform = cv::getPerspectiveTransform(corners.data(), target);
  cv::Mat straight;
  cv::warpPerspective(source, straight, transform, {kStraightSide, kStraightSide}, cv::INTER_LINEAR,
                      cv::BORDER_REPLICATE);
  return straight;
}

}  // namespace quilvane::pictures
