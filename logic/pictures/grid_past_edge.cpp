// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The part of the grid in the picture is straightened with the cut side on
// top; the lines across are found in a strip near each side and counted up
// from the bottom, the grid's own side, one spacing at a time. Stretching
// the part seen to a whole grid would shift every row; counting cannot.
// A count is dropped when the side it starts from proves not to be the
// grid's own: the lines down run on past it, or the boxes' heavier sides
// are not every third line from it. A grid cut at a corner of the picture
// is counted both ways, and placed through where the counted lines cross.

#include "pictures/grid_past_edge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {
namespace {

constexpr double kCell = kCellSide;
// The most a cut side slants from the edge cutting it (about 27 degrees),
// and the farthest the edge may lie from the last line found, in cells.
constexpr float kMaxCutSlant = 0.5f;
constexpr double kMaxReach = 3.5;
// How near the picture's edge, in pixels, a side lies when the edge cuts it.
constexpr double kOnEdge = 2;
// The least share of a strip a line crosses, and how far from where the
// last spacing puts it a line may be found, in spacings.
constexpr float kLineCover = 0.3f;
constexpr double kLineReach = 0.25;
// Of the heaviest other lines' weight, the least the boxes' sides weigh
// as counted for the count to stand.
constexpr double kBoxSideWeight = 0.8;
// How many of the ten lines down running on past the side lines were
// counted from show it to be a line within the grid.
constexpr int kMinRunningOn = 7;
// The fewest lines counted in each strip for a spacing to be trusted.
constexpr int kMinCounted = 5;
// How far past the picture's edge the missing side must lie on average, in
// cells, for the grid to be taken as cut rather than just touching the edge.
constexpr double kMinCut = 0.3;

// A side of the picture, as the line along it: a point on it and its direction.
struct Edge {
  cv::Point2f at, along;
};

// Where the line through a and b meets the edge.
cv::Point2f Meeting(cv::Point2f a, cv::Point2f b, const Edge& edge) {
  const cv::Point2f d = b - a;
  const float across = d.x * edge.along.y - d.y * edge.along.x;
  if (std::abs(across) < 1e-6f) return a;
  const cv::Point2f w = edge.at - a;
  return a + d * ((w.x * edge.along.y - w.y * edge.along.x) / across);
}

// The picture's edge the side from a to b faces, away from `inner`, a
// point of the opposite side; nothing when the side runs along neither
// the picture's rows nor its columns.
std::optional<Edge> EdgeFaced(cv::Point2f a, cv::Point2f b, cv::Point2f inner, cv::Size size) {
  const cv::Point2f d = b - a;
  const float right = size.width - 1.0f, bottom = size.height - 1.0f;
  if (std::abs(d.y) < kMaxCutSlant * std::abs(d.x))
    return a.y < inner.y ? Edge{{0, 0}, {1, 0}} : Edge{{0, bottom}, {1, 0}};
  if (std::abs(d.x) < kMaxCutSlant * std::abs(d.y))
    return a.x < inner.x ? Edge{{0, 0}, {0, 1}} : Edge{{right, 0}, {0, 1}};
  return std::nullopt;
}

// Whether both points lie within `near` of the same edge of the picture.
bool AlongEdge(cv::Point2f a, cv::Point2f b, cv::Size size, double near) {
  const double right = size.width - 1 - near, bottom = size.height - 1 - near;
  return (a.y < near && b.y < near) || (a.x < near && b.x < near) || (a.y > bottom && b.y > bottom) ||
         (a.x > right && b.x > right);
}

// The quad with one side (0 top, 1 right, 2 bottom, 3 left) moved out
// along its neighbours onto the picture's edge: the grid's part in the
// picture when the side found is a line within it, as a box's side, or
// where the print meets the edge. Nothing when the edge is too far for
// the side to be the grid's last seen line, or when the opposite side,
// the one lines are counted from, is itself cut by an edge.
std::optional<Corners> ReachingEdge(const Corners& quad, int side, cv::Size size) {
  const int first = side, second = (side + 1) % 4;
  const cv::Point2f before = quad[(side + 3) % 4], after = quad[(side + 2) % 4];
  const std::optional<Edge> edge = EdgeFaced(quad[first], quad[second], after, size);
  if (!edge) return std::nullopt;
  if (AlongEdge(after, before, size, kOnEdge)) return std::nullopt;
  Corners reaching = quad;
  reaching[first] = Meeting(before, quad[first], *edge);
  reaching[second] = Meeting(after, quad[second], *edge);
  const double cell = cv::norm(quad[second] - quad[first]) / 9;
  for (int corner : {first, second}) {
    const cv::Point2f inward = corner == first ? before : after;
    const cv::Point2f out = reaching[corner] - quad[corner];
    if (cv::norm(out) > kMaxReach * cell || out.dot(quad[corner] - inward) < 0) return std::nullopt;
  }
  return reaching;
}

// The corners named from another one on: by 1, the top right becomes the
// top left, and a straightened grid turns a quarter.
Corners Cycled(const Corners& quad, int by) {
  Corners cycled;
  for (int i = 0; i < 4; ++i) cycled[i] = quad[(i + by) % 4];
  return cycled;
}

// Heights at which lines cross the columns [from, to), lowest first.
std::vector<double> LineHeights(const cv::Mat& lines, int from, int to) {
  cv::Mat profile;
  cv::reduce(lines.colRange(from, to), profile, 1, cv::REDUCE_AVG, CV_32F);
  std::vector<double> heights;
  int start = -1;
  for (int y = 0; y <= profile.rows; ++y) {
    const bool on = y < profile.rows && profile.at<float>(y) >= kLineCover * 255;
    if (on && start < 0) start = y;
    if (!on && start >= 0) {
      heights.push_back((start + y - 1) / 2.0);
      start = -1;
    }
  }
  std::reverse(heights.begin(), heights.end());
  return heights;
}

// The height nearest `at` within `reach`, or NaN.
double Nearest(const std::vector<double>& heights, double at, double reach) {
  double best = NAN;
  for (double height : heights)
    if (std::abs(height - at) <= reach && !(std::abs(best - at) <= std::abs(height - at))) best = height;
  return best;
}

// The typical spacing of the lines: the middle of the gaps between
// neighbours, leaving out gaps too small to be between grid lines.
double TypicalSpacing(const std::vector<double>& heights) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < heights.size(); ++i)
    if (heights[i - 1] - heights[i] >= 0.6 * kCell) gaps.push_back(heights[i - 1] - heights[i]);
  if (gaps.empty()) return NAN;
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  return gaps[gaps.size() / 2];
}

