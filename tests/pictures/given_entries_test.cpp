// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Givens told from the player's entries by ink colour and, failing that,
// by stroke weight: the rules on measured looks, then whole pictures: made
// screenshots of partly played grids with entries in their own colour or
// weight are split exactly, one whose entries share the givens' ink is not
// split at all, and no shared photo of print is split.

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

// A grey picture's digits by weight: per value, `givens` digits of stroke
// width `given` and `entries` of width `entry`, each times the value's own
// shape factor (a 1 measures wider than an 8 of one font) and a little
// noise, so that widths overlap across values and only compare within one.
struct WeightPlan {
  int givens, entries;  // per value
  double given, entry;
};

InkLooks WeighedLooks(const WeightPlan& plan) {
  const double shape[10] = {0, 1.25, 0.9, 0.95, 1.1, 0.85, 1.0, 1.2, 0.8, 1.05};
  const double noise[4] = {1.0, 1.03, 0.98, 1.01};
  InkLooks looks;
  int cell = 0;
  for (int digit = 1; digit <= 9; ++digit)
    for (int i = 0; i < plan.givens + plan.entries; ++i, ++cell) {
      looks.has[cell] = true;
      looks.digit[cell] = digit;
      looks.weight[cell] = (i < plan.givens ? plan.given : plan.entry) * shape[digit] * noise[i % 4];
    }
  return looks;
}

int CountTrue(const std::array<bool, kCellCount>& cells) {
  return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

TEST(EntriesByWeightTest, WithinEachValueTheLighterGroupAreEntries) {
  // 27 bold givens and 45 regular entries: the bolder and smaller group is the puzzle.
  const WeightPlan plan{3, 5, 3.6, 2.5};
  const std::array<bool, kCellCount> entries = EntriesByInk(WeighedLooks(plan));
  for (int cell = 0; cell < 9 * 8; ++cell) EXPECT_EQ(entries[cell], cell % 8 >= 3) << "cell " << cell;
}

TEST(EntriesByWeightTest, ABolderGroupTooSmallForAPuzzleAreEntries) {
  // 36 regular givens and 9 bold entries: 9 digits cannot be a puzzle.
  InkLooks looks = WeighedLooks({4, 0, 2.4, 2.4});
  for (int digit = 1; digit <= 9; ++digit) {
    const int cell = 36 + digit - 1;
    looks.has[cell] = true;
    looks.digit[cell] = digit;
    looks.weight[cell] = 3.4 * looks.weight[(digit - 1) * 4] / 2.4;
  }
  const std::array<bool, kCellCount> entries = EntriesByInk(looks);
  for (int cell = 0; cell < 45; ++cell) EXPECT_EQ(entries[cell], cell >= 36) << "cell " << cell;
}

TEST(EntriesByWeightTest, NoClearSplitByWeightLeavesEveryDigitAGiven) {
  const std::vector<std::pair<const char*, WeightPlan>> cases = {
      {"one weight, shapes differing by value", {5, 0, 2.8, 2.8}},
      {"two weights too near to tell from noise", {3, 4, 2.8, 2.6}},
      // both groups could hold the puzzle and the bolder is the larger
      {"bold larger group", {5, 3, 3.6, 2.5}},
  };
  for (const auto& [name, plan] : cases) EXPECT_EQ(CountTrue(EntriesByInk(WeighedLooks(plan))), 0) << name;
}

TEST(EntriesByWeightTest, AFewValuesCutByChanceSplitNothing) {
  // A photo of print: two or three digits of each value, three values whose
  // digits differ by a fifth or more, the others tight.
  InkLooks looks = WeighedLooks({3, 0, 2.5, 2.5});
  for (int digit : {1, 2, 7}) looks.weight[(digit - 1) * 3] *= 1.3;
  EXPECT_EQ(CountTrue(EntriesByInk(looks)), 0);
}

TEST(EntriesByWeightTest, ColourComesBeforeWeight) {
  // Blue entries in the givens' weight, and within the givens a weight
  // split the colour overrules.
  InkLooks looks = WeighedLooks({3, 5, 3.6, 2.5});
  for (int cell = 0; cell < 9 * 8; ++cell)
    looks.chroma[cell] = cell % 8 == 0 ? cv::Point2d(40, -25) : cv::Point2d(1, -1);
  const std::array<bool, kCellCount> entries = EntriesByInk(looks);
  for (int cell = 0; cell < 9 * 8; ++cell) EXPECT_EQ(entries[cell], cell % 8 == 0) << "cell " << cell;
}

struct PlayedCase {
  const char* name;
  int index;        // in own_train_screens
  bool told;        // whether its entries differ from the givens in colour or weight
};

void PrintTo(const PlayedCase& c, std::ostream* out) { *out << c.name; }

class PlayedPictureTest : public testing::TestWithParam<PlayedCase> {};

TEST_P(PlayedPictureTest, EntriesInTheirOwnColourOrWeightAreToldAndNoOthers) {
  const PlayedCase& c = GetParam();
  if (MadeSetSize("own_train_screens") == 0) GTEST_SKIP() << "the fonts of own_train_screens are not installed";
  const MadePicture made = MakePicture("own_train_screens", c.index);
  const PictureReading reading = ReadPictureBytes(made.bytes);
  ASSERT_TRUE(reading.Read()) << made.name << ": " << reading.error;
  int entries = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (made.digits[cell] == 0) continue;
    entries += !made.given[cell];
    EXPECT_EQ(reading.entry[cell], c.told && !made.given[cell])
        << made.name << ", row " << cell / 9 + 1 << " column " << cell % 9 + 1;
  }
  EXPECT_GT(entries, 0) << made.name << " is not partly played";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlayedPictureTest,
    testing::Values(PlayedCase{"light_theme_coloured_entries", 3, true},
                    PlayedCase{"dark_theme_coloured_entries", 57, true},
                    PlayedCase{"many_regular_entries_under_bold_givens", 24, true},
                    PlayedCase{"few_regular_entries_under_bold_givens", 31, true},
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
