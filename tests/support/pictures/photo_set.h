// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The public photo set in ../shared/photos beside the checkout: the photos of
// a split with the grid each shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quilvane::pictures {

struct Photo {
  std::string path;
  std::array<int, 81> grid{};  // 0 for an empty cell
};

// The folder, from QUILVANE_PHOTOS_DIR unless set in the environment.
std::string PhotoFolder();

// The photos listed in `desc` ("v2_train.desc", "v2_test.desc"); empty when
// the folder or the list is missing.
std::vector<Photo> PhotoSplit(const std::string& desc);

// The photo of that file name ("image10.jpg") in the split; nothing when
// the set or the photo is missing.
std::optional<Photo> PhotoNamed(const std::string& desc, const std::string& file);

// A grid from its 81-character line, '.' or '0' for empty.
std::array<int, 81> GridFromLine(const std::string& line);

std::vector<std::uint8_t> FileBytes(const std::string& path);

// A photo cut short across its grid, as a phone held too close takes it.
enum class CutSide { kTop, kRight, kBottom, kLeft };

struct CutPhoto {
  std::vector<std::uint8_t> jpeg;
  std::array<bool, 81> inside{};   // cells wholly within the cut photo
  std::array<bool, 81> outside{};  // cells wholly beyond its edge
};

// The photo, turned as its orientation tag says, with `rows` rows or
// columns of its grid cut off at `side` of the picture, measured on the
// grid's outline recorded in outlines_sorted.csv; nothing when none is
// recorded for it. Cells are numbered the way up the recorded grid is,
// which for a page photographed on its side is not the picture's.
std::optional<CutPhoto> CutAcrossGrid(const Photo& photo, CutSide side, double rows);

// A harder cut: the photo turned by `degrees` first, so the edge slants
// across the grid's rows, and cut on a second side as well when `rows2`
// is above zero. The corners the turn leaves empty are cut away too.
struct CutPlan {
  CutSide side = CutSide::kTop;
  double rows = 1;
  double degrees = 0;
  CutSide side2 = CutSide::kLeft;
  double rows2 = 0;
};
std::optional<CutPhoto> CutAcrossGrid(const Photo& photo, const CutPlan& plan);

}  // namespace quilvane::pictures
