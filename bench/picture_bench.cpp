// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How well and how fast puzzles are read from the public photo set in
// ../shared/photos: for the test split and the training split, the grids
// read exactly, the cells read right, and the median and slowest time a
// photo (file read, decoding and reading).
//
//   picture_bench [--misses SPLIT]    also lists each wrong cell of that split
//   picture_bench --train-exact N     exits non-zero when fewer than N training
//                                     photos read exactly (a guard, for CTest)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pictures/photo_set.h"
#include "pictures/picture_reading.h"

namespace {

using namespace quilvane::pictures;

struct Figures {
  int exact = 0;
  int cells = 0;
  std::vector<double> milliseconds;
};

int CellsRight(const PictureReading& reading, const Photo& photo, bool listMisses) {
  int right = 0;
  for (int cell = 0; cell < 81; ++cell) {
    const int read = reading.Read() ? reading.digits[cell] : -1;
    if (read == photo.grid[cell]) {
      ++right;
    } else if (listMisses) {
      std::printf("  %s r%dc%d: read %d, is %d%s\n", photo.path.c_str(), cell / 9 + 1, cell % 9 + 1,
                  read, photo.grid[cell], reading.uncertain[cell] ? " (marked uncertain)" : "");
    }
  }
  return right;
}

Figures Measure(const std::vector<Photo>& photos, bool listMisses) {
  Figures figures;
  for (const Photo& photo : photos) {
    const auto start = std::chrono::steady_clock::now();
    const PictureReading reading = ReadPictureFile(photo.path);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    figures.milliseconds.push_back(took.count());
    if (!reading.Read() && listMisses)
      std::printf("  %s: %s\n", photo.path.c_str(), reading.error.c_str());
    const int right = CellsRight(reading, photo, listMisses);
    figures.cells += right;
    figures.exact += right == 81;
  }
  return figures;
}

void Print(const char* split, const std::vector<Photo>& photos, const Figures& figures) {
  std::vector<double> times = figures.milliseconds;
  std::sort(times.begin(), times.end());
  std::printf("pictures %s: exact %d/%zu, cells %d/%zu, median %.0f ms, slowest %.0f ms\n", split,
              figures.exact, photos.size(), figures.cells, photos.size() * 81,
              times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  const char* missesOf = argc > 2 && std::strcmp(argv[1], "--misses") == 0 ? argv[2] : "";
  const int trainExact = argc > 2 && std::strcmp(argv[1], "--train-exact") == 0 ? std::atoi(argv[2]) : 0;
  int trainRead = 0;
  bool any = false;
  for (const char* split : {"v2_test", "v2_train"}) {
    const std::vector<Photo> photos = PhotoSplit(std::string(split) + ".desc");
    if (photos.empty()) continue;
    any = true;
    const Figures figures = Measure(photos, std::strcmp(split, missesOf) == 0);
    Print(split, photos, figures);
    if (std::strcmp(split, "v2_train") == 0) trainRead = figures.exact;
  }
  if (!any) {
    std::printf("picture_bench: no photo set in %s; nothing measured\n", PhotoFolder().c_str());
    return 0;
  }
  if (trainRead < trainExact) {
    std::printf("picture_bench: %d training photos read exactly, fewer than %d\n", trainRead, trainExact);
    return 1;
  }
  return 0;
}