// Per line counted up from the grid's bottom side, where it crosses, NaN
// where it was not found. Each line is looked for one spacing above the
// last found, the spacing taken afresh from each pair of neighbours so
// the perspective's steady change is followed.
std::vector<double> CountedLines(const std::vector<double>& heights) {
  double spacing = TypicalSpacing(heights);
  double last = Nearest(heights, kGridMargin + 9 * kCell, kLineReach * kCell);
  if (std::isnan(spacing) || std::isnan(last)) return {};
  std::vector<double> counted{last};
  int lastCount = 0;
  for (int count = 1; count <= 9; ++count) {
    const double expected = last - spacing * (count - lastCount);
    if (expected < kGridMargin / 2.0) break;
    const double found = Nearest(heights, expected, kLineReach * spacing);
    counted.push_back(found);
    if (std::isnan(found)) continue;
    if (count - lastCount == 1) spacing = last - found;
    last = found;
    lastCount = count;
  }
  return counted;
}

// How much ink a line holds where it crosses a strip, from the strip's
// mean grey by row: how much darker than the paper nearby the rows about
// the line are, summed.
double LineWeight(const cv::Mat& profile, double at) {
  const int near = static_cast<int>(at), half = kCellSide / 2, reach = kCellSide / 8;
  const int from = std::max(0, near - half), to = std::min(profile.rows, near + half + 1);
  double paper = 0;
  cv::minMaxLoc(profile.rowRange(from, to), nullptr, &paper);
  double weight = 0;
  for (int y = std::max(0, near - reach); y <= std::min(profile.rows - 1, near + reach); ++y)
    weight += paper - profile.at<float>(y);
  return weight;
}

// Whether the heavier lines of boxed grids come where the count puts the
// boxes' sides: every third line from the side counted from. Counted from
// a thin line, as the first line seen past a cut side may be, they come
// elsewhere. A grid whose lines all weigh alike says nothing against it.
bool BoxSidesWhereCounted(const cv::Mat& straight, const std::vector<double>& counted, int from, int to) {
  cv::Mat profile;
  cv::reduce(straight.colRange(from, to), profile, 1, cv::REDUCE_AVG, CV_32F);
  std::array<double, 3> sum{}, lines{};
  // Lines near the cut side are left out: past the edge the picture is
  // made up, and the paper beside them with it.
  for (std::size_t count = 0; count < counted.size(); ++count)
    if (!std::isnan(counted[count]) && counted[count] >= kGridMargin + kCell / 2) {
      sum[count % 3] += LineWeight(profile, counted[count]);
      ++lines[count % 3];
    }
  if (lines[0] == 0 || lines[1] == 0 || lines[2] == 0) return true;
  const double boxSides = sum[0] / lines[0];
  return boxSides >= kBoxSideWeight * std::max(sum[1] / lines[1], sum[2] / lines[2]);
}

