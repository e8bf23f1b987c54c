// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Trains the digit network the program ships (data/pictures/digits.yml.gz)
// from the training photos (v2_train.desc only) and from grids rendered in
// common fonts, the made training pictures' fonts and a face or two of
// every fitting Debian font package (training_fonts.h), each taken through
// the same grid and cell finding as a picture the program reads. The fonts
// of the made report pictures are never drawn. Run by scripts/train-digits.
//
//   train_digits OUT [--hold-out N]
//
// --hold-out N keeps every Nth training photo out of training and reports
// how well its cells are named, to choose settings with.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>

#include "pictures/cell_digits.h"
#include "pictures/digit_model.h"
#include "pictures/grey_picture.h"
#include "pictures/grid_location.h"
#include "pictures/grid_search.h"
#include "pictures/made_pictures.h"
#include "pictures/photo_set.h"
#include "pictures/rendered_grid.h"
#include "training_fonts.h"

namespace {

using namespace quilvane::pictures;

struct Samples {
  cv::Mat features;             // one row a digit
  std::vector<int> labels;      // 1-9, kTurned + 1 or kNoDigit + 1
  void Add(const cv::Mat& digit, int label) {
    features.push_back(DigitFeatures(digit));
    labels.push_back(label);
  }
};

// The digit, and half the time the digit turned a quarter, half or three
// quarters, as the reader sees it in a picture taken the wrong way up.
// Digits that look alike upside down (1, 6, 8, 9) are not turned by half.
void AddWithTurned(const cv::Mat& digit, int label, Samples& samples) {
  static std::mt19937 random(7);
  samples.Add(digit, label);
  const int turn = static_cast<int>(random() % 6);
  if (turn >= 3 || (turn == cv::ROTATE_180 && (label == 1 || label == 6 || label == 8 || label == 9)))
    return;
  cv::Mat turned;
  cv::rotate(digit, turned, turn);
  samples.Add(turned, kTurned + 1);
}

// A training photo in grey as the shipped network was trained on it, decoded
// by OpenCV, whose grey the program's Qt decoding matches but for a step on
// some dozen pixels a photo: kept so that the network stays the same file.
// The set's photos are at most 1,280 pixels a side, below the kWorkingSide
// from which the program shrinks a picture.
cv::Mat GreyPhoto(const std::string& path) {
  return cv::imread(path, cv::IMREAD_GRAYSCALE | cv::IMREAD_IGNORE_ORIENTATION);
}

int Mismatches(const std::array<cv::Mat, 81>& digits, const std::array<int, 81>& truth) {
  int wrong = 0;
  for (int cell = 0; cell < 81; ++cell) wrong += digits[cell].empty() != (truth[cell] == 0);
  return wrong;
}

// Adds the digits of one straightened grid, turned the way its filled cells
// match the truth (some photos are stored on their side); false when none
// matches well enough for the grid to have been found right.
bool AddGrid(const cv::Mat& straight, const std::array<int, 81>& truth, Samples& samples) {
  std::array<cv::Mat, 81> digits = CellDigits(straight);
  cv::Mat turned = straight.clone();
  for (int turn = 1; turn < 4 && Mismatches(digits, truth) > 3; ++turn) {
    cv::rotate(turned, turned, cv::ROTATE_90_CLOCKWISE);
    digits = CellDigits(turned);
  }
  if (Mismatches(digits, truth) > 3) return false;
  for (int cell = 0; cell < 81; ++cell)
    if (!digits[cell].empty())
      truth[cell] != 0 ? AddWithTurned(digits[cell], truth[cell], samples)
                       : samples.Add(digits[cell], kNoDigit + 1);
  return true;
}

// The photo's grid, straightened as found and from corners moved a little,
// as another photo of the same page would place them.
void AddPhoto(const Photo& photo, std::mt19937& random, Samples& samples) {
  const cv::Mat photoGrey = GreyPhoto(photo.path);
  if (photoGrey.empty()) return;
  const cv::Mat grey = DarkInkOnLight(photoGrey);
  const auto corners = FindGridCorners(grey);
  if (!corners || !AddGrid(Straighten(grey, *corners), photo.grid, samples)) {
    std::printf("  skipped %s: grid not found as it is\n", photo.path.c_str());
    return;
  }
  const float side = static_cast<float>(cv::norm((*corners)[0] - (*corners)[2]));
  std::normal_distribution<float> move(0.0f, 0.006f * side);
  for (int variant = 0; variant < 3; ++variant) {
    Corners moved = *corners;
    for (auto& point : moved) point += cv::Point2f(move(random), move(random));
    AddGrid(Straighten(grey, moved), photo.grid, samples);
  }
}

std::array<int, 81> FullGrid(int seed) {
  std::array<int, 81> grid{};
  for (int cell = 0; cell < 81; ++cell) {
    const int row = cell / 9, column = cell % 9;
    grid[cell] = (row * 3 + row / 3 + column + seed) % 9 + 1;
  }
  return grid;
}

// How a drawn grid is spoilt before it is read, as a phone's photo of a
// small puzzle spoils it.
enum class Spoil { kNone, kBlur, kMotion, kSmall };

// A camera moved while the picture was taken: each point drawn as a short
// stroke in one direction.
void MotionBlur(cv::Mat& grey, int length, double angle) {
  cv::Mat kernel = cv::Mat::zeros(length, length, CV_32F);
  const cv::Point2d middle((length - 1) / 2.0, (length - 1) / 2.0), way(std::cos(angle), std::sin(angle));
  cv::line(kernel, middle - way * (length / 2.0), middle + way * (length / 2.0), cv::Scalar(1));
  kernel /= std::max(1.0, cv::sum(kernel)[0]);
  cv::filter2D(grey, grey, -1, kernel);
}

void SpoilGrid(cv::Mat& grey, Spoil spoil, int seed, int gridSide) {
  if (spoil == Spoil::kBlur) cv::GaussianBlur(grey, grey, {0, 0}, 0.8 + 0.2 * (seed % 3));
  if (spoil == Spoil::kMotion) MotionBlur(grey, 3 + seed % 3, 0.5 * seed);
  // A grid of 130 to 160 pixels, its lines and digits blurred together.
  if (spoil == Spoil::kSmall) {
    const double shrink = (130.0 + 10 * (seed % 4)) / gridSide;
    cv::resize(grey, grey, {}, shrink, shrink, cv::INTER_AREA);
    cv::GaussianBlur(grey, grey, {0, 0}, 0.6);
  }
}

void AddRendered(const std::string& font, const GridStyle& style, int seed, Samples& samples,
                 Spoil spoil = Spoil::kNone) {
  const std::array<int, 81> grid = FullGrid(seed);
  cv::Mat grey;
  cv::cvtColor(RenderGrid(grid, style), grey, cv::COLOR_BGR2GRAY);
  SpoilGrid(grey, spoil, seed, 9 * style.cell);
  grey = DarkInkOnLight(grey);
  const auto corners = FindGridCorners(grey);
  if (!corners || !AddGrid(Straighten(grey, *corners), grid, samples))
    std::printf("  rendered grid missed: %s cell %d\n", font.c_str(), style.cell);
}

// Each common font in every size, height and theme.
void AddCommonFonts(Samples& samples, int& seed) {
  for (const std::string& font : CommonFonts())
    for (int cell : {30, 44, 60})
      for (double height : {0.5, 0.7})
        for (bool dark : {false, true}) {
          GridStyle style{font, cell, height, 1, std::max(2, cell / 14), dark};
          style.blur = seed % 3 == 0 ? 0.7 : 0;
          AddRendered(font, style, seed++, samples);
        }
}

// The fonts that are no report picture's.
std::vector<std::string> MoreFonts() {
  std::vector<std::string> kept, fonts = MadeSetFonts("own_train_screens");
  const std::vector<std::string> more = MorePrintFonts(), common = CommonFonts();
  fonts.insert(fonts.end(), more.begin(), more.end());
  std::vector<std::string> unseen;
  for (const std::string& set : MadeSetNames())
    if (set.rfind("own_report", 0) == 0)
      for (const std::string& font : MadeSetFonts(set)) unseen.push_back(font);
  auto among = [](const std::vector<std::string>& list, const std::string& font) {
    return std::find(list.begin(), list.end(), font) != list.end();
  };
  for (const std::string& font : fonts)
    if (!among(common, font) && !among(unseen, font) && !among(kept, font)) kept.push_back(font);
  return kept;
}

// The many more fonts in fewer grids each: a light and a dark grid, and
// two spoilt in turn by blur, a moving camera or a small, soft print.
void AddMoreFonts(Samples& samples, int& seed) {
  const std::vector<std::string> fonts = MoreFonts();
  std::printf("more fonts: %zu\n", fonts.size());
  constexpr Spoil kSpoils[] = {Spoil::kBlur, Spoil::kMotion, Spoil::kSmall};
  int turn = 0;
  for (const std::string& font : fonts)
    for (int cell : {30, 44, 60, 36}) {
      const bool spoilt = cell == 60 || cell == 36, dark = cell == 44;
      GridStyle style{font, cell, seed % 2 == 0 ? 0.5 : 0.7, 1, std::max(2, cell / 14), dark};
      AddRendered(font, style, seed++, samples, spoilt ? kSpoils[turn++ % 3] : Spoil::kNone);
    }
}

void AddFonts(Samples& samples) {
  int seed = 0;
  AddCommonFonts(samples, seed);
  AddMoreFonts(samples, seed);
}

cv::Mat Targets(const std::vector<int>& labels) {
  cv::Mat targets(static_cast<int>(labels.size()), kNoDigit + 1, CV_32F, cv::Scalar(-1));
  for (int i = 0; i < targets.rows; ++i) targets.at<float>(i, labels[i] - 1) = 1;
  return targets;
}

// Plain gradient descent, sample by sample in random order: slower than
// RPROP but it does not stall with a digit it never names, as RPROP did on
// these samples.
cv::Ptr<cv::ml::ANN_MLP> TrainOnce(const Samples& samples, int hidden) {
  auto network = cv::ml::ANN_MLP::create();
  network->setLayerSizes(std::vector<int>{samples.features.cols, hidden, kNoDigit + 1});
  network->setActivationFunction(cv::ml::ANN_MLP::SIGMOID_SYM, 1, 1);
  network->setTrainMethod(cv::ml::ANN_MLP::BACKPROP, 0.02, 0.1);
  network->setTermCriteria({cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 40, 1e-6});
  network->train(cv::ml::TrainData::create(samples.features, cv::ml::ROW_SAMPLE,
                                           Targets(samples.labels)));
  return network;
}

// The worst share of any digit named right among the samples.
double WorstClassShare(const cv::ml::ANN_MLP& network, const Samples& samples) {
  cv::Mat outputs;
  network.predict(samples.features, outputs);
  std::array<int, kNoDigit + 1> right{}, seen{};
  for (int i = 0; i < outputs.rows; ++i) {
    cv::Point best;
    cv::minMaxLoc(outputs.row(i), nullptr, nullptr, nullptr, &best);
    ++seen[samples.labels[i] - 1];
    right[samples.labels[i] - 1] += best.x + 1 == samples.labels[i];
  }
  double worst = 1;
  for (int label = 0; label < 9; ++label) {
    const double share = seen[label] == 0 ? 1 : double(right[label]) / seen[label];
    std::printf("  class %d: %d/%d\n", label + 1, right[label], seen[label]);
    worst = std::min(worst, share);
  }
  return worst;
}

// Should training settle with a digit it never names, the network is
// thrown away and training starts again with another hidden layer, and so
// other starting weights (OpenCV seeds them itself).
cv::Ptr<cv::ml::ANN_MLP> Train(const Samples& samples) {
  cv::Ptr<cv::ml::ANN_MLP> network;
  for (int hidden : {80, 96, 64, 112, 72}) {
    network = TrainOnce(samples, hidden);
    const double worst = WorstClassShare(*network, samples);
    std::printf("hidden %d: worst digit %.3f\n", hidden, worst);
    if (worst >= 0.95) break;
  }
  return network;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc < 2) {
    std::fprintf(stderr, "usage: train_digits OUT [--hold-out N]\n");
    return 2;
  }
  const int holdOut = argc >= 4 && std::string(argv[2]) == "--hold-out" ? std::atoi(argv[3]) : 0;
  const std::vector<Photo> photos = PhotoSplit("v2_train.desc");
  if (photos.empty()) {
    std::fprintf(stderr, "train_digits: no training photos in %s\n", PhotoFolder().c_str());
    return 1;
  }
  std::mt19937 random(2026);
  Samples training, held;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    const bool keep = holdOut > 0 && i % holdOut == 0;
    if (keep) {
      const cv::Mat grey = GreyPhoto(photos[i].path);
      const auto corners = grey.empty() ? std::nullopt : FindGridCorners(grey);
      if (corners) AddGrid(Straighten(grey, *corners), photos[i].grid, held);
    } else {
      AddPhoto(photos[i], random, training);
    }
  }
  std::printf("photo digits: %d\n", training.features.rows);
  AddFonts(training);
  std::printf("all digits: %d, features %d\n", training.features.rows, training.features.cols);
  const auto network = Train(training);
  if (held.features.rows > 0) {
    cv::Mat outputs;
    network->predict(held.features, outputs);
    int right = 0;
    for (int i = 0; i < outputs.rows; ++i) {
      cv::Point best;
      cv::minMaxLoc(outputs.row(i), nullptr, nullptr, nullptr, &best);
      right += best.x + 1 == held.labels[i];
    }
    std::printf("held-out digits: %d/%d right\n", right, outputs.rows);
  }
  network->save(argv[1]);
  std::printf("wrote %s\n", argv[1]);
  return 0;
}
