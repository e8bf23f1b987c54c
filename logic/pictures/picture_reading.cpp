// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// From grey pixels to a read grid: find and straighten the grid, find the
// digits, name them, and clear any repeat with second choices.

#include "pictures/picture_reading.h"

#include <algorithm>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "pictures/cell_digits.h"
#include "pictures/digit_model.h"
#include "pictures/given_entries.h"
#include "pictures/grid_location.h"
#include "pictures/grid_search.h"
#include "pictures/grey_picture.h"
#include "pictures/picture_refusals.h"
#include "pictures/repeat_repair.h"

namespace quilvane::pictures {
namespace {

// Below this score, or this far ahead of the next digit, a cell is marked
// for a second look.
constexpr float kSureScore = 0.6f;
constexpr float kSureMargin = 0.5f;
// A square with fewer digits than this is taken for something else than a puzzle.
constexpr int kMinDigits = 8;
// How many of the likeliest grids are read before the picture is refused.
constexpr int kGridsTried = 3;

PictureReading Refusal(std::string error) {
  PictureReading reading;
  reading.error = std::move(error);
  return reading;
}

std::array<CellGuess, kCellCount> Guesses(const cv::Mat& straight, const DigitModel& model) {
  const std::array<cv::Mat, kCellCount> digits = CellDigits(straight);
  std::array<CellGuess, kCellCount> guesses{};
  for (int cell = 0; cell < kCellCount; ++cell)
    if (!digits[cell].empty()) guesses[cell] = RankedGuess(model.Classify(digits[cell]));
  return guesses;
}

// How much more the cells look like upright digits than turned ones.
float UprightEvidence(const std::array<CellGuess, kCellCount>& guesses) {
  float sum = 0;
  for (const CellGuess& guess : guesses)
    if (guess.ranked[0] != 0) sum += guess.score[0] - guess.turned;
  return sum;
}

// Phones often record the wrong way up for a page shot from above, and a
// picture may come without any record: the grid is read in each quarter
// turn and taken the way its digits look most like upright ones.
struct Upright {
  cv::Mat straight;
  std::array<CellGuess, kCellCount> guesses;
  int turns = 0;  // quarter turns clockwise from the grid as found
};

Upright ReadUpright(const cv::Mat& straight, const DigitModel& model) {
  Upright best{straight.clone(), Guesses(straight, model)};
  float bestScore = UprightEvidence(best.guesses);
  cv::Mat turned = straight.clone();  // turned in place: the picture returned must not turn with it
  for (int turn = 1; turn < 4; ++turn) {
    cv::rotate(turned, turned, cv::ROTATE_90_CLOCKWISE);
    std::array<CellGuess, kCellCount> guesses = Guesses(turned, model);
    if (const float score = UprightEvidence(guesses); score > bestScore) {
      best = {turned.clone(), guesses, turn};
      bestScore = score;
    }
  }
  return best;
}

// Beyond the picture's edge the straightened grid is paper, so nothing
// there is taken for ink; the typical grey of what is seen stands for it.
cv::Mat PaperBeyondEdge(cv::Mat straight, const cv::Mat& seen) {
  if (cv::countNonZero(seen) == static_cast<int>(seen.total())) return straight;
  cv::Mat histogram;
  const int channels[] = {0}, sizes[] = {256};
  const float range[] = {0, 256};
  const float* ranges[] = {range};
  cv::calcHist(&straight, 1, channels, seen, histogram, 1, sizes, ranges);
  cv::Point commonest;
  cv::minMaxLoc(histogram, nullptr, nullptr, nullptr, &commonest);
  straight.setTo(commonest.y, ~seen);
  return straight;
}

// A cell beyond the picture's edge holds no digit that can be read: it is
// left empty and marked for a person to fill in.
void LeaveUnseen(std::array<CellGuess, kCellCount>& guesses, std::array<bool, kCellCount>& unsure, cv::Mat seen, int turns) {
  for (int turn = 0; turn < turns; ++turn) cv::rotate(seen, seen, cv::ROTATE_90_CLOCKWISE);
  const std::array<bool, kCellCount> unseen = UnseenCells(seen);
  for (int cell = 0; cell < kCellCount; ++cell)
    if (unseen[cell]) {
      guesses[cell] = CellGuess{};
      unsure[cell] = true;
    }
}

bool Unsure(const CellGuess& guess) {
  if (guess.ranked[0] == 0) return false;
  const float score = guess.score[guess.choice];
  return score < kSureScore || score - guess.score[guess.choice + 1] < kSureMargin;
}

void TakeGuesses(std::array<CellGuess, kCellCount> guesses, const std::array<bool, kCellCount>& unseen,
                 PictureReading& reading) {
  const std::array<bool, kCellCount> repaired = RepairRepeats(guesses);
  for (int cell = 0; cell < kCellCount; ++cell) {
    reading.digits[cell] = guesses[cell].ranked[guesses[cell].choice];
    reading.uncertain[cell] = unseen[cell] || repaired[cell] || Unsure(guesses[cell]);
  }
}

int DigitCount(const PictureReading& reading) {
  return static_cast<int>(std::count_if(reading.digits.begin(), reading.digits.end(),
                                        [](int digit) { return digit != 0; }));
}

// The straightened grid's chroma, turned as its grey was; empty for a grey
// picture. Sampled without shrinking first, unlike the grey: colour varies
// slowly, and only its mean over a stroke counts.
cv::Mat StraightChroma(const cv::Mat& chroma, const Corners& corners, int turns) {
  if (chroma.empty()) return {};
  cv::Mat straight;
  cv::warpPerspective(chroma, straight, StraightTransform(corners), {kStraightSide, kStraightSide}, cv::INTER_LINEAR,
                      cv::BORDER_REPLICATE);
  for (int turn = 0; turn < turns; ++turn) cv::rotate(straight, straight, cv::ROTATE_90_CLOCKWISE);
  return straight;
}

// Which of the digits read are the player's entries, by their ink.
void TellEntries(const Upright& upright, const cv::Mat& chroma, const Corners& corners, PictureReading& reading) {
  InkLooks looks = LooksOfDigits(upright.straight, StraightChroma(chroma, corners, upright.turns));
  looks.digit = reading.digits;
  const std::array<bool, kCellCount> entries = EntriesByInk(looks);
  for (int cell = 0; cell < kCellCount; ++cell) reading.entry[cell] = entries[cell] && reading.digits[cell] != 0;
}

// The grid within `corners` read, or refused when it holds too few digits.
PictureReading ReadGrid(const cv::Mat& grey, const cv::Mat& chroma, const Corners& corners, const DigitModel& model) {
  const cv::Mat seen = SeenPart(grey.size(), corners);
  Upright upright = ReadUpright(PaperBeyondEdge(Straighten(grey, corners), seen), model);
  std::array<bool, kCellCount> unseen{};
  LeaveUnseen(upright.guesses, unseen, seen, upright.turns);
  PictureReading reading;
  TakeGuesses(upright.guesses, unseen, reading);
  if (DigitCount(reading) < kMinDigits)
    return Refusal(kTooFewDigits);
  TellEntries(upright, chroma, corners, reading);
  reading.straightened = ToGreyImage(upright.straight);
  return reading;
}

}  // namespace

PictureReading ReadPicture(const GreyImage& image, const DigitModel& model) {
  if (!model.Loaded())
    return Refusal(WithDetail(kDigitReaderMissing, DigitModel::ShippedPath()));
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return Refusal(kUndecodable);
  if (!image.chroma.empty() && image.chroma.size() != 2 * image.pixels.size()) return Refusal(kUndecodable);
  const cv::Mat grey = DarkInkOnLight(GreyMat(image)), chroma = ChromaMat(image);
  const std::vector<Corners> grids = GridCandidates(grey, kGridsTried);
  if (grids.empty()) return Refusal(kNoGrid);
  // A square without digits is a page or a frame around the grid: the next
  // likeliest outline is tried.
  PictureReading first;
  for (const Corners& corners : grids) {
    PictureReading reading = ReadGrid(grey, chroma, corners, model);
    if (reading.Read()) return reading;
    if (first.error.empty()) first = std::move(reading);
  }
  return first;
}

PictureReading ReadPicture(const GreyImage& image) { return ReadPicture(image, DigitModel::Shipped()); }

}  // namespace quilvane::pictures