int Found(const std::vector<double>& counted) {
  return static_cast<int>(std::count_if(counted.begin(), counted.end(),
                                        [](double height) { return !std::isnan(height); }));
}

// The lines across counted up from the bottom in a strip at each side of
// the straightened part seen, where a column of digits leaves them unbroken.
struct StripCounts {
  std::vector<double> left, right;
};

// Nothing when too few lines are found in either strip, or the boxes'
// heavier sides are not where counted.
std::optional<StripCounts> CountInStrips(const cv::Mat& grey, const Corners& seen) {
  const cv::Mat straight = Straighten(grey, seen), lines = LinesAcross(straight);
  const int near = kGridMargin, cell = kCellSide;
  const cv::Range leftStrip(near + cell / 4, near + 3 * cell);
  const cv::Range rightStrip(near + 6 * cell, near + 9 * cell - cell / 4);
  StripCounts counts{CountedLines(LineHeights(lines, leftStrip.start, leftStrip.end)),
                     CountedLines(LineHeights(lines, rightStrip.start, rightStrip.end))};
  if (Found(counts.left) < kMinCounted || Found(counts.right) < kMinCounted) return std::nullopt;
  if (!BoxSidesWhereCounted(straight, counts.left, leftStrip.start, leftStrip.end) ||
      !BoxSidesWhereCounted(straight, counts.right, rightStrip.start, rightStrip.end))
    return std::nullopt;
  return counts;
}

// Where each counted line meets the grid's left and right sides, in the
// straightened picture, paired with that point in cells of the grid.
void SidePoints(const std::vector<double>& left, double leftAt, const std::vector<double>& right,
                double rightAt, std::vector<cv::Point2f>& straight, std::vector<cv::Point2f>& cells) {
  const double near = kGridMargin, far = kGridMargin + 9 * kCell;
  for (std::size_t count = 0; count < std::min(left.size(), right.size()); ++count) {
    if (std::isnan(left[count]) || std::isnan(right[count])) continue;
    const double slope = (right[count] - left[count]) / (rightAt - leftAt);
    const float row = static_cast<float>(9.0 - count);
    straight.emplace_back(near, left[count] + slope * (near - leftAt));
    straight.emplace_back(far, left[count] + slope * (far - leftAt));
    cells.emplace_back(0.0f, row);
    cells.emplace_back(9.0f, row);
  }
}

// From cells of the grid to the picture: the counted lines' ends on the
// grid's left and right sides, fitted; empty when no fit is found.
cv::Mat CellsToPicture(const std::vector<double>& left, const std::vector<double>& right,
                       const cv::Mat& toStraight) {
  const double near = kGridMargin;
  std::vector<cv::Point2f> straight, cells, picture;
  SidePoints(left, near + 1.625 * kCell, right, near + 7.375 * kCell, straight, cells);
  // Lines found in one strip only give no points; a fit needs four.
  if (cells.size() < 4) return {};
  cv::perspectiveTransform(straight, picture, toStraight.inv());
  return cv::findHomography(cells, picture);
}

// Of the grid's ten lines down, how many cross the band of the cells from
// `top` to `top + height` in the picture, and how many of those run through
// it unbroken, as they do within the grid.
struct LinesThrough {
  int looked = 0, running = 0;
};

