// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Drawing grids with OpenCV's FreeType text.

#include "pictures/rendered_grid.h"

#include <filesystem>

#include <opencv2/freetype.hpp>
#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {
namespace {

// Draws ten lines each way at margin + i × cell for i from 0 to 9, every third one thick so the
// boxes stand out; with cell 40 and margin 30 the lines fall at 30, 70, …, 390, and those at 30,
// 150, 270 and 390 are thick.
void DrawLines(cv::Mat& image, const GridStyle& style, const cv::Scalar& ink) {
  for (int i = 0; i <= 9; ++i) {
    const int at = style.margin + i * style.cell;
    const int width = i % 3 == 0 ? style.thickLine : style.thinLine;
    // Every line runs the grid's full span, from the first line to the last (30 to 390 in the
    // example), not to the image's edge.
    const int from = style.margin, to = style.margin + 9 * style.cell;
    cv::line(image, {at, from}, {at, to}, ink, width);
    cv::line(image, {from, at}, {to, at}, ink, width);
  }
}

void DrawDigits(cv::Mat& image, const std::array<int, 81>& digits, const GridStyle& style,
                const cv::Scalar& ink) {
  // A FreeType renderer is made and the style's font loaded on each call, so each grid can use its
  // own font.
  auto text = cv::freetype::createFreeType2();
  text->loadFontData(style.font, 0);
  // Digit height in pixels is a fraction of the cell: 0.6 × 40 gives 24.
  const int height = static_cast<int>(style.digitHeight * style.cell);
  for (int cell = 0; cell < 81; ++cell) {
    // Zero marks an empty cell, which gets no text.
    if (digits[cell] == 0) continue;
    const std::string digit(1, static_cast<char>('0' + digits[cell]));
    int baseline = 0;
    const cv::Size size = text->getTextSize(digit, height, -1, &baseline);
    // The cell's centre, moved by `shift` in cells; cell 10 (row 1, column 1) with no shift, cell
    // 40 and margin 30 gives cx = cy = 30 + 1.5 × 40 = 90.
    const double cx = style.margin + (cell % 9 + 0.5 + style.shift.x) * style.cell;
    const double cy = style.margin + (cell / 9 + 0.5 + style.shift.y) * style.cell;
    // The origin sits half the digit's measured width left of the centre and half its height below
    // it, so the digit's box is centred on that point.
    const cv::Point origin(static_cast<int>(cx - size.width / 2.0),
                           static_cast<int>(cy + size.height / 2.0));
    text->putText(image, digit, origin, height, ink, -1, cv::LINE_AA, true);
  }
}

}  // namespace

cv::Mat RenderGrid(const std::array<int, 81>& digits, const GridStyle& style) {
  // The image is the nine cells plus a margin on each side: 9 × 40 + 2 × 30 = 420 pixels square.
  const int side = 9 * style.cell + 2 * style.margin;
  // Colours are in OpenCV's blue, green, red order; dark swaps ground and ink.
  const cv::Scalar paper = style.dark ? cv::Scalar(40, 36, 32) : cv::Scalar(250, 250, 250);
  const cv::Scalar ink = style.dark ? cv::Scalar(230, 230, 230) : cv::Scalar(20, 20, 20);
  cv::Mat image(side, side, CV_8UC3, paper);
  DrawLines(image, style, ink);
  DrawDigits(image, digits, style, ink);
  // Blurring comes after lines and digits so both soften alike; the zero kernel size lets OpenCV
  // size the kernel from the sigma.
  if (style.blur > 0) cv::GaussianBlur(image, image, {0, 0}, style.blur);
  return image;
}

// Only the files present as regular files are returned, in the list's order, so the result can be
// empty where none of the packages are installed.
std::vector<std::string> CommonFonts() {
  const std::vector<std::string> wanted = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
      "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
      "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf",
      "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf",
      "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Bold.otf",
      "/usr/share/fonts/opentype/urw-base35/NimbusMonoPS-Regular.otf",
      "/usr/share/fonts/opentype/urw-base35/URWGothic-Book.otf",
      "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf",
      "/usr/share/fonts/opentype/urw-base35/C059-Roman.otf",
      "/usr/share/fonts/opentype/urw-base35/P052-Roman.otf",
      "/usr/share/fonts/opentype/urw-base35/URWBookman-Light.otf",
      // Slanted faces: puzzles are printed in italics too, and a network
      // that saw only upright digits misreads slanted ones.
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf",
      "/usr/share/fonts/opentype/urw-base35/NimbusSans-Italic.otf",
      "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Italic.otf",
      "/usr/share/fonts/opentype/urw-base35/URWGothic-BookOblique.otf",
  };
  std::vector<std::string> found;
  for (const std::string& font : wanted)
    if (std::filesystem::is_regular_file(font)) found.push_back(font);
  return found;
}

}  // namespace quilvane::pictures
