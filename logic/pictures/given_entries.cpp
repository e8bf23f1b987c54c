// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Each digit's ink colour is measured where the ink is strongest; the
// digits are then cut in two groups by colour, and the cut is kept only
// where the groups stand clearly apart. Print on paper varies in colour
// only a little across a page; a player's pen or an app's entry colour
// differs by far more. Stroke weight comes second: measured on our made
// pictures, bold and regular print overlap from digit to digit, so weight
// is compared only between digits of one value, and only where colour
// tells no split.

#include "pictures/given_entries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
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
// Weight, as the logarithm of the stroke width within one digit value: the
// least gap between the groups, and how much wider than either group's
// spread it must be.
constexpr double kLeastWeightGap = 0.2;
constexpr double kWeightGapOverSpread = 2;
// The fewest digit values cut clearly with at least kFewestToCount digits
// (two digits of a value in a photo differ by chance; a real split cuts
// most values), how far (as a logarithm) their gaps may differ, the widest
// spread of a part of a value not cut (a share of the gap), and by what
// share of the gap a value not cut must lie nearer the lighter group to
// join it.
constexpr int kFewestClearValues = 3;
constexpr std::size_t kFewestToCount = 3;
constexpr double kGapsAgree = 0.7;
constexpr double kOneGroupSpread = 0.5;
constexpr double kNearerShare = 0.5;
// A puzzle with a single solution has at least 17 givens.
constexpr int kFewestGivens = 17;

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