LinesThrough LinesDownThrough(const cv::Mat& grey, const cv::Mat& fromCells, double top, double height) {
  constexpr int kSide = 20;  // pixels a cell
  // Half a cell to either side of the grid, where the outer lines down run.
  const cv::Mat toBand = (cv::Mat_<double>(3, 3) << 1.0 / kSide, 0, -0.5, 0, 1.0 / kSide, top, 0, 0, 1);
  const cv::Mat bandToPicture = fromCells * toBand;
  const cv::Size size(10 * kSide, std::max(1, static_cast<int>(height * kSide)));
  cv::Mat band, ink, down, inPicture;
  cv::warpPerspective(grey, band, bandToPicture, size, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
  cv::warpPerspective(cv::Mat(grey.size(), CV_8UC1, cv::Scalar(255)), inPicture, bandToPicture, size,
                      cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT, 0);
  cv::reduce(inPicture, inPicture, 0, cv::REDUCE_MIN);
  cv::adaptiveThreshold(band, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, kSide | 1,
                        kFaintInk);
  cv::dilate(ink, ink, cv::getStructuringElement(cv::MORPH_RECT, {5, 1}));
  cv::reduce(ink, down, 0, cv::REDUCE_MIN);  // columns inked in every row
  LinesThrough through;
  for (int line = 0; line <= 9; ++line) {
    const int at = kSide / 2 + line * kSide;
    if (inPicture.at<std::uint8_t>(0, std::max(0, at - kSide / 4)) == 0 ||
        inPicture.at<std::uint8_t>(0, std::min(size.width - 1, at + kSide / 4)) == 0)
      continue;
    ++through.looked;
    through.running += down.at<std::uint8_t>(0, at) > 0;
  }
  return through;
}

// Whether the grid's lines down run on past its bottom side, in the
// picture: then that side is a line within the grid, as a box's side, and
// not the grid's own. Looked for from a sixth of a cell beyond it.
bool LinesRunPastBottom(const cv::Mat& grey, const cv::Mat& fromCells) {
  const LinesThrough through = LinesDownThrough(grey, fromCells, 9 + 1.0 / 6, 2.0 / 3);
  return through.looked == 10 && through.running >= kMinRunningOn;
}

// Whether the lines down stop short above the highest line counted, where
// the picture still shows some of the grid if it runs on past the edge:
// then that line is the grid's own side and the grid is not cut there.
bool LinesStopAboveTop(const cv::Mat& grey, const cv::Mat& fromCells,
                       const std::vector<std::optional<PictureLine>>& counted) {
  int top = static_cast<int>(counted.size()) - 1;
  while (top >= 0 && !counted[top]) --top;
  if (top < 0) return false;
  const double height = 1.0 / 4;
  const LinesThrough through = LinesDownThrough(grey, fromCells, 9 - top - 1.0 / 6 - height, height);
  return through.looked >= kMinCounted && through.running < kMinRunningOn * through.looked / 10;
}

// The grid's corners with the cut side on top, from the part seen with
// the cut side on top; nothing when the lines cannot be counted.
std::optional<Corners> WholeFromCutOnTop(const cv::Mat& grey, const Corners& seen) {
  const std::optional<StripCounts> counts = CountInStrips(grey, seen);
  if (!counts) return std::nullopt;
  const cv::Mat toStraight = StraightTransform(seen);
  const cv::Mat fromCells = CellsToPicture(counts->left, counts->right, toStraight);
  if (fromCells.empty() || LinesRunPastBottom(grey, fromCells)) return std::nullopt;
  const std::vector<cv::Point2f> square = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  std::vector<cv::Point2f> whole, wholeStraight;
  cv::perspectiveTransform(square, whole, fromCells);
  cv::perspectiveTransform(whole, wholeStraight, toStraight);
  const double top = kGridMargin - kMinCut * kCell;
  if (wholeStraight[0].y + wholeStraight[1].y > 2 * top) return std::nullopt;
  return Corners{whole[0], whole[1], whole[2], whole[3]};
}

// The lines across `seen`, counted up from its bottom side, as lines in the
// picture by count: nothing for a count not found, and none at all when
// too few are found or the boxes' heavier sides are not where counted.
std::vector<std::optional<PictureLine>> CountedAcross(const cv::Mat& grey, const Corners& seen) {
  const std::optional<StripCounts> counts = CountInStrips(grey, seen);
  if (!counts) return {};
  const std::vector<double>&left = counts->left, &right = counts->right;
  const cv::Mat toPicture = cv::getPerspectiveTransform(StraightSquare().data(), seen.data());
  const float leftAt = kGridMargin + 1.625f * kCellSide, rightAt = kGridMargin + 7.375f * kCellSide;
  std::vector<std::optional<PictureLine>> counted(std::min(left.size(), right.size()));
  for (std::size_t count = 0; count < counted.size(); ++count) {
    if (std::isnan(left[count]) || std::isnan(right[count])) continue;
    std::vector<cv::Point2f> ends = {{leftAt, float(left[count])}, {rightAt, float(right[count])}}, inPicture;
    cv::perspectiveTransform(ends, inPicture, toPicture);
    counted[count] = PictureLine{inPicture[0], inPicture[1]};
  }
  return counted;
}

// From cells of the grid to the picture, with the cut sides on top and on
// the right: the lines across counted up from the bottom, the lines down
// counted from the left, and a fit through where they cross.
cv::Mat CellsToPictureFromCrossings(const std::vector<std::optional<PictureLine>>& across,
                                    const std::vector<std::optional<PictureLine>>& down) {
  std::vector<cv::Point2f> cells, picture;
  for (std::size_t row = 0; row < across.size(); ++row)
    for (std::size_t column = 0; column < down.size(); ++column) {
      if (!across[row] || !down[column]) continue;
      if (const auto crossing = Crossing(*across[row], *down[column])) {
        cells.emplace_back(float(column), float(9 - row));
        picture.push_back(*crossing);
      }
    }
  if (cells.size() < 4 * 4) return {};
  return cv::findHomography(cells, picture);
}

// The grid's side at x = 0 of the cells put at their bottom (y = 9), for
// the check that lines do not run on past it.
cv::Mat LeftSideAtBottom(const cv::Mat& fromCells) {
  const cv::Mat turn = (cv::Mat_<double>(3, 3) << 0, -1, 9, 1, 0, 0, 0, 0, 1);
  return fromCells * turn;
}

// The grid's corners, with the cut sides on top and on the right, from the
// part seen; nothing when the lines cannot be counted both ways.
std::optional<Corners> WholeFromCutsOnTopAndRight(const cv::Mat& grey, const Corners& seen) {
  const auto across = CountedAcross(grey, seen);
  const auto down = CountedAcross(grey, Cycled(seen, 1));  // left side at the bottom
  const cv::Mat fromCells = CellsToPictureFromCrossings(across, down);
  if (fromCells.empty() || LinesRunPastBottom(grey, fromCells) ||
      LinesRunPastBottom(grey, LeftSideAtBottom(fromCells)) || LinesStopAboveTop(grey, fromCells, across) ||
      LinesStopAboveTop(grey, LeftSideAtBottom(fromCells), down))
    return std::nullopt;
  const std::vector<cv::Point2f> square = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  std::vector<cv::Point2f> whole, wholeStraight;
  cv::perspectiveTransform(square, whole, fromCells);
  // Both sides must lie well past the picture's edge: a grid cut on one
  // side only, or merely touching the edges, is placed better otherwise.
  const float inner = kGridMargin, outer = kGridMargin + 9 * kCellSide;
  cv::perspectiveTransform(whole, wholeStraight, StraightTransform(seen));
  const double cut = kMinCut * kCell;
  if (wholeStraight[0].y + wholeStraight[1].y > 2 * (inner - cut) ||
      wholeStraight[1].x + wholeStraight[2].x < 2 * (outer + cut))
    return std::nullopt;
  return Corners{whole[0], whole[1], whole[2], whole[3]};
}

}  // namespace

