// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Each digit's ink colour is measured where the ink is strongest; the
// digits are then cut in two groups by colour, and the cut is kept only
// where the groups stand clearly apart. Print on paper varies in colour
// only a little across a page; a player's pen or an app's entry colour
// differs by far more. Stroke weight is not used: measured on our made
// pictures, bold and regular print overlap too much from digit to digit
// to tell them apart without false splits on plain print.

#include "pictures/given_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "pictures/cell_digits.h"

namespace quilvane::pictures {
namespace {

// The fewest digits in each group for a split to be believed.
constexpr int kFewestInGroup = 2;
// Colour: the least distance between the groups' chroma (on the scale of
// 8-bit Cb and Cr), and the share of it that no digit may lie within.
constexpr double kLeastChromaApart = 24;
constexpr double kChromaGapShare = 0.45;

// The paper's grey within the digit's box: the middle grey of what is not ink.
double PaperGrey(const cv::Mat& grey, const cv::Mat& ink) {
  std::vector<std::uint8_t> paper;
  for (int y = 0; y < grey.rows; ++y)
    for (int x = 0; x < grey.cols; ++x)
      if (!ink.at<std::uint8_t>(y, x)) paper.push_back(grey.at<std::uint8_t>(y, x));
  if (paper.empty()) return 255;
  std::nth_element(paper.begin(), paper.begin() + paper.size() / 2, paper.end());
  return paper[paper.size() / 2];
}

// The chroma of the half of the ink that stands out most from the paper:
// a stroke's edges take on the colour of the cell around it.
cv::Point2d InkChroma(const cv::Mat& grey, const cv::Mat& chroma, const cv::Mat& ink) {
  const double paper = PaperGrey(grey, ink);
  std::vector<std::pair<double, cv::Point>> strength;
  for (int y = 0; y < ink.rows; ++y)
    for (int x = 0; x < ink.cols; ++x)
      if (ink.at<std::uint8_t>(y, x))
        strength.emplace_back(-std::abs(grey.at<std::uint8_t>(y, x) - paper), cv::Point(x, y));
  const std::size_t half = (strength.size() + 1) / 2;
  std::nth_element(strength.begin(), strength.begin() + half - 1, strength.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  cv::Point2d sum;
  for (std::size_t i = 0; i < half; ++i) {
    const cv::Vec2b& c = chroma.at<cv::Vec2b>(strength[i].second);
    sum += cv::Point2d(c[0] - 128.0, c[1] - 128.0);
  }
  return sum / static_cast<double>(half);
}

struct TwoGroups {
  std::vector<bool> second;  // per digit, in the order given
  bool clear = false;
};

int CountSecond(const std::vector<bool>& second) {
  return static_cast<int>(std::count(second.begin(), second.end(), true));
}

bool BothPeopled(const std::vector<bool>& second) {
  const int count = CountSecond(second);
  return count >= kFewestInGroup && static_cast<int>(second.size()) - count >= kFewestInGroup;
}

cv::Point2d Centre(const std::vector<cv::Point2d>& points, const std::vector<bool>& second, bool which) {
  cv::Point2d sum;
  int count = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (second[i] == which) sum += points[i], ++count;
  return count ? sum / count : sum;
}

// Two groups by colour: two means, from the greyest digit and the one
// farthest from it; the first group is the greyer. Clear when their
// centres are far apart and along the line between them no digit lies in
// the gap's middle share.
TwoGroups ColourGroups(const std::vector<cv::Point2d>& chroma) {
  TwoGroups groups{std::vector<bool>(chroma.size()), false};
  auto norm = [](const cv::Point2d& p) { return std::hypot(p.x, p.y); };
  cv::Point2d a =
      *std::min_element(chroma.begin(), chroma.end(), [&](auto& p, auto& q) { return norm(p) < norm(q); });
  cv::Point2d b =
      *std::max_element(chroma.begin(), chroma.end(), [&](auto& p, auto& q) { return norm(p - a) < norm(q - a); });
  for (int round = 0; round < 8; ++round) {
    for (std::size_t i = 0; i < chroma.size(); ++i) groups.second[i] = norm(chroma[i] - b) < norm(chroma[i] - a);
    if (!BothPeopled(groups.second)) return groups;
    a = Centre(chroma, groups.second, false);
    b = Centre(chroma, groups.second, true);
  }
  if (norm(b) < norm(a)) {
    std::swap(a, b);
    groups.second.flip();
  }
  const double apart = norm(b - a);
  if (apart < kLeastChromaApart) return groups;
  const cv::Point2d way = (b - a) / apart;
  double firstEnd = -1e9, secondStart = 1e9;
  for (std::size_t i = 0; i < chroma.size(); ++i) {
    const double along = (chroma[i] - a).dot(way);
    if (groups.second[i]) secondStart = std::min(secondStart, along);
    else firstEnd = std::max(firstEnd, along);
  }
  groups.clear = secondStart - firstEnd >= kChromaGapShare * apart;
  return groups;
}

}  // namespace

InkLooks LooksOfDigits(const cv::Mat& straight, const cv::Mat& chroma) {
  InkLooks looks;
  if (chroma.empty()) return looks;
  const std::array<DigitInk, kCellCount> inks = DigitInks(straight);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitInk& digit = inks[cell];
    if (digit.ink.empty() || cv::countNonZero(digit.ink) == 0) continue;
    looks.has[cell] = true;
    looks.chroma[cell] = InkChroma(straight(digit.box), chroma(digit.box), digit.ink);
  }
  return looks;
}

std::array<bool, kCellCount> EntriesByInk(const InkLooks& looks) {
  std::vector<int> cells;
  std::vector<cv::Point2d> chroma;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (looks.has[cell]) {
      cells.push_back(cell);
      chroma.push_back(looks.chroma[cell]);
    }
  std::array<bool, kCellCount> entries{};
  if (static_cast<int>(cells.size()) < 2 * kFewestInGroup) return entries;
  const TwoGroups groups = ColourGroups(chroma);
  if (!groups.clear) return entries;
  for (std::size_t i = 0; i < cells.size(); ++i) entries[cells[i]] = groups.second[i];
  return entries;
}

}  // namespace quilvane::pictures
