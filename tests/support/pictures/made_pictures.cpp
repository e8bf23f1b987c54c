// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Screens are drawn flat, in a theme, with the cells an app tints around
// the selected one; print is drawn on a page, then taken through a camera:
// placed at an angle and a size, curved, shadowed, blurred, shrunk, noised
// and saved as JPEG. Digits are drawn with FreeType into a mask first, then
// laid on in their colour, so each sits centred in its cell as apps do.

#include "pictures/made_pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include <opencv2/freetype.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace quilvane::pictures {
namespace {

// A font family as two file paths; a family is used only when both exist as regular files, see
// Installed.
struct Family {
  std::string regular, bold;  // bold may repeat regular where a family has none
};

// Absolute font directories; a family whose files are not found there is dropped by FamiliesOf, so
// sets shrink on machines without them.
const std::string kTrue = "/usr/share/fonts/truetype/";
const std::string kOpen = "/usr/share/fonts/opentype/";

// Families for tuning and training; the network was first trained on the
// DejaVu, Liberation and URW faces.
std::vector<Family> TrainFamilies() {
  // Order matters: MakePicture picks families[index % count] from the installed subset, so adding,
  // removing or reordering entries changes which font each index of a set is drawn in.
  return {
      {kTrue + "dejavu/DejaVuSans.ttf", kTrue + "dejavu/DejaVuSans-Bold.ttf"},
      {kTrue + "liberation/LiberationSans-Regular.ttf", kTrue + "liberation/LiberationSans-Bold.ttf"},
      {kTrue + "liberation/LiberationSerif-Regular.ttf", kTrue + "liberation/LiberationSerif-Bold.ttf"},
      {kOpen + "urw-base35/NimbusSans-Regular.otf", kOpen + "urw-base35/NimbusSans-Bold.otf"},
      {kOpen + "urw-base35/URWGothic-Book.otf", kOpen + "urw-base35/URWGothic-Demi.otf"},
      {kTrue + "freefont/FreeSans.ttf", kTrue + "freefont/FreeSansBold.ttf"},
      {kTrue + "freefont/FreeSerif.ttf", kTrue + "freefont/FreeSerifBold.ttf"},
      {kTrue + "open-sans/OpenSans-Regular.ttf", kTrue + "open-sans/OpenSans-Bold.ttf"},
      {kTrue + "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", kTrue + "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf"},
      {kTrue + "lato/Lato-Regular.ttf", kTrue + "lato/Lato-Bold.ttf"},
      {kTrue + "crosextra/Caladea-Regular.ttf", kTrue + "crosextra/Caladea-Bold.ttf"},
      {kOpen + "comic-neue/ComicNeue-Regular.otf", kOpen + "comic-neue/ComicNeue-Bold.otf"},
      {kTrue + "fifthhorseman/dkg.ttf", kTrue + "fifthhorseman/dkgBd.ttf"},
      {kTrue + "andika/Andika-Regular.ttf", kTrue + "andika/Andika-Bold.ttf"},
      {kTrue + "oxygen/Oxygen-Sans.ttf", kTrue + "oxygen/Oxygen-Sans-Bold.ttf"},
      {kTrue + "firacode/FiraCode-Regular.ttf", kTrue + "firacode/FiraCode-Bold.ttf"},
      {kOpen + "league-spartan/LeagueSpartan-Regular.otf", kOpen + "league-spartan/LeagueSpartan-Bold.otf"},
      {kOpen + "ebgaramond/EBGaramond12-Regular.otf", kOpen + "ebgaramond/EBGaramond12-Bold.otf"},
  };
}

// Families kept for reporting: rounded and geometric faces, a hand-drawn
// one, a humanist, a book face and monospaced ones.
std::vector<Family> ReportFamilies() {
  // Two entries repeat one file as both faces, so MadeSetFonts lists each of them once.
  return {
      {kTrue + "comfortaa/Comfortaa-Regular.ttf", kTrue + "comfortaa/Comfortaa-Bold.ttf"},
      {kTrue + "quicksand/Quicksand-Regular.ttf", kTrue + "quicksand/Quicksand-Bold.ttf"},
      {kTrue + "humor-sans/Humor-Sans.ttf", kTrue + "humor-sans/Humor-Sans.ttf"},
      {kTrue + "crosextra/Carlito-Regular.ttf", kTrue + "crosextra/Carlito-Bold.ttf"},
      {kOpen + "linux-libertine/LinBiolinum_R.otf", kOpen + "linux-libertine/LinBiolinum_RB.otf"},
      {kOpen + "linux-libertine/LinLibertine_R.otf", kOpen + "linux-libertine/LinLibertine_RB.otf"},
      {kTrue + "hack/Hack-Regular.ttf", kTrue + "hack/Hack-Bold.ttf"},
      {kOpen + "cantarell/Cantarell-Regular.otf", kOpen + "cantarell/Cantarell-Bold.otf"},
      {kTrue + "inconsolata/Inconsolata.otf", kTrue + "inconsolata/Inconsolata.otf"},
  };
}

// Both files are checked since a picture may draw with either face; a missing bold drops the whole
// family.
bool Installed(const Family& family) {
  return std::filesystem::is_regular_file(family.regular) && std::filesystem::is_regular_file(family.bold);
}

std::vector<Family> FamiliesOf(const std::string& set) {
  // Any name starting with own_report gets the report families; every other name, known or not,
  // gets the training ones. Installed families are kept in list order.
  std::vector<Family> all = set.rfind("own_report", 0) == 0 ? ReportFamilies() : TrainFamilies();
  std::vector<Family> found;
  for (const Family& family : all)
    if (Installed(family)) found.push_back(family);
  return found;
}

// How many pictures a set holds, whether they are screenshots or photos of print, and the seed
// that, with a picture's index, makes each picture repeatable.
struct SetPlan {
  const char* name;
  int size;
  bool screens;
  unsigned seed;
};

// PlanOf matches these names exactly; changing a seed changes every picture of its set.
constexpr SetPlan kSets[] = {
    {"own_train_screens", 60, true, 1101},
    {"own_train_photos", 60, false, 2202},
    {"own_report_screens", 40, true, 3303},
    {"own_report_photos", 40, false, 4404},
};

// Linear scan; an unknown name gives null, which MadeSetSize and MakePicture turn into an empty
// result.
const SetPlan* PlanOf(const std::string& set) {
  for (const SetPlan& plan : kSets)
    if (set == plan.name) return &plan;
  return nullptr;
}

using Random = std::mt19937;

// A real number in [from, to); a fresh distribution each call makes every draw depend only on the
// generator's state.
double Uniform(Random& random, double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(random);
}

// Inclusive at both ends, unlike Uniform: Between(random, 22, 36) can return 36.
int Between(Random& random, int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

// True with probability p: since Uniform(0, 1) is below 1, p of 1 always fires and p of 0 never
// does.
bool Chance(Random& random, double p) { return Uniform(random, 0, 1) < p; }

// A solved grid: a fixed pattern with its digits, bands, stacks, rows and
// columns shuffled.
std::array<int, 81> Solution(Random& random) {
  // Relabels digits: every value of the base pattern maps through this permutation, which keeps
  // the grid valid.
  std::array<int, 9> digit{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(digit.begin(), digit.end(), random);
  auto order = [&] {
    std::array<int, 3> bands{0, 1, 2};
    std::shuffle(bands.begin(), bands.end(), random);
    std::array<int, 9> lines{};
    for (int band = 0; band < 3; ++band) {
      std::array<int, 3> within{0, 1, 2};
      std::shuffle(within.begin(), within.end(), random);
      for (int i = 0; i < 3; ++i) lines[band * 3 + i] = bands[band] * 3 + within[i];
    }
    return lines;
  };
  const std::array<int, 9> rows = order(), columns = order();
  std::array<int, 81> grid{};
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const int row = rows[r], column = columns[c];
      // The base pattern (3 * row + row / 3 + column) mod 9 is already solved: row 0 runs 0 to 8,
      // row 1 starts at 3 and row 3 at 1, since 9 + 1 mod 9 is 1. Shuffled rows and columns index
      // into it.
      grid[r * 9 + c] = digit[(row * 3 + row / 3 + column) % 9];
    }
  return grid;
}

// Givens and, when `played`, some of the player's entries: digits of the
// solution in other cells.
void FillGrid(Random& random, bool played, MadePicture& picture) {
  const std::array<int, 81> solution = Solution(random);
  std::array<int, 81> cells{};
  for (int i = 0; i < 81; ++i) cells[i] = i;
  // One shuffled cell order: the first givens cells become givens and the next entries cells
  // become the player's, so the two never overlap.
  std::shuffle(cells.begin(), cells.end(), random);
  const int givens = Between(random, 22, 36);
  // At least five cells stay empty: with 36 givens, entries range from 5 to 40, so at most 76
  // cells are filled. Unplayed grids have no entries.
  const int entries = played ? Between(random, 5, 81 - givens - 5) : 0;
  for (int i = 0; i < givens + entries; ++i) {
    picture.digits[cells[i]] = solution[cells[i]];
    picture.given[cells[i]] = i < givens;
  }
}

// Fonts loaded once: loading is slow.
cv::freetype::FreeType2& Font(const std::string& file) {
  // Keyed by file path and kept for the life of the process.
  static std::map<std::string, cv::Ptr<cv::freetype::FreeType2>> fonts;
  cv::Ptr<cv::freetype::FreeType2>& font = fonts[file];
  // A new entry made by operator[] holds an empty pointer, so each file is loaded only on its
  // first use.
  if (!font) {
    font = cv::freetype::createFreeType2();
    font->loadFontData(file, 0);
  }
  return *font;
}

// The text's ink as a mask cropped to it, the text `height` pixels high.
cv::Mat TextMask(const std::string& text, const std::string& font, int height) {
  // Heights under 4 are raised to 4 so the canvas and the baseline below stay positive.
  height = std::max(height, 4);
  // The canvas is two heights tall and one height wide per character plus one spare height.
  cv::Mat drawn = cv::Mat::zeros(height * 2, height * (1 + static_cast<int>(text.size())), CV_8UC3), mask;
  // Drawn in white at a quarter height from the left with the baseline at one and a half heights.
  Font(font).putText(drawn, text, {height / 4, height * 3 / 2}, height, cv::Scalar::all(255), -1, cv::LINE_AA, true);
  cv::cvtColor(drawn, mask, cv::COLOR_BGR2GRAY);
  std::vector<cv::Point> ink;
  cv::findNonZero(mask, ink);
  // Text that draws no ink gives a 1x1 zero mask, which Stamp blends as fully transparent.
  if (ink.empty()) return cv::Mat::zeros(1, 1, CV_8UC1);
  // Cloned so the mask owns its pixels instead of viewing the larger canvas.
  return mask(cv::boundingRect(ink)).clone();
}

// Lays the mask on the image in `colour`, its middle at `centre`.
void Stamp(cv::Mat& image, const cv::Mat& mask, cv::Point2d centre, const cv::Scalar& colour) {
  // Top-left corner that puts the mask's middle on centre; e.g. a mask 20 wide and 31 tall at
  // (100, 100) starts at x 90 and y 85, as lround takes 84.5 up.
  const cv::Rect place(static_cast<int>(std::lround(centre.x - mask.cols / 2.0)),
                       static_cast<int>(std::lround(centre.y - mask.rows / 2.0)), mask.cols, mask.rows);
  // Clipped to the image: marks partly outside are cut, marks wholly outside are skipped.
  const cv::Rect inside = place & cv::Rect(0, 0, image.cols, image.rows);
  if (inside.empty()) return;
  // The same clipped area in mask coordinates, found by moving it back by the unclipped corner.
  const cv::Mat alpha = mask(inside - place.tl());
  cv::Mat part = image(inside);
  for (int y = 0; y < part.rows; ++y)
    for (int x = 0; x < part.cols; ++x) {
      // The mask value is the opacity: 255 replaces the pixel with colour, 0 leaves it, 128 mixes
      // about half of each. The image must be 8-bit with three channels.
      const double a = alpha.at<std::uint8_t>(y, x) / 255.0;
      cv::Vec3b& pixel = part.at<cv::Vec3b>(y, x);
      for (int c = 0; c < 3; ++c) pixel[c] = cv::saturate_cast<std::uint8_t>(pixel[c] * (1 - a) + colour[c] * a);
    }
}

void Text(cv::Mat& image, const std::string& text, const std::string& font, int height, cv::Point2d at,
          const cv::Scalar& colour) {
  const cv::Mat mask = TextMask(text, font, height);
  // at is the left end of the text's vertical middle: the mask moves right by half its width
  // because Stamp centres it.
  Stamp(image, mask, at + cv::Point2d(mask.cols / 2.0, 0), colour);
}

// Filler drawn around grids; several entries hold digits, so pictures carry digits outside the
// grid.
const char* const kWords[] = {"Sudoku", "New game", "Medium", "Hard", "Daily puzzle", "Score 1250",
                              "Hint", "Undo", "Notes", "Erase", "12:47", "Level 3", "Mistakes 0/3",
                              "Print", "Solution", "Fill each row, column and box with 1 to 9"};

// Uniform pick over every entry; std::size keeps the range right when words are added.
std::string Words(Random& random) { return kWords[Between(random, 0, std::size(kWords) - 1)]; }

// A screen's colours.
struct Theme {
  // ground is the grid's background, page the backdrop around a grid panel, grid and thin the box
  // and cell lines, given and entry the two kinds of digits, mark the pencil marks, and selected,
  // peer and same the selection tints.
  cv::Scalar ground, grid, thin, given, entry, mark, selected, peer, same, page;
};

cv::Scalar Grey(int level) { return {double(level), double(level), double(level)}; }

// Each channel moves by a whole number in [-by, by] and is clamped to 0 to 255; e.g. 252 jittered
// by 3 can reach 255 but not 258.
cv::Scalar Jitter(Random& random, cv::Scalar colour, int by) {
  for (int c = 0; c < 3; ++c) colour[c] = std::clamp(colour[c] + Between(random, -by, by), 0.0, 255.0);
  return colour;
}

// Light screens: near-white ground with dark lines and givens; half the time cell lines share the
// box line colour, and 30% of the time entries share the given colour.
Theme LightTheme(Random& random) {
  Theme t;
  t.ground = Jitter(random, Grey(252), 3);
  t.grid = Jitter(random, Grey(Between(random, 0, 70)), 10);
  t.thin = Chance(random, 0.5) ? t.grid : Jitter(random, Grey(Between(random, 150, 205)), 10);
  t.given = Jitter(random, Grey(Between(random, 0, 50)), 5);
  const cv::Scalar accents[] = {{200, 90, 20}, {190, 60, 60}, {60, 140, 30}, {160, 50, 120}, {30, 80, 200}};
  t.entry = Chance(random, 0.3) ? t.given : Jitter(random, accents[Between(random, 0, 4)], 20);
  t.mark = Grey(Between(random, 80, 140));
  t.selected = Jitter(random, cv::Scalar(250, 220, 185), 15);
  t.peer = Jitter(random, cv::Scalar(244, 235, 226), 8);
  t.same = Jitter(random, cv::Scalar(235, 212, 195), 12);
  t.page = Jitter(random, Grey(Between(random, 225, 255)), 10);
  return t;
}

// Dark screens reverse the light scheme: dark ground with light lines and givens; the peer tint is
// the ground lifted by 14 in each channel before jitter.
Theme DarkTheme(Random& random) {
  Theme t;
  t.ground = Jitter(random, Grey(Between(random, 18, 50)), 6);
  t.grid = Jitter(random, Grey(Between(random, 150, 230)), 10);
  t.thin = Chance(random, 0.5) ? t.grid : Jitter(random, Grey(Between(random, 70, 110)), 8);
  t.given = Jitter(random, Grey(Between(random, 200, 250)), 5);
  const cv::Scalar accents[] = {{255, 180, 110}, {120, 220, 140}, {90, 200, 255}, {230, 160, 230}};
  t.entry = Chance(random, 0.3) ? t.given : Jitter(random, accents[Between(random, 0, 3)], 15);
  t.mark = Grey(Between(random, 130, 170));
  t.selected = Jitter(random, cv::Scalar(120, 80, 40), 15);
  t.peer = Jitter(random, t.ground + Grey(14), 4);
  t.same = Jitter(random, cv::Scalar(90, 70, 50), 12);
  t.page = Jitter(random, Grey(Between(random, 10, 60)), 6);
  return t;
}

// origin is the grid's top-left corner in pixels and cell the side of one cell, so the grid spans
// nine cells each way.
struct GridPlace {
  cv::Point2d origin;
  double cell = 40;
};

// Same row, same column or same 3x3 box; a cell is its own peer. E.g. cells 0 and 20 (row 2,
// column 2) share the first box.
bool Peers(int a, int b) {
  const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
  return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
}

// Each edge is rounded from its exact position rather than adding a rounded width, so neighbouring
// cells share edges without gaps or overlaps when cell is fractional; widths may then differ by a
// pixel.
cv::Rect CellRect(const GridPlace& place, int cell) {
  const int x0 = static_cast<int>(std::lround(place.origin.x + (cell % 9) * place.cell));
  const int y0 = static_cast<int>(std::lround(place.origin.y + (cell / 9) * place.cell));
  const int x1 = static_cast<int>(std::lround(place.origin.x + (cell % 9 + 1) * place.cell));
  const int y1 = static_cast<int>(std::lround(place.origin.y + (cell / 9 + 1) * place.cell));
  return {x0, y0, x1 - x0, y1 - y0};
}

// The tints of a selection: the selected cell, its row, column and box,
// and every cell holding its digit.
void Tint(cv::Mat& image, const GridPlace& place, const Theme& theme, const MadePicture& picture, Random& random) {
  // Any cell may be selected, including an empty one; an empty selection tints no same-digit cells
  // because of the digit != 0 test.
  const int selected = Between(random, 0, 80);
  // Peer and same-digit tints are each drawn 70% of the time, independently.
  const bool peers = Chance(random, 0.7), same = Chance(random, 0.7);
  for (int cell = 0; cell < 81; ++cell) {
    const bool sameDigit = same && picture.digits[selected] != 0 && picture.digits[cell] == picture.digits[selected];
    // Priority when tints overlap: the selected cell, then cells holding its digit, then its
    // peers.
    const cv::Scalar* tint = cell == selected ? &theme.selected
                             : sameDigit      ? &theme.same
                             : peers && Peers(cell, selected) ? &theme.peer
                                                              : nullptr;
    if (tint) cv::rectangle(image, CellRect(place, cell), *tint, cv::FILLED);
  }
}

void GridLines(cv::Mat& image, const GridPlace& place, const Theme& theme, Random& random) {
  // Cell lines are 1% to 4% of a cell, at least one pixel; e.g. a 40-pixel cell gives 0.4 to 1.6,
  // so 1 or 2 pixels after rounding.
  const int thin = std::max(1, static_cast<int>(std::lround(place.cell * Uniform(random, 0.01, 0.04))));
  // Box lines are 2 to 3.5 times as wide and at least a pixel wider, except 15% of the time when
  // they match the cell lines.
  const int thick = Chance(random, 0.15) ? thin : std::max(thin + 1, static_cast<int>(thin * Uniform(random, 2, 3.5)));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i <= 9; ++i) {
      const bool heavy = i % 3 == 0;
      // Cell lines are drawn in the first pass and box lines in the second, so box lines cover the
      // cell lines where they cross.
      if (heavy != (pass == 1)) continue;
      const double at = i * place.cell;
      const cv::Scalar& colour = heavy ? theme.grid : theme.thin;
      const int width = heavy ? thick : thin;
      const cv::Point2d a = place.origin + cv::Point2d(at, 0), b = place.origin + cv::Point2d(at, 9 * place.cell);
      const cv::Point2d c = place.origin + cv::Point2d(0, at), d = place.origin + cv::Point2d(9 * place.cell, at);
      cv::line(image, a, b, colour, width, cv::LINE_AA);
      cv::line(image, c, d, colour, width, cv::LINE_AA);
    }
}

// Pencil marks in a few empty cells, small digits in a three by three layout.
void PencilMarks(cv::Mat& image, const GridPlace& place, const Theme& theme, const std::string& font,
                 const MadePicture& picture, Random& random) {
  // Marks are 22% of a cell high; cells under about 22.7 pixels get none.
  const int height = static_cast<int>(place.cell * 0.22);
  if (height < 5) return;
  for (int cell = 0; cell < 81; ++cell) {
    // Only empty cells take marks, each with a 35% chance, and each digit within them again 35%.
    if (picture.digits[cell] != 0 || !Chance(random, 0.35)) continue;
    const cv::Rect box = CellRect(place, cell);
    for (int digit = 1; digit <= 9; ++digit) {
      if (!Chance(random, 0.35)) continue;
      // Digit 1 sits top-left and 9 bottom-right: column (digit - 1) % 3 and row (digit - 1) / 3,
      // centred in their third; e.g. 5 lands at the cell's centre.
      const cv::Point2d at(box.x + ((digit - 1) % 3 + 0.5) * box.width / 3.0,
                           box.y + ((digit - 1) / 3 + 0.5) * box.height / 3.0);
      Stamp(image, TextMask(std::to_string(digit), font, height), at, theme.mark);
    }
  }
}

void Digits(cv::Mat& image, const GridPlace& place, const Theme& theme, const Family& family, Random& random,
            const MadePicture& picture) {
  // One digit height for the whole grid, 45% to 72% of a cell.
  const double size = Uniform(random, 0.45, 0.72);
  // Givens are bold half the time; otherwise entries are bold 30% of the time, so the two are
  // never both bold.
  const bool boldGivens = Chance(random, 0.5), boldEntries = !boldGivens && Chance(random, 0.3);
  for (int cell = 0; cell < 81; ++cell) {
    if (picture.digits[cell] == 0) continue;
    const bool given = picture.given[cell];
    const std::string& font = (given ? boldGivens : boldEntries) ? family.bold : family.regular;
    const cv::Mat mask = TextMask(std::to_string(picture.digits[cell]), font, static_cast<int>(size * place.cell));
    const cv::Rect box = CellRect(place, cell);
    // Each digit's ink box is centred in its cell, whatever the glyph's own bearings.
    Stamp(image, mask, {box.x + box.width / 2.0, box.y + box.height / 2.0}, given ? theme.given : theme.entry);
  }
}

// What an app or page shows around its grid: a title bar, lines of text,
// buttons, and often a row of digit buttons under the grid.
void Surroundings(cv::Mat& image, const GridPlace& place, const Theme& theme, const Family& family, Random& random) {
  const double side = 9 * place.cell;
  // Text height is an eighteenth of the grid side, kept to 10 to 40 pixels; e.g. a 450-pixel grid
  // gives 25.
  const int height = std::clamp(static_cast<int>(side / 18), 10, 40);
  // A title bar only when at least 2.5 text heights lie above the grid; it stops one height above
  // the grid.
  if (place.origin.y > 2.5 * height)
    cv::rectangle(image, {0, 0}, {image.cols, static_cast<int>(place.origin.y - height)},
                  Jitter(random, theme.selected, 40), cv::FILLED);
  // Each line is placed at random and skipped when its band, stretched an image width to the
  // right, meets the grid widened by one height on each side.
  for (int line = 0; line < Between(random, 1, 6); ++line) {
    const cv::Point2d at(Uniform(random, 0, image.cols * 0.6), Uniform(random, 0, image.rows));
    const cv::Rect text(at - cv::Point2d(0, height), cv::Size(image.cols, 2 * height));
    const cv::Rect grid(place.origin - cv::Point2d(height, height), cv::Size2d(side + 2 * height, side + 2 * height));
    if ((text & grid).empty()) Text(image, Words(random), family.regular, height, at, theme.given);
  }
  const double below = place.origin.y + side + 1.5 * height;
  // Half the time a row of digit buttons 1.5 heights below the grid, only when two more heights
  // fit inside the image.
  if (Chance(random, 0.5) && below + 2 * height < image.rows)
    for (int digit = 1; digit <= 9; ++digit) {
      // Each button is centred under one grid column.
      const cv::Point2d at(place.origin.x + (digit - 0.5) * side / 9, below + height);
      cv::circle(image, at, static_cast<int>(height * 0.9), Jitter(random, theme.peer, 10), cv::FILLED, cv::LINE_AA);
      Stamp(image, TextMask(std::to_string(digit), family.regular, height), at, theme.entry);
    }
}

// PNG keeps the pixels exactly; JPEG takes a quality from 0 to 100.
std::vector<std::uint8_t> Encoded(const cv::Mat& image, bool jpeg, int quality) {
  std::vector<std::uint8_t> bytes;
  if (jpeg)
    cv::imencode(".jpg", image, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
  else
    cv::imencode(".png", image, bytes);
  return bytes;
}

// A screenshot: the grid 150 to 1,000 pixels across, alone with a margin
// or within a window or page of up to 2,000 pixels a side.
MadePicture Screen(Random& random, const Family& family, MadePicture picture) {
  // 40% of screens are dark.
  const bool dark = Chance(random, 0.4);
  const Theme theme = dark ? DarkTheme(random) : LightTheme(random);
  FillGrid(random, Chance(random, 0.6), picture);
  // Grid side log-uniform from 150 to 1,000 pixels, so 150 to 387 is as likely as 387 to 1,000.
  const double side = std::exp(Uniform(random, std::log(150.0), std::log(1000.0)));
  const bool page = Chance(random, 0.5);
  // share is the grid's part of the picture's height: a quarter to 80% on pages, 85% to 97% for
  // lone grids.
  const double share = page ? Uniform(random, 0.25, 0.8) : Uniform(random, 0.85, 0.97);
  // The width adds up to 80% more than the height would; both sides stop at 2,000.
  const int width = static_cast<int>(std::min(2000.0, side / share * Uniform(random, 1.0, 1.8)));
  const int height = static_cast<int>(std::min(2000.0, side / share));
  // The width is raised to at least side + 4, so the horizontal range for the origin below runs
  // from 2 to at least 2.
  cv::Mat image(height, std::max(width, static_cast<int>(side) + 4), CV_8UC3, page ? theme.page : theme.ground);
  // The origin is at least 2 pixels from the top and left, and the cell is the side split in nine.
  GridPlace place{{Uniform(random, 2, image.cols - side - 2), Uniform(random, 2, image.rows - side - 2)}, side / 9};
  // On a page the grid's own square is filled with the ground colour, so it shows as a panel.
  if (page) cv::rectangle(image, cv::Rect2d(place.origin, cv::Size2d(side, side)), theme.ground, cv::FILLED);
  // Order matters: tints first, then lines over them, then marks and digits, then the page's
  // surroundings.
  Tint(image, place, theme, picture, random);
  GridLines(image, place, theme, random);
  PencilMarks(image, place, theme, family.regular, picture, random);
  Digits(image, place, theme, family, random, picture);
  if (page) Surroundings(image, place, theme, family, random);
  // A quarter of screens are JPEG at quality 70 to 95, the rest PNG.
  const bool jpeg = Chance(random, 0.25);
  picture.name += std::string(dark ? " dark" : " light") + (page ? " page" : "") + " grid " +
                  std::to_string(static_cast<int>(side)) + "px";
  picture.bytes = Encoded(image, jpeg, Between(random, 70, 95));
  return picture;
}

// A printed page: the grid, with text above and beside it, on paper.
cv::Mat PrintedPage(Random& random, const Family& family, const MadePicture& picture, GridPlace& place) {
  // Cells of 40 to 64 pixels; the page is later warped to the photo's size, so this sets how
  // finely the print is drawn.
  place.cell = Between(random, 40, 64);
  const double side = 9 * place.cell;
  // A margin of 30% to 80% of the grid side on every side gives a square page.
  const int margin = static_cast<int>(side * Uniform(random, 0.3, 0.8));
  const cv::Scalar paper = Jitter(random, Grey(Between(random, 225, 250)), 6);
  cv::Mat page(static_cast<int>(side) + 2 * margin, static_cast<int>(side) + 2 * margin, CV_8UC3, paper);
  place.origin = {double(margin), double(margin)};
  // Only the colours print needs are set; photos call FillGrid with played false, so no entry is
  // drawn and entry stays unset.
  Theme theme;
  theme.grid = Grey(Between(random, 0, 40));
  theme.thin = Chance(random, 0.7) ? theme.grid : Grey(Between(random, 90, 150));
  theme.given = Grey(Between(random, 0, 40));
  GridLines(page, place, theme, random);
  Digits(page, place, theme, family, random, picture);
  const int height = static_cast<int>(place.cell * 0.4);
  // Lines of text 1.6 heights apart fill the top margin, stopping a height short of the grid.
  for (double y = height; y < margin - height; y += 1.6 * height)
    Text(page, Words(random), family.regular, height, {Uniform(random, 0, margin), y}, theme.given);
  // The same below the grid, starting two heights under it.
  for (double y = margin + side + 2 * height; y < page.rows - height; y += 1.6 * height)
    Text(page, Words(random), family.regular, height, {Uniform(random, 0, margin), y}, theme.given);
  return page;
}

// A soft shadow across part of the picture, as a hand or phone casts.
void Shadow(cv::Mat& image, Random& random) {
  // A multiplier per pixel: 1 leaves a pixel as it is, depth darkens it to 35% to 75% of its
  // value.
  cv::Mat shade(image.size(), CV_32FC1, cv::Scalar(1));
  const cv::Point2d a(Uniform(random, 0, image.cols), 0), b(Uniform(random, 0, image.cols), image.rows);
  const double depth = Uniform(random, 0.35, 0.75);
  const int toward = Chance(random, 0.5) ? 0 : image.cols;
  // The shaded part lies between a random line from top to bottom and either the left or the right
  // edge.
  const std::vector<cv::Point> side = {a, b, {toward, image.rows}, {toward, 0}};
  cv::fillConvexPoly(shade, side, cv::Scalar(depth));
  const double soft = std::max(image.cols, image.rows) * Uniform(random, 0.01, 0.06);
  // Blurring the multiplier softens the shadow's edge over 1% to 6% of the longer side.
  cv::GaussianBlur(shade, shade, {0, 0}, soft);
  cv::Mat channels[3];
  cv::split(image, channels);
  for (cv::Mat& channel : channels) {
    cv::Mat f;
    channel.convertTo(f, CV_32F);
    f = f.mul(shade);
    f.convertTo(channel, CV_8U);
  }
  cv::merge(channels, 3, image);
}

// Pages bend: each column is moved up or down along a gentle arc.
void Curve(cv::Mat& image, Random& random) {
  // Arc depth is 0.5% to 2.5% of the height; sin is zero at both side edges and peaks mid-width,
  // so middle columns move most, e.g. up to 25 pixels in a 1,000-row picture.
  const double depth = image.rows * Uniform(random, 0.005, 0.025);
  cv::Mat mapX(image.size(), CV_32FC1), mapY(image.size(), CV_32FC1);
  for (int y = 0; y < image.rows; ++y)
    for (int x = 0; x < image.cols; ++x) {
      mapX.at<float>(y, x) = static_cast<float>(x);
      mapY.at<float>(y, x) = static_cast<float>(y + depth * std::sin(CV_PI * x / image.cols));
    }
  cv::remap(image, image, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}

void Blur(cv::Mat& image, Random& random) {
  // Half the time a Gaussian blur of sigma 0.5 to 2; otherwise a motion blur in a random
  // direction.
  if (Chance(random, 0.5)) {
    cv::GaussianBlur(image, image, {0, 0}, Uniform(random, 0.5, 2.0));
    return;
  }
  // A line of ones 3 to 9 pixels long through the kernel's middle, divided by its sum so
  // brightness is kept; the max with 1 avoids dividing by zero.
  const int length = Between(random, 3, 9);
  cv::Mat kernel = cv::Mat::zeros(length, length, CV_32F);
  const double angle = Uniform(random, 0, CV_PI);
  const cv::Point2d mid(length / 2.0 - 0.5, length / 2.0 - 0.5), way(std::cos(angle), std::sin(angle));
  cv::line(kernel, mid - way * (length / 2.0), mid + way * (length / 2.0), cv::Scalar(1));
  kernel /= std::max(1.0, cv::sum(kernel)[0]);
  cv::filter2D(image, image, -1, kernel);
}

// Shrinks and moves the grid's corners so that the whole grid is in the
// picture: cut grids are measured apart.
cv::Rect2f Bounds(const std::vector<cv::Point2f>& points) {
  // The smallest upright box around the points; points must not be empty.
  cv::Point2f low = points[0], high = points[0];
  for (const cv::Point2f& p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low, high};
}

void Within(std::vector<cv::Point2f>& corners, cv::Size size) {
  const cv::Rect2f box = Bounds(corners);
  const float room = 4;
  // Shrinks about the box's middle only when it is wider or taller than the picture less 4 pixels
  // each side; the scale never exceeds 1.
  const float scale = std::min({1.0f, (size.width - 2 * room) / box.width, (size.height - 2 * room) / box.height});
  const cv::Point2f middle(box.x + box.width / 2, box.y + box.height / 2);
  for (cv::Point2f& corner : corners) corner = middle + (corner - middle) * scale;
  const cv::Rect2f scaled = Bounds(corners);
  // Each term is how far the shrunk box passes the 4-pixel room at one edge; the shift moves it
  // back inside.
  const cv::Point2f shift(std::max(0.0f, room - scaled.x) - std::max(0.0f, scaled.br().x - size.width + room),
                          std::max(0.0f, room - scaled.y) - std::max(0.0f, scaled.br().y - size.height + room));
  for (cv::Point2f& corner : corners) corner += shift;
}

// A photo of print: the grid a quarter to nearly all of the picture's
// short side, turned and in perspective, the page on a table.
MadePicture Photo(Random& random, const Family& family, MadePicture picture) {
  FillGrid(random, false, picture);
  GridPlace place;
  const cv::Mat page = PrintedPage(random, family, picture, place);
  // A quarter of photos are 400 to 700 pixels on the long side, the rest 800 to 1,600; the short
  // side is 60% to 100% of the long one.
  const int longSide = Chance(random, 0.25) ? Between(random, 400, 700) : Between(random, 800, 1600);
  const int shortSide = static_cast<int>(longSide * Uniform(random, 0.6, 1.0));
  const bool upright = Chance(random, 0.6);
  const cv::Size size = upright ? cv::Size(shortSide, longSide) : cv::Size(longSide, shortSide);
  // The grid's side is 25% to 92% of the picture's short side.
  const double share = Uniform(random, 0.25, 0.92), gridSide = share * shortSide;
  // A turn of up to 0.25 radians either way; lean makes the grid's bottom edge wider than its top
  // by up to 12% of its side.
  const double angle = Uniform(random, -0.25, 0.25), lean = Uniform(random, 0.0, 0.12) * gridSide;
  // The centre is kept 0.75 grid sides from the edges; Within then moves corners that still fall
  // outside.
  const cv::Point2d centre(Uniform(random, gridSide * 0.75, size.width - gridSide * 0.75),
                           Uniform(random, gridSide * 0.75, size.height - gridSide * 0.75));
  // u runs along the turned grid's top edge and v down its side.
  const cv::Point2d u(std::cos(angle), std::sin(angle)), v(-u.y, u.x);
  std::vector<cv::Point2f> to;
  // Corners in order top-left, top-right, bottom-right, bottom-left, matching from below.
  for (const auto& [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
    const double spread = 1 + (y < 0 ? -lean : lean) / gridSide * (x < 0 ? 0.5 : 0.5);
    to.push_back(cv::Point2f(centre + u * (x * gridSide / 2 * spread) + v * (y * gridSide / 2)));
  }
  Within(to, size);
  const double side = 9 * place.cell;
  const std::vector<cv::Point2f> from = {cv::Point2f(place.origin), cv::Point2f(place.origin + cv::Point2d(side, 0)),
                                         cv::Point2f(place.origin + cv::Point2d(side, side)),
                                         cv::Point2f(place.origin + cv::Point2d(0, side))};
  // Maps the page's grid square onto the turned, leaning quadrilateral.
  const cv::Mat transform = cv::getPerspectiveTransform(from, to);
  // A table colour behind the page; BORDER_TRANSPARENT leaves it wherever the warped page does not
  // land.
  cv::Mat photo(size, CV_8UC3, Jitter(random, cv::Scalar(90, 110, 130), 40));
  cv::warpPerspective(page, photo, transform, size, cv::INTER_AREA, cv::BORDER_TRANSPARENT);
  if (Chance(random, 0.5)) Curve(photo, random);
  if (Chance(random, 0.5)) Shadow(photo, random);
  if (Chance(random, 0.6)) Blur(photo, random);
  cv::Mat noise(photo.size(), CV_8UC3);
  // Noise centred on 128 with sigma 1 to 6; adding it and subtracting 128 gives noise around zero,
  // saturated to 0 to 255.
  cv::randn(noise, cv::Scalar::all(128), cv::Scalar::all(Uniform(random, 1, 6)));
  cv::addWeighted(photo, 1, noise, 1, -128, photo);
  picture.name += " print grid " + std::to_string(static_cast<int>(gridSide)) + "px of " +
                  std::to_string(size.width) + "x" + std::to_string(size.height);
  // Photos are always JPEG, at quality 60 to 92.
  picture.bytes = Encoded(photo, true, Between(random, 60, 92));
  return picture;
}

}  // namespace

// Every planned set, in kSets order, whether or not its fonts are installed.
std::vector<std::string> MadeSetNames() {
  std::vector<std::string> names;
  for (const SetPlan& plan : kSets) names.push_back(plan.name);
  return names;
}

int MadeSetSize(const std::string& set) {
  const SetPlan* plan = PlanOf(set);
  // 0 for an unknown set or one without any installed family; the fonts are checked on disk at
  // each call.
  return plan && !FamiliesOf(set).empty() ? plan->size : 0;
}

MadePicture MakePicture(const std::string& set, int index) {
  const SetPlan* plan = PlanOf(set);
  const std::vector<Family> families = FamiliesOf(set);
  if (!plan || families.empty()) return {};
  // The seed comes from the set and the index alone, so a picture is the same on every run with
  // the same fonts and standard library, whatever else was made first.
  Random random(plan->seed * 7919u + static_cast<unsigned>(index));
  // Pictures rotate through the installed families by index; e.g. with 18 families, index 20 uses
  // the third.
  const Family& family = families[index % families.size()];
  MadePicture picture;
  // The name starts with the set, the index and the regular font's file stem; Screen and Photo
  // append what they drew.
  picture.name = set + " " + std::to_string(index) + " " + std::filesystem::path(family.regular).stem().string();
  return plan->screens ? Screen(random, family, picture) : Photo(random, family, picture);
}

std::vector<std::string> MadeSetFonts(const std::string& set) {
  std::vector<std::string> fonts;
  for (const Family& family : FamiliesOf(set)) {
    fonts.push_back(family.regular);
    // A family whose bold repeats its regular file adds one path.
    if (family.bold != family.regular) fonts.push_back(family.bold);
  }
  return fonts;
}

}  // namespace quilvane::pictures
