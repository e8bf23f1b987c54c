// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The first step of finding a grid: the dark outlines in the picture that
// are close to a quadrilateral, the grid's among them; each outline's
// corners come from its convex hull.

#include "pictures/grid_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {
namespace {

constexpr double kMinGridShare = 0.02;         // of the picture's area
constexpr double kMinQuadFill = 0.7;           // the quad's area against the hull's
constexpr double kSideSlant = 0.9;             // cosine: a hull edge this near a side's way lies along it
constexpr double kMinSideShare = 0.3;          // of the longest side, for each side of the hull
constexpr std::size_t kOutlinesLooked = 6;    // the largest outlines of each kind looked at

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

// The hull's edges that run near the way of its longest edge, or across
// it, sorted by the side of the hull they lie on (along it: before and
// after its middle; across it: the same), as points to fit lines through.
// Slanting edges, as a lost corner leaves, lie on none. Nothing when a side
// has too little length to fit a line.
std::optional<std::array<std::vector<cv::Point2f>, 4>> HullSides(const std::vector<cv::Point>& hull) {
  const int n = static_cast<int>(hull.size());
  auto edge = [&](int i) { return cv::Point2f(hull[(i + 1) % n] - hull[i]); };
  int longest = 0;
  for (int i = 1; i < n; ++i)
    if (cv::norm(edge(i)) > cv::norm(edge(longest))) longest = i;
  const cv::Point2f u = edge(longest) / static_cast<float>(cv::norm(edge(longest))), v(-u.y, u.x);
  cv::Point2f centre(0, 0);
  for (const cv::Point& p : hull) centre += cv::Point2f(p) / static_cast<float>(n);
  std::array<std::vector<cv::Point2f>, 4> sides;
  std::array<double, 4> lengths{};
  for (int i = 0; i < n; ++i) {
    const cv::Point2f d = edge(i), middle = cv::Point2f(hull[i]) + d * 0.5f;
    const double length = cv::norm(d), along = std::abs(d.dot(u)) / std::max(length, 1e-9);
    int side = -1;
    if (along > kSideSlant) side = (middle - centre).dot(v) < 0 ? 0 : 1;
    if (along < std::sqrt(1 - kSideSlant * kSideSlant)) side = (middle - centre).dot(u) < 0 ? 2 : 3;
    if (side < 0) continue;
    sides[side].insert(sides[side].end(), {cv::Point2f(hull[i]), cv::Point2f(hull[(i + 1) % n])});
    lengths[side] += length;
  }
  for (double length : lengths)
    if (length < kMinSideShare * cv::norm(edge(longest))) return std::nullopt;
  return sides;
}

// The quad along the hull's sides, where a corner of the outline is cut
// off or lost, as where the picture's edge runs across the grid near its
// corner: the sides still lie on the grid's outer lines.
std::optional<Corners> AlongHullSides(const std::vector<cv::Point>& hull) {
  if (hull.size() < 5) return std::nullopt;
  const auto sides = HullSides(hull);
  if (!sides) return std::nullopt;
  std::array<PictureLine, 4> lines;
  for (int side = 0; side < 4; ++side) {
    cv::Vec4f fit;
    cv::fitLine((*sides)[side], fit, cv::DIST_L2, 0, 0.01, 0.01);
    const cv::Point2f through(fit[2], fit[3]), way(fit[0], fit[1]);
    lines[side] = {through, through + way};
  }
  std::vector<cv::Point2f> corners;
  for (const auto& [p, q] : {std::pair{0, 2}, {0, 3}, {1, 3}, {1, 2}}) {
    const std::optional<cv::Point2f> corner = Crossing(lines[p], lines[q]);
    if (!corner) return std::nullopt;
    corners.push_back(*corner);
  }
  const double hullArea = cv::contourArea(hull), area = cv::contourArea(corners);
  if (!cv::isContourConvex(corners) || area < hullArea || area > 1.5 * hullArea) return std::nullopt;
  return Ordered(std::vector<cv::Point>(corners.begin(), corners.end()));
}

// The quadrilaterals a contour may outline: its hull simplified to four
// corners when it can be, and the hull's four extreme points, which still
// find the grid when print around it has run into its outline.
void AddQuadsOf(const std::vector<cv::Point>& contour, std::vector<Corners>& quads) {
  std::vector<cv::Point> hull;
  cv::convexHull(contour, hull);
  std::vector<cv::Point> approx;
  cv::approxPolyDP(hull, approx, 0.02 * cv::arcLength(hull, true), true);
  if (approx.size() == 4) quads.push_back(Ordered(approx));
  const Corners extremes = Ordered(hull);
  if (QuadArea(extremes) >= kMinQuadFill * cv::contourArea(hull)) quads.push_back(extremes);
  if (const std::optional<Corners> sides = AlongHullSides(hull)) quads.push_back(*sides);
}

// Ink in long straight runs only: what is left of a page once its text is
// taken out, so a grid that touches print around it still has an outline
// of its own.
cv::Mat LongLines(const cv::Mat& ink) {
  const int run = std::max(15, std::max(ink.cols, ink.rows) / 30);
  cv::Mat across, down;
  cv::morphologyEx(ink, across, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {run, 1}));
  cv::morphologyEx(ink, down, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, {1, run}));
  cv::Mat lines = across | down;
  cv::dilate(lines, lines, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
  return lines;
}

void AddQuads(const cv::Mat& binary, double minArea, std::vector<Corners>& quads) {
  std::vector<std::vector<cv::Point>> contours;
  // Inner outlines too: a grid may sit within a frame or a box of its page.
  cv::findContours(binary, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
  std::sort(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
    return cv::contourArea(a) > cv::contourArea(b);
  });
  for (std::size_t i = 0; i < std::min<std::size_t>(contours.size(), kOutlinesLooked); ++i) {
    if (cv::contourArea(contours[i]) < minArea) break;
    AddQuadsOf(contours[i], quads);
  }
}

cv::Mat Joined(const cv::Mat& ink, int join) {
  cv::Mat joined;
  cv::dilate(ink, joined, cv::getStructuringElement(cv::MORPH_RECT, {join, join}));
  return joined;
}

}  // namespace

std::vector<Corners> GridOutlines(const cv::Mat& grey) {
  const cv::Mat ink = DarkLines(grey);
  const double minArea = kMinGridShare * grey.cols * grey.rows;
  std::vector<Corners> quads;
  AddQuads(ink, minArea, quads);
  const cv::Mat lines = LongLines(ink);
  AddQuads(lines, minArea, quads);
  AddQuads(Joined(ink, kNarrowJoin), minArea, quads);
  return quads;
}

std::vector<Corners> JoinedOutlines(const cv::Mat& grey, int join) {
  std::vector<Corners> quads;
  AddQuads(Joined(DarkLines(grey), join), kMinGridShare * grey.cols * grey.rows, quads);
  return quads;
}

}  // namespace quilvane::pictures
