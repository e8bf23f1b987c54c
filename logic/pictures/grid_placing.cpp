// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The second step of finding a grid: which of the outlines found is the
// grid, scored by the share of its lines where a grid has them, and where
// the grid lies when an outline is only part of it: cut by the picture's
// edge, one of its boxes, or with a corner astray.

#include "pictures/grid_placing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "pictures/grid_past_edge.h"
#include "pictures/grid_snap.h"

namespace quilvane::pictures {
namespace {

constexpr double kMinLineShare = 0.6;          // of the grid's lines found where expected
constexpr double kMinHeavyShare = 0.97;        // of the boxes' sides, for them to count alone
constexpr double kHeavyOnlyWeight = 0.62;      // of the boxes' sides' share, counted alone
constexpr double kMinAstrayShare = 0.3;        // of an outline's lines, for its corners to be redone
constexpr int kRedoneOnEdge = 2;              // outlines cut by the edge with corners redone
constexpr int kSnappedGuesses = 4;             // grids guessed from a box moved onto their lines
constexpr double kBoxGuessWeight = 0.97;       // of a grid guessed from a box, against one found otherwise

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

// The `most` likeliest grids, each a different outline.
std::vector<Corners> Likeliest(std::vector<Candidate> all, int most) {
  std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  std::vector<Corners> ranked;
  for (const Candidate& candidate : all) ranked.push_back(candidate.corners);
  std::vector<Corners> likeliest = Distinct(ranked);
  if (static_cast<int>(likeliest.size()) > most) likeliest.resize(most);
  return likeliest;
}

}  // namespace

std::vector<Corners> PlacedGrids(const cv::Mat& small, const std::vector<Corners>& outlines, int most) {
  // Of the outlines that are grids, the largest wins, unless a smaller one
  // is much more clearly a grid: a page may print the last puzzle's
  // solution beside the puzzle, smaller and full of lines.
  Found best;
  std::vector<Candidate> scored;
  for (const Corners& quad : outlines) {
    scored.push_back(Scored(small, quad));
    Consider(scored.back(), best);
  }
  const std::vector<Corners> distinct = Distinct(outlines);
  for (const Corners& quad : distinct)
    for (const Corners& whole : GridPastEdge(small, quad)) Consider(Scored(small, whole), best);
  ConsiderGridsAroundBoxes(small, distinct, best);
  ConsiderAstrayCorners(small, scored, best);
  return Likeliest(best.all, most);
}

}  // namespace quilvane::pictures
