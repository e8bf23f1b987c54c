// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How well and how fast puzzles are read from the public photo set in
// ../shared/photos: for the test split and the training split, the grids
// read exactly, the cells read right, and the median and slowest time a
// photo (file read, decoding and reading). Then the same for the pictures
// made here (made_pictures.h): screenshots and photos of print, the
// training sets and the report sets, whose fonts the reader never saw. For
// each set, a line on givens told from the player's entries: the entries
// taken for entries, the givens taken for entries (every digit of a shared
// photo is a given), and how many pictures had any digit taken for one. Then the training photos cut
// short across their grid on each side in turn, by half a row to a row and
// a half, as a phone held too close takes them: the grids whose cells in
// the picture all read right and whose cells beyond it are all left empty,
// and the counts of each kind of cell done right. Last, harder cuts: one a
// photo, up to 2.6 rows deep, the edge slanting 3 to 7 degrees across the
// rows, and every other photo cut on a neighbouring side as well.
//
//   picture_bench [--misses SPLIT]    also lists each wrong cell of that split
//                                     (v2_test, v2_train, cut or a made set)
//   picture_bench --shared [--misses SPLIT]
//                                     only the two shared splits
//   picture_bench --made [--misses SET]
//                                     only the made sets
//   picture_bench --colour-cost       what colour costs on the test photos:
//                                     decoding, and reading with the chroma
//                                     and with it dropped, interleaved
//   picture_bench --write-made DIR    writes the made sets' pictures to DIR
//                                     to look at, and reads none
//   picture_bench --train-exact N     only the two splits; exits non-zero when
//                                     fewer than N training photos read exactly
//                                     (a guard, for CTest)
//   picture_bench --harder-cuts [--misses]
//                                     only the harder cuts, and their wrong cells
//   picture_bench --cuts-at ROWS DEGREES [--misses]
//                                     every training photo cut on each side in
//                                     turn, ROWS deep, turned DEGREES first

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pictures/linked_reader.h"
#include "pictures/made_pictures.h"
#include "pictures/photo_set.h"
#include "pictures/picture_decoding.h"