// The stroke's width: its ink, counted in shades so that a stroke's soft
// edge counts in part, over half the outline's length.
double StrokeWidth(const cv::Mat& grey, const cv::Mat& ink) {
  const double paper = PaperGrey(grey, ink);
  cv::Mat near;
  cv::dilate(ink, near, cv::Mat());
  std::vector<std::uint8_t> dark;
  for (int y = 0; y < ink.rows; ++y)
    for (int x = 0; x < ink.cols; ++x)
      if (ink.at<std::uint8_t>(y, x)) dark.push_back(grey.at<std::uint8_t>(y, x));
  std::nth_element(dark.begin(), dark.begin() + dark.size() / 10, dark.end());
  const double full = std::max(1.0, paper - dark[dark.size() / 10]);
  double mass = 0;
  for (int y = 0; y < ink.rows; ++y)
    for (int x = 0; x < ink.cols; ++x)
      if (near.at<std::uint8_t>(y, x)) mass += std::clamp((paper - grey.at<std::uint8_t>(y, x)) / full, 0.0, 1.0);
  std::vector<std::vector<cv::Point>> outlines;
  cv::findContours(ink.clone(), outlines, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
  double length = 0;
  for (const auto& outline : outlines) length += cv::arcLength(outline, true);
  return length > 0 ? 2 * mass / length : 0;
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

// One digit value's weights (as logarithms, so that a ratio of widths is a
// distance) cut where they lie farthest apart. Comparing only digits of one
// value takes the shape out: a 1 and an 8 of one font differ in measured
// width by as much as bold from regular.
struct ValueWeights {
  double low = 0, high = 0;  // the two groups' middles; equal when not cut
  double cut = 0;            // where the gap's middle lies
  double gap = 0, spread = 0;
  std::size_t count = 0;
};

double Middle(std::vector<double>::const_iterator begin, std::vector<double>::const_iterator end) {
  return (*begin + *(end - 1)) / 2;
}

ValueWeights CutOfValue(std::vector<double> logs) {
  std::sort(logs.begin(), logs.end());
  ValueWeights value;
  value.low = value.high = Middle(logs.begin(), logs.end());
  value.spread = logs.back() - logs.front();
  value.count = logs.size();
  for (std::size_t k = 1; k < logs.size(); ++k)
    if (logs[k] - logs[k - 1] > value.gap) {
      value.gap = logs[k] - logs[k - 1];
      value.cut = (logs[k] + logs[k - 1]) / 2;
      value.low = Middle(logs.begin(), logs.begin() + k);
      value.high = Middle(logs.begin() + k, logs.end());
      value.spread = std::max(logs[k - 1] - logs.front(), logs.back() - logs[k]);
    }
  return value;
}

bool CutClearly(const ValueWeights& value) {
  return value.gap >= kLeastWeightGap && value.gap >= kWeightGapOverSpread * value.spread;
}

// Whether the cell holds a digit read and weighed.
bool Weighed(const InkLooks& looks, int cell) {
  return looks.has[cell] && looks.digit[cell] >= 1 && looks.digit[cell] <= 9 && looks.weight[cell] > 0;
}

// Per digit value with two digits or more, its weights' cut.
std::array<std::optional<ValueWeights>, 10> CutsOfValues(const InkLooks& looks) {
  std::array<std::vector<double>, 10> logs;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (Weighed(looks, cell)) logs[looks.digit[cell]].push_back(std::log(looks.weight[cell]));
  std::array<std::optional<ValueWeights>, 10> cuts;
  for (int digit = 1; digit <= 9; ++digit)
    if (logs[digit].size() >= 2) cuts[digit] = CutOfValue(logs[digit]);
  return cuts;
}

// The middle of the gaps of the values cut clearly, or 0 where the values
// do not agree on one split: too few are cut (of the values with enough
// digits to count, most must be), a cut's gap is far from the others', or
// a value not cut has a part spread too widely to be one group.
double AgreedGap(const std::array<std::optional<ValueWeights>, 10>& cuts) {
  std::vector<double> gaps;
  int counted = 0;
  for (const auto& value : cuts) {
    if (!value || value->count < kFewestToCount) continue;
    ++counted;
    if (CutClearly(*value)) gaps.push_back(value->high - value->low);
  }
  const int clear = static_cast<int>(gaps.size());
  if (clear < kFewestClearValues || 2 * clear <= counted) return 0;
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  const double gap = gaps[gaps.size() / 2];
  for (const auto& value : cuts) {
    if (!value) continue;
    const bool agrees = CutClearly(*value) ? std::abs(std::log((value->high - value->low) / gap)) <= kGapsAgree
                                           : value->spread <= kOneGroupSpread * gap;
    if (!agrees) return 0;
  }
  return gap;
}

// Per cell, whether its digit is in the bolder group. A value not cut
// joins the lighter group where its weight lies clearly nearer that
// group's middle over the values cut, and the bolder group otherwise.
std::array<bool, kCellCount> BolderByWeight(const InkLooks& looks,
                                            const std::array<std::optional<ValueWeights>, 10>& cuts, double gap) {
  double low = 0, high = 0;
  int clear = 0;
  for (const auto& value : cuts)
    if (value && CutClearly(*value)) low += value->low, high += value->high, ++clear;
  low /= clear, high /= clear;
  std::array<bool, kCellCount> bolder{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!Weighed(looks, cell)) continue;
    const int digit = looks.digit[cell];
    const double weight = std::log(looks.weight[cell]);
    if (cuts[digit] && CutClearly(*cuts[digit])) bolder[cell] = weight > cuts[digit]->cut;
    else bolder[cell] = std::abs(weight - low) > std::abs(weight - high) - kNearerShare * gap;
  }
  return bolder;
}

// Whether the bolder group by weight holds the entries, from the groups'
// sizes, or nothing where they leave it open. Only a group of 17 digits or
// more can hold a puzzle. Where both can, the bolder is taken for givens
// only when it is also the smaller: apps print the puzzle bold, and a
// puzzle seldom gives more than a third of its cells.
std::optional<bool> BoldAreEntries(int bold, int light) {
  if (bold < kFewestInGroup || light < kFewestInGroup) return std::nullopt;
  const bool boldCan = bold >= kFewestGivens, lightCan = light >= kFewestGivens;
  if (boldCan != lightCan) return lightCan;
  if (boldCan && bold <= light) return false;
  return std::nullopt;
}

// Two groups by weight, each value cut on its own, and the entries among
// them; no split where the weights or the groups' sizes tell none.
std::array<bool, kCellCount> EntriesByWeight(const InkLooks& looks) {
  const std::array<std::optional<ValueWeights>, 10> cuts = CutsOfValues(looks);
  const double gap = AgreedGap(cuts);
  std::array<bool, kCellCount> entries{};
  if (gap <= 0) return entries;
  const std::array<bool, kCellCount> bolder = BolderByWeight(looks, cuts, gap);
  int bold = 0, light = 0;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (Weighed(looks, cell)) ++(bolder[cell] ? bold : light);
  const std::optional<bool> boldAreEntries = BoldAreEntries(bold, light);
  if (!boldAreEntries) return entries;
  for (int cell = 0; cell < kCellCount; ++cell)
    entries[cell] = Weighed(looks, cell) && bolder[cell] == *boldAreEntries;
  return entries;
}

}  // namespace

InkLooks LooksOfDigits(const cv::Mat& straight, const cv::Mat& chroma) {
  InkLooks looks;
  const std::array<DigitInk, kCellCount> inks = DigitInks(straight);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitInk& digit = inks[cell];
    if (digit.ink.empty() || cv::countNonZero(digit.ink) == 0) continue;
    looks.has[cell] = true;
    looks.weight[cell] = StrokeWidth(straight(digit.box), digit.ink);
    if (!chroma.empty()) looks.chroma[cell] = InkChroma(straight(digit.box), chroma(digit.box), digit.ink);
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
  if (!groups.clear) return EntriesByWeight(looks);
  for (std::size_t i = 0; i < cells.size(); ++i) entries[cells[i]] = groups.second[i];
  return entries;
}

}  // namespace quilvane::pictures
