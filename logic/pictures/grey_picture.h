// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The grey picture handed to the reader, as OpenCV sees it, and the picture
// turned to dark ink on light paper, the way every step after takes it.

#include <opencv2/core.hpp>

#include "pictures/picture_reading.h"

namespace quilvane::pictures {

// A view of the image's pixels, not a copy: the image must outlive it.
cv::Mat GreyMat(const GreyImage& image);

// The same for the image's chroma (two channels); empty for a grey picture.
cv::Mat ChromaMat(const GreyImage& image);

GreyImage ToGreyImage(const cv::Mat& grey);

// The picture with dark ink on light paper: a dark-themed screenshot is
// inverted; anything whose middle grey is light is returned as it is.
cv::Mat DarkInkOnLight(const cv::Mat& grey);

}  // namespace quilvane::pictures
