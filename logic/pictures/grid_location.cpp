// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The grid is the largest dark outline in the picture that is close to a
// quadrilateral; its corners come from its convex hull.

#include "pictures/grid_location.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "pictures/grid_past_edge.h"
#include "pictures/grid_snap.h"

namespace quilvane::pictures {
namespace {

constexpr int kSearchSide = 1000;              // outlines are sought at this size
constexpr double kMaxEnlarge = 1;              // a small picture is enlarged at most this much for the search
constexpr double kMinGridShare = 0.02;         // of the picture's area
constexpr double kMinQuadFill = 0.7;           // the quad's area against the hull's
constexpr double kMinLineShare = 0.6;          // of the grid's lines found where expected
constexpr double kMinHeavyShare = 0.97;        // of the boxes' sides, for them to count alone
constexpr double kHeavyOnlyWeight = 0.62;      // of the boxes' sides' share, counted alone
constexpr double kMinAstrayShare = 0.3;        // of an outline's lines, for its corners to be redone
constexpr int kRedoneOnEdge = 2;              // outlines cut by the edge with corners redone
constexpr double kSideSlant = 0.9;             // cosine: a hull edge this near a side's way lies along it
constexpr double kMinSideShare = 0.3;          // of the longest side, for each side of the hull
constexpr int kSnappedGuesses = 4;             // grids guessed from a box moved onto their lines
constexpr double kBoxGuessWeight = 0.97;       // of a grid guessed from a box, against one found otherwise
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

double QuadArea(const Corners& c) {
  std::vector<cv::Point2f> poly(c.begin(), c.end());
  return cv::contourArea(poly);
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

// The share of a straightened grid's ten rows and ten columns of lines
// where ink lies, counted where the picture covers them: near 1 for a grid
// found right, less for a box within it, a page around it or a skewed
// guess. A grid mostly outside the picture counts as none. The boxes'
// sides alone count too: a photo often loses a grid's faint thin lines.
struct LineShares {
  double all = 0, heavy = 0;
};

LineShares GridLineShares(const cv::Mat& straight, const cv::Mat& seen) {
  cv::Mat ink;
  cv::adaptiveThreshold(straight, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV,
                        kCellSide | 1, 8);
  std::array<double, 2> found{}, looked{};  // thin, heavy
  const int band = kCellSide / 10;
  auto count = [&](const cv::Mat& inkBand, const cv::Mat& seenBand, int across, int heavy) {
    cv::Mat anyInk, allSeen;
    cv::reduce(inkBand, anyInk, across, cv::REDUCE_MAX);
    cv::reduce(seenBand, allSeen, across, cv::REDUCE_MIN);
    const cv::Range inner(kGridMargin, kStraightSide - kGridMargin);
    const cv::Mat lineInk = across == 0 ? anyInk.colRange(inner) : anyInk.rowRange(inner);
    const cv::Mat lineSeen = across == 0 ? allSeen.colRange(inner) : allSeen.rowRange(inner);
    found[heavy] += cv::countNonZero(lineInk & lineSeen);
    looked[heavy] += cv::countNonZero(lineSeen);
  };
  for (int line = 0; line <= 9; ++line) {
    const cv::Range at(kGridMargin + line * kCellSide - band, kGridMargin + line * kCellSide + band + 1);
    count(ink.rowRange(at), seen.rowRange(at), 0, line % 3 == 0);
    count(ink.colRange(at), seen.colRange(at), 1, line % 3 == 0);
  }
  if (looked[0] + looked[1] < 0.5 * 20 * 9 * kCellSide || looked[1] == 0) return {};
  return {(found[0] + found[1]) / (looked[0] + looked[1]), found[1] / looked[1]};
}

// The share that counts: all lines, or the boxes' sides alone when they
// are nearly whole, at a discount.
double GridLineShare(const cv::Mat& straight, const cv::Mat& seen) {
  const LineShares shares = GridLineShares(straight, seen);
  return shares.heavy >= kMinHeavyShare ? std::max(shares.all, kHeavyOnlyWeight * shares.heavy) : shares.all;
}

// The quads without near copies, the same outline found in more than one
// way: each is worth looking past the picture's edge from once.
std::vector<Corners> Distinct(const std::vector<Corners>& quads) {
  std::vector<Corners> distinct;
  auto near = [](const Corners& a, const Corners& b) {
    const double reach = 0.01 * cv::norm(a[0] - a[2]);
    for (int i = 0; i < 4; ++i)
      if (cv::norm(a[i] - b[i]) > reach) return false;
    return true;
  };
  for (const Corners& quad : quads)
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Corners& d) { return near(d, quad); }))
      distinct.push_back(quad);
  return distinct;
}

struct Candidate {
  Corners corners;
  double score = 0;
  double share = 0;  // of the grid's lines found
};

