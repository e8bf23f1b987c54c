// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reading the photo lists and the grids recorded beside each photo.

#include "pictures/photo_set.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "pictures/grey_picture.h"
#include "pictures/grid_location.h"
#include "pictures/linked_reader.h"

namespace quilvane::pictures {
namespace {

// imageN.dat: the phone, the image format, then nine rows of nine digits.
bool ReadGrid(const std::string& path, std::array<int, 81>& grid) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line) || !std::getline(file, line)) return false;
  for (int& cell : grid)
    if (!(file >> cell) || cell < 0 || cell > 9) return false;
  return true;
}

using Outline = std::array<cv::Point2f, 4>;  // top left, top right, bottom right, bottom left

// The grid's outline recorded for the photo, by its name in the folder.
std::optional<Outline> RecordedOutline(const std::string& path) {
  std::ifstream table(PhotoFolder() + "/outlines_sorted.csv");
  const std::string name = path.substr(path.rfind("/images/") + 1);
  std::string line;
  while (std::getline(table, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    std::string file;
    Outline outline;
    if (!(fields >> file) || file != "./" + name) continue;
    for (cv::Point2f& corner : outline)
      if (!(fields >> corner.x >> corner.y)) return std::nullopt;
    return outline;
  }
  return std::nullopt;
}

// The part of the picture kept: all of it but what lies beyond the cut.
cv::Rect Kept(cv::Size size, const Outline& o, CutSide side, double rows) {
  const double top = (o[0].y + o[1].y) / 2, bottom = (o[2].y + o[3].y) / 2;
  const double left = (o[0].x + o[3].x) / 2, right = (o[1].x + o[2].x) / 2;
  const double down = rows * (bottom - top) / 9, across = rows * (right - left) / 9;
  cv::Rect kept({0, 0}, size);
  switch (side) {
    case CutSide::kTop: kept.y = static_cast<int>(top + down); break;
    case CutSide::kBottom: kept.height = static_cast<int>(bottom - down); break;
    case CutSide::kLeft: kept.x = static_cast<int>(left + across); break;
    case CutSide::kRight: kept.width = static_cast<int>(right - across); break;
  }
  if (side == CutSide::kTop) kept.height = size.height - kept.y;
  if (side == CutSide::kLeft) kept.width = size.width - kept.x;
  return kept & cv::Rect({0, 0}, size);
}

void SortCells(const Outline& outline, const cv::Rect& kept, CutPhoto& cut) {
  const cv::Point2f square[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
  const cv::Mat toPicture = cv::getPerspectiveTransform(square, outline.data());
  for (int cell = 0; cell < 81; ++cell) {
    const float x = cell % 9, y = cell / 9;
    std::vector<cv::Point2f> corners = {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}, placed;
    cv::perspectiveTransform(corners, placed, toPicture);
    const cv::Rect2f within(kept);
    const int in = static_cast<int>(std::count_if(placed.begin(), placed.end(),
                                                  [&](cv::Point2f p) { return within.contains(p); }));
    cut.inside[cell] = in == 4;
    cut.outside[cell] = in == 0;
  }
}

// The cells of a grid turned a quarter clockwise.
std::array<bool, 81> TurnedClockwise(const std::array<bool, 81>& cells) {
  std::array<bool, 81> turned{};
  for (int cell = 0; cell < 81; ++cell) turned[(cell % 9) * 9 + 8 - cell / 9] = cells[cell];
  return turned;
}

// How many quarter turns clockwise take the grid as it lies in the picture
// to the way up its recorded digits are: some photos show the page on its
// side. The reader's straightened grid of the whole photo, which its
// digits read exactly, shows which way up is; it is matched against the
// grid straightened from the recorded outline in each quarter turn.
int QuarterTurnsToUpright(const Photo& photo, const cv::Mat& picture, const Outline& outline) {
  const PictureReading whole = ReadPictureAt(photo.path);
  if (!whole.Read() || whole.digits != photo.grid) return 0;
  const cv::Mat upright(whole.straightened.height, whole.straightened.width, CV_8UC1,
                        const_cast<std::uint8_t*>(whole.straightened.pixels.data()));
  cv::Mat turned = Straighten(DarkInkOnLight(picture), outline);
  int best = 0;
  double bestMatch = -2;
  for (int turn = 0; turn < 4; ++turn, cv::rotate(turned, turned, cv::ROTATE_90_CLOCKWISE)) {
    cv::Mat match;
    cv::matchTemplate(turned, upright, match, cv::TM_CCOEFF_NORMED);
    if (match.at<float>(0, 0) > bestMatch) {
      bestMatch = match.at<float>(0, 0);
      best = turn;
    }
  }
  return best;
}

// The picture and the outline turned by `degrees` about the picture's
// middle. The corners the turn uncovers are filled with the picture's
// mean grey rather than cut away, so that only the cut sides are edges
// that cross the grid.
void Turn(cv::Mat& picture, Outline& outline, double degrees) {
  if (degrees == 0) return;
  const cv::Point2f middle(picture.cols / 2.0f, picture.rows / 2.0f);
  const cv::Mat turn = cv::getRotationMatrix2D(middle, degrees, 1.0);
  cv::warpAffine(picture, picture, turn, picture.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                 cv::mean(picture));
  std::vector<cv::Point2f> corners(outline.begin(), outline.end()), turned;
  cv::transform(corners, turned, turn);
  std::copy(turned.begin(), turned.end(), outline.begin());
}

}  // namespace

std::optional<CutPhoto> CutAcrossGrid(const Photo& photo, CutSide side, double rows) {
  return CutAcrossGrid(photo, CutPlan{side, rows});
}

std::optional<CutPhoto> CutAcrossGrid(const Photo& photo, const CutPlan& plan) {
  std::optional<Outline> outline = RecordedOutline(photo.path);
  // Turned as the photo's orientation tag says, as the outlines were recorded.
  const cv::Mat original = cv::imread(photo.path, cv::IMREAD_GRAYSCALE);
  if (!outline || original.empty()) return std::nullopt;
  // Which way up the grid is comes from the photo as it was taken.
  const int turns = QuarterTurnsToUpright(photo, original, *outline);
  cv::Mat picture = original.clone();
  Turn(picture, *outline, plan.degrees);
  cv::Rect kept = Kept(picture.size(), *outline, plan.side, plan.rows);
  if (plan.rows2 > 0) kept &= Kept(picture.size(), *outline, plan.side2, plan.rows2);
  if (kept.empty()) return std::nullopt;
  CutPhoto cut;
  cv::imencode(".jpg", picture(kept), cut.jpeg, {cv::IMWRITE_JPEG_QUALITY, 95});
  SortCells(*outline, kept, cut);
  for (int turn = turns; turn > 0; --turn) {
    cut.inside = TurnedClockwise(cut.inside);
    cut.outside = TurnedClockwise(cut.outside);
  }
  return cut;
}

std::string PhotoFolder() {
  if (const char* folder = std::getenv("QUILVANE_PHOTOS")) return folder;
  return QUILVANE_PHOTOS_DIR;
}

std::vector<Photo> PhotoSplit(const std::string& desc) {
  const std::string folder = PhotoFolder();
  std::ifstream list(folder + "/" + desc);
  std::vector<Photo> photos;
  std::string name;
  while (list >> name) {
    Photo photo{folder + "/" + name, {}};
    const std::string dat = photo.path.substr(0, photo.path.rfind('.')) + ".dat";
    if (ReadGrid(dat, photo.grid)) photos.push_back(photo);
  }
  return photos;
}

std::optional<Photo> PhotoNamed(const std::string& desc, const std::string& file) {
  const std::string wanted = "/images/" + file;
  for (const Photo& photo : PhotoSplit(desc))
    if (photo.path.size() >= wanted.size() &&
        photo.path.compare(photo.path.size() - wanted.size(), wanted.size(), wanted) == 0)
      return photo;
  return std::nullopt;
}

std::array<int, 81> GridFromLine(const std::string& line) {
  std::array<int, 81> grid{};
  for (std::size_t i = 0; i < 81 && i < line.size(); ++i)
    grid[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
  return grid;
}

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace quilvane::pictures
