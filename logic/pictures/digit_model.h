// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The classifier that names the digit in a cell: gradient histograms of the
// normalised digit fed to a small neural network trained by
// tools/train_digits from the training photos and digits rendered in fonts.

#include <array>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/ml.hpp>

namespace quilvane::pictures {

// How much the network believes each digit 1-9 (index 0 is digit 1); at
// kTurned, that it sees a digit on its side or upside down; at kNoDigit,
// that it sees a smudge, shading or print that is no digit.
using DigitScores = std::array<float, 11>;
inline constexpr int kTurned = 9;
inline constexpr int kNoDigit = 10;

// The feature row of a normalised digit (CellDigits' output).
cv::Mat DigitFeatures(const cv::Mat& digit);

class DigitModel {
 public:
  explicit DigitModel(const std::string& path);
  explicit DigitModel(cv::Ptr<cv::ml::ANN_MLP> network) : network_(std::move(network)) {}

  // The model shipped with the program, loaded once; check Loaded().
  static const DigitModel& Shipped();
  static std::string ShippedPath();

  bool Loaded() const { return network_ && network_->isTrained(); }
  DigitScores Classify(const cv::Mat& digit) const;

 private:
  cv::Ptr<cv::ml::ANN_MLP> network_;
};

}  // namespace quilvane::pictures