// Scores the grid by the share of its lines found and by the size of its
// part in the picture, so a grid cut by the picture's edge competes as
// what is seen of it.
Candidate Scored(const cv::Mat& small, const Corners& corners) {
  const cv::Mat seen = SeenPart(small.size(), corners);
  const double share = GridLineShare(Straighten(small, corners), seen);
  const cv::Rect grid(kGridMargin, kGridMargin, 9 * kCellSide, 9 * kCellSide);
  const double seenArea = QuadArea(corners) * cv::countNonZero(seen(grid)) / grid.area();
  return {corners, share * std::sqrt(seenArea), share};
}

// Every outline that is a grid, and the likeliest of them.
struct Found {
  Candidate best;
  std::vector<Candidate> all;
};

void Consider(const Candidate& candidate, Found& found) {
  if (candidate.share < kMinLineShare) return;
  found.all.push_back(candidate);
  if (candidate.score > found.best.score) found.best = candidate;
}

// An outline with one corner astray, where the grid's outer line fades or
// runs into print around it: each corner in turn put back where the other
// three make a parallelogram, then moved onto the grid's lines, or past
// the picture's edge where that cuts it.
void ConsiderCornersRedone(const cv::Mat& small, const Corners& quad, Found& best) {
  for (int astray = 0; astray < 4; ++astray) {
    Corners redone = quad;
    redone[astray] = quad[(astray + 1) % 4] + quad[(astray + 3) % 4] - quad[(astray + 2) % 4];
    if (!cv::isContourConvex(std::vector<cv::Point2f>(redone.begin(), redone.end()))) continue;
    Consider(Scored(small, redone), best);
    if (const std::optional<Corners> onLines = SnappedToLines(small, redone)) Consider(Scored(small, *onLines), best);
    for (const Corners& whole : GridPastEdge(small, redone)) Consider(Scored(small, whole), best);
  }
}

// An outline with a corner on the picture's edge: a grid cut there, whose
// outline is the edge for part of its way.
bool OnPictureEdge(const Corners& corners, cv::Size picture) {
  constexpr float kNear = 2;
  return std::any_of(corners.begin(), corners.end(), [&](cv::Point2f p) {
    return p.x < kNear || p.y < kNear || p.x > picture.width - 1 - kNear || p.y > picture.height - 1 - kNear;
  });
}

