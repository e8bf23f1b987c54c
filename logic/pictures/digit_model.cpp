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

// Where the program's data lies beside it once installed, under whatever
// prefix: ../share/quilvane from the program's own folder.
std::string BesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (program.parent_path().parent_path() / "share/quilvane/digits.yml.gz").string();
}

std::string DigitModel::ShippedPath() {
  // Installed beside the program, at the prefix it was built for, or, in a
  // build tree, the copy in the sources.
  for (const std::string& path : {BesideProgram(), std::string(QUILVANE_DIGIT_MODEL_INSTALLED),
                                  std::string(QUILVANE_DIGIT_MODEL_SOURCE)})
    if (!path.empty() && std::filesystem::is_regular_file(path)) return path;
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
