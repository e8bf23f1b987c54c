// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A handful of the training photos, each hard in its own way, read exactly.
// The figure that matters is picture_bench's over the test photos; these
// guard the cases that once failed. Skipped without ../shared/photos.

#include <gtest/gtest.h>

#include <string>

#include "pictures/linked_reader.h"
#include "pictures/photo_set.h"

namespace quilvane::pictures {
namespace {

struct PhotoCase {
  const char* name;
  const char* file;
};

void PrintTo(const PhotoCase& c, std::ostream* out) { *out << c.name; }

class PhotoTest : public testing::TestWithParam<PhotoCase> {};

TEST_P(PhotoTest, ReadsTheGridExactly) {
  if (PhotoSplit("v2_train.desc").empty()) GTEST_SKIP() << "no photo set in " << PhotoFolder();
  const std::optional<Photo> photo = PhotoNamed("v2_train.desc", GetParam().file);
  ASSERT_TRUE(photo) << GetParam().file << " is not among the training photos";
  const PictureReading reading = ReadPictureAt(photo->path);
  ASSERT_TRUE(reading.Read()) << reading.error;
  EXPECT_EQ(reading.digits, photo->grid);
  EXPECT_EQ(reading.straightened.width * reading.straightened.height,
            static_cast<int>(reading.straightened.pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Training, PhotoTest,
    testing::Values(PhotoCase{"plain_page", "image10.jpg"},
                    PhotoCase{"stored_on_its_side", "image1031.jpg"},
                    PhotoCase{"blurred_in_shadow", "image199.jpg"},
                    PhotoCase{"solution_printed_beside", "image1067.jpg"},
                    PhotoCase{"folded_paper", "image1087.jpg"},
                    PhotoCase{"curved_page_cut_off", "image87.jpg"},
                    PhotoCase{"large_photo", "image1082.jpg"}));

}  // namespace
}  // namespace quilvane::pictures