// Redoing corners is slow for the many outlines a page has. It is the last
// resort, but for the likeliest few outlines that the picture's edge cuts
// and that are no grid as they stand.
void ConsiderAstrayCorners(const cv::Mat& small, std::vector<Candidate> outlines, Found& best) {
  const bool none = best.best.score <= 0;
  std::sort(outlines.begin(), outlines.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  int onEdge = 0;
  for (const Candidate& outline : outlines) {
    if (outline.share < kMinAstrayShare) continue;
    const bool cut = outline.share < kMinLineShare && OnPictureEdge(outline.corners, small.size());
    if (none || (cut && onEdge++ < kRedoneOnEdge)) ConsiderCornersRedone(small, outline.corners, best);
  }
}

// A grid far off the picture may have no outline left but its boxes'.
// Guessed from a box, it is a little off, too far off for its lines to be
// found where it puts them; the likeliest few guesses are moved onto the
// lines first.
void ConsiderGridsAroundBoxes(const cv::Mat& small, const std::vector<Corners>& quads, Found& best) {
  std::vector<Candidate> guesses;
  for (const Corners& quad : quads)
    for (const Corners& whole : GridsAroundBox(quad, small.size())) guesses.push_back(Scored(small, whole));
  const auto snapped = guesses.begin() + std::min<std::ptrdiff_t>(kSnappedGuesses, guesses.size());
  std::partial_sort(guesses.begin(), snapped, guesses.end(),
                    [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  std::vector<Candidate> moved;
  for (auto guess = guesses.begin(); guess != snapped; ++guess)
    if (const std::optional<Corners> onLines = SnappedToLines(small, guess->corners))
      moved.push_back(Scored(small, *onLines));
  guesses.insert(guesses.end(), moved.begin(), moved.end());
  // Moved onto lines, a guess a box off can fit the part seen about as well
  // as the grid placed by counting its lines: the counted one wins a tie.
  for (Candidate& guess : guesses) {
    guess.score *= kBoxGuessWeight;
    Consider(guess, best);
  }
}

// The `most` likeliest grids, each a different outline, in the picture's
// pixels.
std::vector<Corners> Likeliest(std::vector<Candidate> all, int most, double scale) {
  std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  std::vector<Corners> ranked;
  for (const Candidate& candidate : all) ranked.push_back(candidate.corners);
  std::vector<Corners> likeliest = Distinct(ranked);
  if (static_cast<int>(likeliest.size()) > most) likeliest.resize(most);
  for (Corners& corners : likeliest)
    for (auto& point : corners) point *= 1.0 / scale;
  return likeliest;
}

}  // namespace

std::vector<Corners> GridCandidates(const cv::Mat& grey, int most) {
  // A small picture is enlarged: a screenshot's grid of 150 pixels has
  // lines a pixel wide, which the search's smoothing would wipe out.
  const double scale = std::min(kMaxEnlarge, double(kSearchSide) / std::max(grey.cols, grey.rows));
  cv::Mat small = grey;
  if (scale < 1.0) cv::resize(grey, small, {}, scale, scale, cv::INTER_AREA);
  if (scale > 1.0) cv::resize(grey, small, {}, scale, scale, cv::INTER_CUBIC);
  const cv::Mat ink = DarkLines(small);
  const double minArea = kMinGridShare * small.cols * small.rows;
  std::vector<Corners> quads;
  AddQuads(ink, minArea, quads);
  const cv::Mat lines = LongLines(ink);
  AddQuads(lines, minArea, quads);
  cv::Mat joined;
  cv::dilate(ink, joined, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
  AddQuads(joined, minArea, quads);
  // Of the outlines that are grids, the largest wins, unless a smaller one
  // is much more clearly a grid: a page may print the last puzzle's
  // solution beside the puzzle, smaller and full of lines.
  Found best;
  std::vector<Candidate> outlines;
  for (const Corners& quad : quads) {
    outlines.push_back(Scored(small, quad));
    Consider(outlines.back(), best);
  }
  const std::vector<Corners> distinct = Distinct(quads);
  for (const Corners& quad : distinct)
    for (const Corners& whole : GridPastEdge(small, quad)) Consider(Scored(small, whole), best);
  ConsiderGridsAroundBoxes(small, distinct, best);
  ConsiderAstrayCorners(small, outlines, best);
  return Likeliest(best.all, most, scale);
}

std::optional<Corners> FindGridCorners(const cv::Mat& grey) {
  const std::vector<Corners> found = GridCandidates(grey, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

cv::Mat SeenPart(cv::Size picture, const Corners& corners) {
  const cv::Mat transform = StraightTransform(corners);
  // Most grids lie wholly in the picture; only a grid running off it is
  // worth warping the picture's outline for.
  const float side = kStraightSide;
  std::vector<cv::Point2f> frame = {{0, 0}, {side, 0}, {side, side}, {0, side}}, inPicture;
  cv::perspectiveTransform(frame, inPicture, transform.inv());
  const cv::Rect2f inside(0, 0, picture.width - 1, picture.height - 1);
  if (std::all_of(inPicture.begin(), inPicture.end(), [&](cv::Point2f p) { return inside.contains(p); }))
    return cv::Mat(kStraightSide, kStraightSide, CV_8UC1, cv::Scalar(255));
  cv::Mat seen;
  cv::warpPerspective(cv::Mat(picture, CV_8UC1, cv::Scalar(255)), seen, transform,
                      {kStraightSide, kStraightSide}, cv::INTER_NEAREST, cv::BORDER_CONSTANT, 0);
  return seen;
}

std::array<bool, kCellCount> UnseenCells(const cv::Mat& seen) {
  std::array<bool, kCellCount> unseen{};
  const int inset = kCellSide * 15 / 100;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const cv::Rect middle(kGridMargin + (cell % 9) * kCellSide + inset,
                          kGridMargin + (cell / 9) * kCellSide + inset, kCellSide - 2 * inset,
                          kCellSide - 2 * inset);
    unseen[cell] = cv::countNonZero(seen(middle)) < middle.area();
  }
  return unseen;
}

Corners StraightSquare() {
  const float near = kGridMargin, far = kGridMargin + 9 * kCellSide;
  return {cv::Point2f{near, near}, {far, near}, {far, far}, {near, far}};
}

cv::Mat StraightTransform(const Corners& corners) {
  return cv::getPerspectiveTransform(corners.data(), StraightSquare().data());
}

std::optional<cv::Point2f> Crossing(const PictureLine& p, const PictureLine& q) {
  const cv::Point2f d = p.b - p.a, e = q.b - q.a, w = q.a - p.a;
  const float across = d.x * e.y - d.y * e.x;
  if (std::abs(across) < 1e-6f * static_cast<float>(cv::norm(d) * cv::norm(e))) return std::nullopt;
  return p.a + d * ((w.x * e.y - w.y * e.x) / across);
}

cv::Mat Straighten(const cv::Mat& grey, const Corners& given) {
  // Shrinking first keeps thin strokes: the warp itself samples without averaging.
  const double side = cv::norm(given[0] - given[2]) / std::sqrt(2.0);
  const double shrink = std::min(1.0, 1.5 * kStraightSide / std::max(side, 1.0));
  cv::Mat source = grey;
  Corners corners = given;
  if (shrink < 0.9 && grey.cols * shrink >= 1 && grey.rows * shrink >= 1) {
    cv::resize(grey, source, {}, shrink, shrink, cv::INTER_AREA);
    for (auto& point : corners) point *= shrink;
  }
  cv::Mat straight;
  cv::warpPerspective(source, straight, StraightTransform(corners), {kStraightSide, kStraightSide}, cv::INTER_LINEAR,
                      cv::BORDER_REPLICATE);
  return straight;
}

}  // namespace quilvane::pictures
