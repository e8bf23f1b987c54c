// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Digits are the ink blobs left once the grid lines are taken out, each
// given to the cell its centre falls in. Blobs too small, too large or too
// far from a cell's middle are print marks, lines or neighbours' digits.

#include "pictures/cell_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "pictures/grid_location.h"

namespace quilvane::pictures {
namespace {

constexpr double kCell = kCellSide;
// Of the typical digit's contrast, the least a blob needs to be a digit.
constexpr double kMinContrastShare = 0.35;

// The cell's whole square, and its middle, away from the lines around it.
cv::Rect CellArea(int cell) {
  return {kGridMargin + (cell % 9) * kCellSide, kGridMargin + (cell / 9) * kCellSide, kCellSide, kCellSide};
}

cv::Rect CellMiddle(int cell) {
  const int inset = kCellSide * 15 / 100;
  const cv::Rect area = CellArea(cell);
  return {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset};
}

struct Blob {
  cv::Rect box;
  cv::Point2d centre;
  int area = 0;
};

// A grey level of the cell's middle: `share` of its pixels are darker.
int Level(const cv::Mat& middle, double share) {
  int histogram[256] = {};
  for (int y = 0; y < middle.rows; ++y)
    for (int x = 0; x < middle.cols; ++x) ++histogram[middle.at<std::uint8_t>(y, x)];
  const int wanted = static_cast<int>(share * static_cast<double>(middle.total()));
  int seen = 0, level = 0;
  while (level < 255 && (seen += histogram[level]) <= wanted) ++level;
  return level;
}

// Apps tint the selected cell, its row, column and box and the cells with
// its digit, some dark with a light digit: each cell is set on a common
// ground, its digit turned dark where it was lighter than the cell, so
// that the threshold after sees the digit and not the tint's edge.
// Only a drawn grid's cells are flat; a photo's grain, shading and
// shadows are left to the threshold, which follows them.
cv::Mat EvenCells(const cv::Mat& straight) {
  constexpr int kLightInk = 40;  // grey levels above the cell's ground for its ink to be light
  constexpr int kFlat = 1;       // grey levels between the quartiles of a drawn cell's ground
  cv::Mat even = straight.clone();
  std::vector<int> grounds, spreads;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const cv::Mat middle = straight(CellMiddle(cell));
    grounds.push_back(Level(middle, 0.5));
    spreads.push_back(Level(middle, 0.75) - Level(middle, 0.25));
  }
  std::nth_element(spreads.begin(), spreads.begin() + kCellCount / 2, spreads.end());
  if (spreads[kCellCount / 2] > kFlat) return straight;
  std::vector<int> sorted = grounds;
  std::nth_element(sorted.begin(), sorted.begin() + kCellCount / 2, sorted.end());
  const int common = sorted[kCellCount / 2];
  for (int cell = 0; cell < kCellCount; ++cell) {
    const cv::Mat middle = straight(CellMiddle(cell));
    const int ground = grounds[cell], dark = Level(middle, 0.02), light = Level(middle, 0.98);
    cv::Mat area = even(CellArea(cell));
    if (ground < common - kLightInk && light - ground > kLightInk && light - ground > 2 * (ground - dark)) {
      area = 255 - area;
      area.convertTo(area, CV_8U, 1, common - (255 - ground));
    } else {
      area.convertTo(area, CV_8U, 1, common - ground);
    }
  }
  return even;
}

cv::Mat Ink(const cv::Mat& straight) {
  cv::Mat ink;
  cv::adaptiveThreshold(straight, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                        kCellSide | 1, 10);
  return ink;
}

// Long straight runs along one axis, thickened a little so their ragged
// edges go with them.
cv::Mat LinesAlong(const cv::Mat& ink, cv::Size thicken, cv::Size run) {
  cv::Mat thick, lines;
  cv::dilate(ink, thick, cv::getStructuringElement(cv::MORPH_RECT, thicken));
  cv::morphologyEx(thick, lines, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, run));
  return lines;
}

