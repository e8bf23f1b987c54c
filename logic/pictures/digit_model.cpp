// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Loading the digit network and applying it to one cell.

#include "pictures/digit_model.h"

#include <filesystem>

#include <opencv2/objdetect.hpp>

#include "pictures/cell_digits.h"

namespace quilvane::pictures {
namespace {

const cv::HOGDescriptor& Gradients() {
  static const cv::HOGDescriptor hog({kDigitSide, kDigitSide}, {16, 16}, {8, 8}, {8, 8}, 9);
  return hog;
}

}  // namespace

cv::Mat DigitFeatures(const cv::Mat& digit) {
  std::vector<float> values;
  Gradients().compute(digit, values);
  return cv::Mat(values, true).reshape(1, 1);
}

DigitModel::DigitModel(const std::string& path) {
  try {
    if (std::filesystem::is_regular_file(path)) network_ = cv::ml::ANN_MLP::load(path);
  } catch (const cv::Exception&) {
    network_.reset();
  }
}

std::string DigitModel::ShippedPath() {
  // Installed beside the program's other data, or, in a build tree, the
  // copy in the sources.
  for (const char* path : {QUILVANE_DIGIT_MODEL_INSTALLED, QUILVANE_DIGIT_MODEL_SOURCE})
    if (std::filesystem::is_regular_file(path)) return path;
  return QUILVANE_DIGIT_MODEL_INSTALLED;
}

const DigitModel& DigitModel::Shipped() {
  static const DigitModel model(ShippedPath());
  return model;
}

DigitScores DigitModel::Classify(const cv::Mat& digit) const {
  cv::Mat outputs;
  network_->predict(DigitFeatures(digit), outputs);
  DigitScores scores{};
  for (int i = 0; i < kNoDigit + 1; ++i) scores[i] = outputs.at<float>(0, i);
  return scores;
}

}  // namespace quilvane::pictures