namespace {

using namespace quilvane::pictures;

struct Figures {
  int exact = 0;
  int cells = 0;
  std::vector<double> milliseconds;
};

// Givens told from the player's entries: the entries taken for entries,
// the givens taken for entries, and the pictures with any digit taken for one.
struct EntryFigures {
  int told = 0, entries = 0;
  int givensAsEntries = 0, givens = 0;
  int split = 0, pictures = 0;
};

void CountEntries(const PictureReading& reading, const std::array<int, 81>& digits, const std::array<bool, 81>& given,
                  EntryFigures& f) {
  bool split = false;
  for (int cell = 0; cell < 81; ++cell) {
    if (digits[cell] == 0) continue;
    const bool taken = reading.Read() && reading.entry[cell];
    split |= taken;
    if (given[cell]) {
      ++f.givens;
      f.givensAsEntries += taken;
    } else {
      ++f.entries;
      f.told += taken;
    }
  }
  ++f.pictures;
  f.split += split;
}

void PrintEntries(const char* set, const EntryFigures& f) {
  std::printf("entries %s: told %d/%d, givens taken as entries %d/%d, pictures split %d/%d\n", set, f.told,
              f.entries, f.givensAsEntries, f.givens, f.split, f.pictures);
}

// Every digit of a shared photo is a given.
std::array<bool, 81> AllGiven() {
  std::array<bool, 81> given;
  given.fill(true);
  return given;
}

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

Figures Measure(const std::vector<Photo>& photos, bool listMisses, EntryFigures& entries) {
  Figures figures;
  for (const Photo& photo : photos) {
    const auto start = std::chrono::steady_clock::now();
    const PictureReading reading = ReadPictureAt(photo.path);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    figures.milliseconds.push_back(took.count());
    if (!reading.Read() && listMisses)
      std::printf("  %s: %s\n", photo.path.c_str(), reading.error.c_str());
    const int right = CellsRight(reading, photo, listMisses);
    figures.cells += right;
    figures.exact += right == 81;
    CountEntries(reading, photo.grid, AllGiven(), entries);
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

// The made sets: each picture made afresh, then read from its bytes.
void MeasureMade(const std::string& set, bool listMisses) {
  Figures figures;
  EntryFigures entries;
  std::vector<Photo> truths;
  for (int index = 0; index < MadeSetSize(set); ++index) {
    const MadePicture made = MakePicture(set, index);
    const Photo truth{made.name, made.digits};
    const auto start = std::chrono::steady_clock::now();
    const PictureReading reading = ReadPictureBytes(made.bytes);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    figures.milliseconds.push_back(took.count());
    if (!reading.Read() && listMisses) std::printf("  %s: %s\n", made.name.c_str(), reading.error.c_str());
    const int right = CellsRight(reading, truth, listMisses);
    figures.cells += right;
    figures.exact += right == 81;
    CountEntries(reading, made.digits, made.given, entries);
    truths.push_back(truth);
  }
  if (truths.empty()) return;
  Print(set.c_str(), truths, figures);
  PrintEntries(set.c_str(), entries);
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

template <typename Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each test photo decoded, then read with its chroma and without, in turn,
// so that the machine's load falls on both alike.
void MeasureColourCost() {
  std::vector<double> decoding, colour, grey;
  for (const Photo& photo : PhotoSplit("v2_test.desc")) {
    const std::vector<std::uint8_t> bytes = FileBytes(photo.path);
    const QByteArray qtBytes(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    DecodedPicture decoded;
    decoding.push_back(Milliseconds([&] { decoded = DecodePicture(qtBytes); }));
    GreyImage greyOnly = decoded.grey;
    greyOnly.chroma.clear();
    colour.push_back(Milliseconds([&] { ReadPicture(decoded.grey); }));
    grey.push_back(Milliseconds([&] { ReadPicture(greyOnly); }));
  }
  std::printf("colour cost v2_test: decoding median %.0f ms; reading median %.0f ms with colour, %.0f ms grey only\n",
              Median(decoding), Median(colour), Median(grey));
}

void WriteMade(const std::string& folder) {
  for (const std::string& set : MadeSetNames())
    for (int index = 0; index < MadeSetSize(set); ++index) {
      const MadePicture made = MakePicture(set, index);
      const bool png = made.bytes.size() > 1 && made.bytes[1] == 'P';
      const std::string path = folder + "/" + set + "_" + std::to_string(index) + (png ? ".png" : ".jpg");
      if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(made.bytes.data(), 1, made.bytes.size(), file);
        std::fclose(file);
      }
      std::printf("%s: %s\n", path.c_str(), made.name.c_str());
    }
}

struct CutFigures {
  int exact = 0, grids = 0, refused = 0;
  int insideRight = 0, inside = 0, outsideEmpty = 0, outside = 0;
};

const char* const kSideNames[] = {"top", "right", "bottom", "left"};

void CountCut(const CutPhoto& cut, const Photo& photo, const PictureReading& reading, CutFigures& f,
              const std::string& listAs) {
  int wrong = 0;
  for (int cell = 0; cell < 81; ++cell) {
    const int read = reading.Read() ? reading.digits[cell] : -1;
    const bool right = cut.inside[cell] ? read == photo.grid[cell] : !cut.outside[cell] || read == 0;
    f.inside += cut.inside[cell];
    f.insideRight += cut.inside[cell] && right;
    f.outside += cut.outside[cell];
    f.outsideEmpty += cut.outside[cell] && right;
    wrong += !right;
    if (!right && !listAs.empty() && reading.Read())
      std::printf("  %s r%dc%d: read %d, is %d\n", listAs.c_str(), cell / 9 + 1, cell % 9 + 1, read,
                  photo.grid[cell]);
  }
  ++f.grids;
  f.exact += wrong == 0;
  f.refused += !reading.Read();
  if (!reading.Read() && !listAs.empty()) std::printf("  %s: %s\n", listAs.c_str(), reading.error.c_str());
}

void PrintCut(const char* name, const CutFigures& f) {
  std::printf("pictures v2_train %s: exact %d/%d (%d refused), cells in the picture %d/%d, "
              "cells beyond its edge left empty %d/%d\n",
              name, f.exact, f.grids, f.refused, f.insideRight, f.inside, f.outsideEmpty, f.outside);
}

std::string PlanName(const Photo& photo, const CutPlan& plan) {
  std::string name = photo.path + " cut " + kSideNames[int(plan.side)] + " " + std::to_string(plan.rows);
  if (plan.rows2 > 0) name += " and " + std::string(kSideNames[int(plan.side2)]) + " " + std::to_string(plan.rows2);
  if (plan.degrees != 0) name += " turned " + std::to_string(plan.degrees);
  return name;
}

void MeasureCut(const std::vector<Photo>& photos, bool listMisses) {
  const double rows[] = {0.5, 0.8, 1.1, 1.5};
  CutFigures f;
  for (std::size_t i = 0; i < photos.size(); ++i)
    for (int side = 0; side < 4; ++side) {
      const CutPlan plan{static_cast<CutSide>(side), rows[(i + side) % 4]};
      const auto cut = CutAcrossGrid(photos[i], plan);
      if (!cut) continue;
      CountCut(*cut, photos[i], ReadPictureBytes(cut->jpeg), f, listMisses ? PlanName(photos[i], plan) : "");
    }
  PrintCut("cut", f);
}

// One harder cut a photo: deeper, with the edge slanting across the rows,
// and every other photo cut on a neighbouring side as well.
void MeasureHarderCut(const std::vector<Photo>& photos, bool listMisses) {
  const double rows[] = {0.7, 1.3, 2.0, 2.6}, degrees[] = {-7, 3, -3, 7}, rows2[] = {0, 0.6, 0, 1.2};
  CutFigures f;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    const auto side = static_cast<CutSide>(i % 4), side2 = static_cast<CutSide>((i + 1) % 4);
    const CutPlan plan{side, rows[(i / 4) % 4], degrees[(i / 2) % 4], side2, rows2[(i / 3) % 4]};
    const auto cut = CutAcrossGrid(photos[i], plan);
    if (!cut) continue;
    CountCut(*cut, photos[i], ReadPictureBytes(cut->jpeg), f, listMisses ? PlanName(photos[i], plan) : "");
  }
  PrintCut("harder cut", f);
}

// Every photo cut on each side in turn at one depth and turn, to see where
// the reader stops following a cut.
void MeasureCutsAt(const std::vector<Photo>& photos, double rows, double degrees, bool listMisses) {
  CutFigures f;
  std::vector<double> times;
  for (const Photo& photo : photos)
    for (int side = 0; side < 4; ++side) {
      const CutPlan plan{static_cast<CutSide>(side), rows, degrees};
      const auto cut = CutAcrossGrid(photo, plan);
      if (!cut) continue;
      const auto start = std::chrono::steady_clock::now();
      const PictureReading reading = ReadPictureBytes(cut->jpeg);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      times.push_back(took.count());
      CountCut(*cut, photo, reading, f, listMisses ? PlanName(photo, plan) : "");
    }
  PrintCut(("cut at " + std::to_string(rows) + " turned " + std::to_string(degrees)).c_str(), f);
  std::sort(times.begin(), times.end());
  if (!times.empty()) std::printf("  median %.0f ms, slowest %.0f ms\n", times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--write-made") == 0) {
    WriteMade(argv[2]);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--colour-cost") == 0) {
    MeasureColourCost();
    return 0;
  }
  const bool madeOnly = argc > 1 && std::strcmp(argv[1], "--made") == 0;
  if (madeOnly) {
    const std::string missesOf = argc > 3 && std::strcmp(argv[2], "--misses") == 0 ? argv[3] : "";
    for (const std::string& set : MadeSetNames()) MeasureMade(set, set == missesOf);
    return 0;
  }
  if (argc > 3 && std::strcmp(argv[1], "--cuts-at") == 0) {
    MeasureCutsAt(PhotoSplit("v2_train.desc"), std::atof(argv[2]), std::atof(argv[3]),
                  argc > 4 && std::strcmp(argv[4], "--misses") == 0);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--harder-cuts") == 0) {
    MeasureHarderCut(PhotoSplit("v2_train.desc"), argc > 2 && std::strcmp(argv[2], "--misses") == 0);
    return 0;
  }
  const char* missesOf = argc > 2 && std::strcmp(argv[1], "--misses") == 0 ? argv[2] : "";
  const int trainExact = argc > 2 && std::strcmp(argv[1], "--train-exact") == 0 ? std::atoi(argv[2]) : 0;
  // --shared [--misses SPLIT]: only the two shared splits.
  const bool sharedOnly = argc > 1 && std::strcmp(argv[1], "--shared") == 0;
  if (sharedOnly) missesOf = argc > 3 && std::strcmp(argv[2], "--misses") == 0 ? argv[3] : "";
  int trainRead = 0;
  bool any = false;
  for (const char* split : {"v2_test", "v2_train"}) {
    const std::vector<Photo> photos = PhotoSplit(std::string(split) + ".desc");
    if (photos.empty()) continue;
    any = true;
    EntryFigures entries;
    const Figures figures = Measure(photos, std::strcmp(split, missesOf) == 0, entries);
    Print(split, photos, figures);
    PrintEntries(split, entries);
    if (std::strcmp(split, "v2_train") == 0) trainRead = figures.exact;
  }
  if (trainExact == 0 && !sharedOnly)
    for (const std::string& set : MadeSetNames()) MeasureMade(set, set == missesOf);
  // The guard leaves the cuts out: they read some 800 pictures more, and the
  // cut tests already guard a few of each kind.
  const bool cuts = any && trainExact == 0 && !sharedOnly;
  if (cuts) MeasureCut(PhotoSplit("v2_train.desc"), std::strcmp(missesOf, "cut") == 0);
  if (cuts) MeasureHarderCut(PhotoSplit("v2_train.desc"), false);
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