cv::Mat WithoutGridLines(const cv::Mat& ink) {
  const int run = static_cast<int>(0.8 * kCell);
  cv::Mat lines = LinesAlong(ink, {1, 3}, {run, 1}) | LinesAlong(ink, {3, 1}, {1, run});
  return ink & ~lines;
}

// Blobs of ink, with strokes a pixel apart joined: thin print often breaks
// where a stroke turns.
std::vector<Blob> Blobs(const cv::Mat& ink, cv::Mat& labels) {
  cv::Mat joined, stats, centroids;
  cv::dilate(ink, joined, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
  const int count = cv::connectedComponentsWithStats(joined, labels, stats, centroids, 8);
  std::vector<Blob> blobs(count);
  for (int i = 1; i < count; ++i) {
    blobs[i].box = {stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                    stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)};
    blobs[i].centre = {centroids.at<double>(i, 0), centroids.at<double>(i, 1)};
    blobs[i].area = stats.at<int>(i, cv::CC_STAT_AREA);
  }
  return blobs;
}

bool DigitSized(const Blob& blob) {
  const cv::Rect& box = blob.box;
  return box.height >= 0.28 * kCell && box.height <= 0.92 * kCell && box.width >= 0.05 * kCell &&
         box.width <= 0.9 * kCell && blob.area >= 0.02 * kCell * kCell;
}

// The cell whose middle the blob is near, or -1.
int CellOf(const Blob& blob) {
  const double x = (blob.centre.x - kGridMargin) / kCell, y = (blob.centre.y - kGridMargin) / kCell;
  const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
  if (column < 0 || column > 8 || row < 0 || row > 8) return -1;
  const double off = std::max(std::abs(x - column - 0.5), std::abs(y - row - 0.5));
  return off <= 0.36 ? row * 9 + column : -1;
}

// Near a grid line, where what the line removal leaves of it lies.
bool OnGridLine(const Blob& blob) {
  auto off = [](double at) {
    const double position = (at - kGridMargin) / kCell;
    return std::abs(position - std::round(position));
  };
  return std::min(off(blob.centre.x), off(blob.centre.y)) < 0.12;
}

// The main blob together with the pieces that touch its box, as a broken
// stroke would leave them.
std::vector<int> DigitPieces(const std::vector<Blob>& blobs, int main) {
  std::vector<int> pieces{main};
  const cv::Rect reach(blobs[main].box.x - 2, blobs[main].box.y - 2, blobs[main].box.width + 4,
                       blobs[main].box.height + 4);
  for (int i = 1; i < static_cast<int>(blobs.size()); ++i) {
    if (i == main || blobs[i].area < 6 || (blobs[i].box & reach).area() == 0 || OnGridLine(blobs[i]))
      continue;
    const cv::Rect joined = blobs[main].box | blobs[i].box;
    if (joined.height <= 0.92 * kCell && joined.width <= 0.9 * kCell) pieces.push_back(i);
  }
  return pieces;
}

// The digit as grey levels, ink bright on black, within the blobs' outline:
// grey keeps the shape of strokes a blurred photo runs together in black
// and white.
cv::Mat DigitGrey(const cv::Mat& straight, const cv::Mat& ink, const cv::Mat& labels,
                  const std::vector<Blob>& blobs, const std::vector<int>& pieces) {
  cv::Rect box = blobs[pieces[0]].box;
  for (int piece : pieces) box |= blobs[piece].box;
  cv::Mat outline = cv::Mat::zeros(box.size(), CV_8UC1);
  for (int piece : pieces) outline.setTo(255, labels(box) == piece);
  const cv::Mat grey = straight(box);
  const double paper = cv::mean(grey, ~ink(box))[0];
  const double dark = cv::mean(grey, outline & ink(box))[0];
  cv::Mat digit;
  grey.convertTo(digit, CV_8U, -255.0 / std::max(paper - dark, 8.0), 255.0 * paper / std::max(paper - dark, 8.0));
  return digit & outline;
}

// How much darker the blob's ink is than the paper within its box.
double Contrast(const cv::Mat& straight, const cv::Mat& ink, const cv::Mat& labels, int label,
                const Blob& blob) {
  const cv::Mat grey = straight(blob.box), inkHere = ink(blob.box);
  const cv::Mat mine = (labels(blob.box) == label) & inkHere;
  return cv::mean(grey, ~inkHere)[0] - cv::mean(grey, mine)[0];
}

