// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Screenshots of digital grids, drawn in several fonts, sizes and styles and
// encoded as a file would hold them, must read back exactly. Some fonts are
// ones the digit network never saw in training (marked "unseen").

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "pictures/linked_reader.h"
#include "pictures/photo_set.h"
#include "pictures/rendered_grid.h"

namespace quilvane::pictures {
namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kLiberation = "/usr/share/fonts/truetype/liberation/";
const std::string kUrw = "/usr/share/fonts/opentype/urw-base35/";

// Two puzzles: a sparse one and a dense one, so every digit appears often.
const char* const kSparse =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
const char* const kDense =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct RenderCase {
  const char* name;
  std::string font;
  int cell;
  double digitHeight;
  bool dark;
  double blur;
  const char* format;  // ".png", ".jpg", ".bmp", ".webp"
  cv::Point2d shift{0, 0};
};

void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }

class RenderedGridTest : public testing::TestWithParam<RenderCase> {};

std::string GridText(const std::array<int, 81>& digits) {
  std::string text;
  for (int digit : digits) text += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return text;
}

TEST_P(RenderedGridTest, ReadsBackEveryCell) {
  const RenderCase& c = GetParam();
  for (const char* puzzle : {kSparse, kDense}) {
    GridStyle style{c.font, c.cell, c.digitHeight, 1, std::max(2, c.cell / 14), c.dark};
    style.blur = c.blur;
    style.shift = c.shift;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(cv::imencode(c.format, RenderGrid(GridFromLine(puzzle), style), bytes));
    const PictureReading reading = ReadPictureBytes(bytes);
    ASSERT_TRUE(reading.Read()) << reading.error;
    EXPECT_EQ(GridText(reading.digits), puzzle);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, RenderedGridTest,
    testing::Values(
        RenderCase{"dejavu_sans_light", kDejaVu + "DejaVuSans.ttf", 40, 0.6, false, 0, ".png"},
        RenderCase{"dejavu_sans_dark", kDejaVu + "DejaVuSans.ttf", 40, 0.6, true, 0, ".png"},
        RenderCase{"dejavu_mono_bold_unseen", kDejaVu + "DejaVuSansMono-Bold.ttf", 36, 0.65, false, 0, ".png"},
        RenderCase{"dejavu_serif_small", kDejaVu + "DejaVuSerif.ttf", 24, 0.6, false, 0, ".png"},
        RenderCase{"liberation_sans_large", kLiberation + "LiberationSans-Regular.ttf", 80, 0.55, false, 0, ".png"},
        RenderCase{"liberation_serif_jpeg", kLiberation + "LiberationSerif-Regular.ttf", 44, 0.7, false, 0, ".jpg"},
        RenderCase{"liberation_mono_bold_unseen_dark", kLiberation + "LiberationMono-Bold.ttf", 40, 0.6, true, 0, ".png"},
        RenderCase{"liberation_sans_italic_unseen", kLiberation + "LiberationSans-Italic.ttf", 40, 0.6, false, 0, ".png"},
        RenderCase{"nimbus_sans_blurred", kUrw + "NimbusSans-Regular.otf", 40, 0.6, false, 0.9, ".png"},
        RenderCase{"nimbus_roman_bmp", kUrw + "NimbusRoman-Regular.otf", 40, 0.6, false, 0, ".bmp"},
        RenderCase{"urw_gothic_webp", kUrw + "URWGothic-Book.otf", 40, 0.6, false, 0, ".webp"},
        RenderCase{"c059_bold_unseen", kUrw + "C059-Bold.otf", 40, 0.6, false, 0, ".png"},
        RenderCase{"p052_bold_unseen_dark", kUrw + "P052-Bold.otf", 48, 0.7, true, 0, ".png"},
        RenderCase{"bookman_demi_unseen", kUrw + "URWBookman-Demi.otf", 40, 0.6, false, 0, ".png"},
        RenderCase{"sans_narrow_bold_unseen", kUrw + "NimbusSansNarrow-Bold.otf", 40, 0.6, false, 0, ".png"},
        RenderCase{"dejavu_off_centre", kDejaVu + "DejaVuSans.ttf", 40, 0.6, false, 0, ".png", {0.12, -0.1}},
        RenderCase{"liberation_small_digits", kLiberation + "LiberationSans-Regular.ttf", 48, 0.4, false, 0, ".png"},
        RenderCase{"dejavu_bold_large_digits", kDejaVu + "DejaVuSans-Bold.ttf", 40, 0.8, false, 0, ".png"}));

}  // namespace
}  // namespace quilvane::pictures