std::vector<Corners> GridPastEdge(const cv::Mat& grey, const Corners& found) {
  std::vector<Corners> wholes;
  for (int side = 0; side < 4; ++side) {
    const std::optional<Corners> visible = ReachingEdge(found, side, grey.size());
    if (!visible) continue;
    if (const std::optional<Corners> whole = WholeFromCutOnTop(grey, Cycled(*visible, side)))
      wholes.push_back(Cycled(*whole, (4 - side) % 4));
    // Cut on the next side round as well, as a corner of the picture cuts it.
    const int next = (side + 1) % 4;
    if (const std::optional<Corners> corner = ReachingEdge(*visible, next, grey.size()))
      if (const std::optional<Corners> whole = WholeFromCutsOnTopAndRight(grey, Cycled(*corner, side)))
        wholes.push_back(Cycled(*whole, (4 - side) % 4));
  }
  return wholes;
}

std::vector<Corners> GridsAroundBox(const Corners& found, cv::Size picture) {
  const cv::Point2f box[4] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  const cv::Mat fromCells = cv::getPerspectiveTransform(box, found.data());
  const cv::Rect2f inside(0, 0, picture.width - 1.0f, picture.height - 1.0f);
  const cv::Rect2f reach(-0.5f * picture.width, -0.5f * picture.height, 2.0f * picture.width, 2.0f * picture.height);
  std::vector<Corners> grids;
  for (int across = 0; across < 3; ++across)
    for (int down = 0; down < 3; ++down) {
      const float left = -3.0f * across, top = -3.0f * down;
      const std::vector<cv::Point2f> square = {{left, top}, {left + 9, top}, {left + 9, top + 9}, {left, top + 9}};
      std::vector<cv::Point2f> grid;
      cv::perspectiveTransform(square, grid, fromCells);
      if (std::all_of(grid.begin(), grid.end(), [&](cv::Point2f p) { return inside.contains(p); })) continue;
      // A box seen in steep perspective can put the far sides anywhere.
      if (!cv::isContourConvex(grid) || !std::all_of(grid.begin(), grid.end(), [&](cv::Point2f p) { return reach.contains(p); }))
        continue;
      grids.push_back({grid[0], grid[1], grid[2], grid[3]});
    }
  return grids;
}

}  // namespace quilvane::pictures