// Per cell, the label of its digit's main blob, 0 for none. A printed
// digit is about as dark as the others on the page; the faint blobs of a
// crease, a shadow's edge or shading are not.
std::array<int, kCellCount> MainBlobs(const cv::Mat& straight, const cv::Mat& ink, const cv::Mat& labels,
                              const std::vector<Blob>& blobs) {
  std::vector<std::pair<int, double>> candidates;
  for (int i = 1; i < static_cast<int>(blobs.size()); ++i)
    if (DigitSized(blobs[i]) && CellOf(blobs[i]) >= 0)
      candidates.emplace_back(i, Contrast(straight, ink, labels, i, blobs[i]));
  std::vector<double> contrasts;
  for (const auto& candidate : candidates) contrasts.push_back(candidate.second);
  std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
  const double typical = contrasts.empty() ? 0 : contrasts[contrasts.size() / 2];
  std::array<int, kCellCount> main{};
  for (const auto& [i, contrast] : candidates) {
    const int cell = CellOf(blobs[i]);
    if (contrast < kMinContrastShare * typical) continue;
    if (main[cell] == 0 || blobs[i].area > blobs[main[cell]].area) main[cell] = i;
  }
  return main;
}

}  // namespace

cv::Mat NormalizedDigit(const cv::Mat& ink) {
  constexpr int kInner = kDigitSide * 3 / 4;
  const double scale = std::min(double(kInner) / ink.rows, double(kInner) / ink.cols);
  const int width = std::max(1, static_cast<int>(std::lround(ink.cols * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(ink.rows * scale)));
  cv::Mat scaled;
  cv::resize(ink, scaled, {width, height}, 0, 0, cv::INTER_AREA);
  cv::Mat digit = cv::Mat::zeros(kDigitSide, kDigitSide, CV_8UC1);
  scaled.copyTo(digit(cv::Rect((kDigitSide - width) / 2, (kDigitSide - height) / 2, width, height)));
  return digit;
}

// What the cells' digits are found in: the evened grid, its ink without
// the grid's lines, the ink's blobs and each cell's main blob.
struct FoundDigits {
  cv::Mat straight, ink, labels;
  std::vector<Blob> blobs;
  std::array<int, kCellCount> main{};
};

FoundDigits FindDigits(const cv::Mat& picture) {
  FoundDigits found;
  found.straight = EvenCells(picture);
  found.ink = WithoutGridLines(Ink(found.straight));
  found.blobs = Blobs(found.ink, found.labels);
  found.main = MainBlobs(found.straight, found.ink, found.labels, found.blobs);
  return found;
}

std::array<cv::Mat, kCellCount> CellDigits(const cv::Mat& picture) {
  const FoundDigits f = FindDigits(picture);
  std::array<cv::Mat, kCellCount> digits;
  for (int cell = 0; cell < kCellCount; ++cell)
    if (f.main[cell] != 0)
      digits[cell] =
          NormalizedDigit(DigitGrey(f.straight, f.ink, f.labels, f.blobs, DigitPieces(f.blobs, f.main[cell])));
  return digits;
}

std::array<DigitInk, kCellCount> DigitInks(const cv::Mat& picture) {
  const FoundDigits f = FindDigits(picture);
  std::array<DigitInk, kCellCount> inks;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (f.main[cell] == 0) continue;
    const std::vector<int> pieces = DigitPieces(f.blobs, f.main[cell]);
    DigitInk& digit = inks[cell];
    digit.box = f.blobs[pieces[0]].box;
    for (int piece : pieces) digit.box |= f.blobs[piece].box;
    digit.ink = cv::Mat::zeros(digit.box.size(), CV_8UC1);
    for (int piece : pieces) digit.ink.setTo(255, f.labels(digit.box) == piece);
    digit.ink &= f.ink(digit.box);
  }
  return inks;
}

}  // namespace quilvane::pictures
