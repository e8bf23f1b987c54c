// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Givens told from the player's entries by ink colour: the rule on
// measured colours, then whole pictures: made screenshots of partly played
// grids with entries in their own colour are split exactly, one whose
// entries share the givens' ink is not split at all, and no shared photo
// of print is split.

#include <gtest/gtest.h>

#include <string>

#include "pictures/given_entries.h"
#include "pictures/linked_reader.h"
#include "pictures/made_pictures.h"
#include "pictures/photo_set.h"

namespace quilvane::pictures {
namespace {

// Digits in the cells given, each with its chroma.
InkLooks Looks(const std::vector<std::pair<int, cv::Point2d>>& digits) {
  InkLooks looks;
  for (const auto& [cell, chroma] : digits) {
    looks.has[cell] = true;
    looks.chroma[cell] = chroma;
  }
  return looks;
}

TEST(EntriesByInkTest, TheMoreColouredOfTwoClearGroupsAreEntries) {
  // Black print with a little colour cast, and blue pen.
  const InkLooks looks = Looks({{0, {2, -1}}, {1, {-3, 2}}, {2, {1, 3}}, {3, {0, 0}},
                                {40, {38, -20}}, {41, {42, -18}}, {80, {35, -25}}});
  const std::array<bool, kCellCount> entries = EntriesByInk(looks);
  for (int cell = 0; cell < kCellCount; ++cell)
    EXPECT_EQ(entries[cell], cell == 40 || cell == 41 || cell == 80) << "cell " << cell;
}

TEST(EntriesByInkTest, NoClearSecondGroupLeavesEveryDigitAGiven) {
  const std::vector<std::vector<std::pair<int, cv::Point2d>>> cases = {
      // one colour, spread out evenly: no gap between any two groups
      {{0, {0, 0}}, {1, {5, 0}}, {2, {10, 0}}, {3, {15, 0}}, {4, {20, 0}}, {5, {25, 0}}, {6, {30, 0}}},
      // two groups, but too near in colour to be told apart from print's own cast
      {{0, {0, 0}}, {1, {1, 1}}, {2, {0, 2}}, {3, {14, 10}}, {4, {15, 9}}, {5, {14, 11}}},
      // one coloured digit alone: a smudge as likely as an entry
      {{0, {0, 0}}, {1, {1, 1}}, {2, {0, 2}}, {3, {2, 0}}, {4, {50, -30}}},
      // too few digits to tell groups at all
      {{0, {0, 0}}, {1, {40, 40}}, {2, {40, 41}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::array<bool, kCellCount> entries = EntriesByInk(Looks(cases[i]));
    EXPECT_EQ(std::count(entries.begin(), entries.end(), true), 0) << "case " << i;
  }
}

TEST(EntriesByInkTest, AGreyPictureHasNoLooks) {
  const cv::Mat straight(480, 480, CV_8UC1, cv::Scalar(255));
  const InkLooks looks = LooksOfDigits(straight, cv::Mat());
  EXPECT_EQ(std::count(looks.has.begin(), looks.has.end(), true), 0);
}

struct PlayedCase {
  const char* name;
  int index;        // in own_train_screens
  bool coloured;    // whether its entries have a colour of their own
};

void PrintTo(const PlayedCase& c, std::ostream* out) { *out << c.name; }

class PlayedPictureTest : public testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedPictureTest, EntriesInTheirOwnColourAreToldAndNoOthers) {
  const PlayedCase& c = GetParam();
  if (MadeSetSize("own_train_screens") == 0) GTEST_SKIP() << "the fonts of own_train_screens are not installed";
  const MadePicture made = MakePicture("own_train_screens", c.index);
  const PictureReading reading = ReadPictureBytes(made.bytes);
  ASSERT_TRUE(reading.Read()) << made.name << ": " << reading.error;
  int entries = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (made.digits[cell] == 0) continue;
    entries += !made.given[cell];
    EXPECT_EQ(reading.entry[cell], c.coloured && !made.given[cell])
        << made.name << ", row " << cell / 9 + 1 << " column " << cell % 9 + 1;
  }
  EXPECT_GT(entries, 0) << made.name << " is not partly played";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayedPictureTest,
    testing::Values(PlayedCase{"light_theme_coloured_entries", 3, true},
                    PlayedCase{"dark_theme_coloured_entries", 57, true},
                    PlayedCase{"entries_in_the_givens_ink", 0, false}),
    [](const testing::TestParamInfo<PlayedCase>& info) { return std::string(info.param.name); });

// Print photographed in colour: cast, shadow and colour noise, and every
// digit a given.
TEST(PrintedPhotoTest, NoDigitIsTakenForAnEntry) {
  for (const char* file : {"image1005.jpg", "image1019.jpg"}) {
    const std::optional<Photo> photo = PhotoNamed("v2_test.desc", file);
    if (!photo) GTEST_SKIP() << "no photo " << file << " in " << PhotoFolder();
    const PictureReading reading = ReadPictureAt(photo->path);
    ASSERT_TRUE(reading.Read()) << file << ": " << reading.error;
    for (int cell = 0; cell < kCellCount; ++cell) EXPECT_FALSE(reading.entry[cell]) << file << " cell " << cell;
  }
}

}  // namespace
}  // namespace quilvane::pictures
