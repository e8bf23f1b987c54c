// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reading the photo lists and the grids recorded beside each photo.

#include "pictures/photo_set.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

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

}  // namespace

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
