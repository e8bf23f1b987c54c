// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Pictures of grids made here, beyond the shared photos: screenshots as
// apps, web pages and desktop programs draw a grid, and photos of printed
// grids. Each set is made from a fixed seed, so the same set comes back on
// every machine with the same fonts; nothing is stored. The training sets
// and the report sets use different font families, so a report set shows
// how the reader does on print it was never tuned on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilvane::pictures {

struct MadePicture {
  std::string name;                 // the set and the picture's number, with what it shows
  std::vector<std::uint8_t> bytes;  // an encoded PNG or JPEG file
  std::array<int, 81> digits{};     // givens and the player's entries, 0 for empty
  std::array<bool, 81> given{};     // which of the digits are givens
};

// The sets: "own_train_screens", "own_train_photos", "own_report_screens",
// "own_report_photos".
std::vector<std::string> MadeSetNames();

// How many pictures the set holds; 0 for a name that is not a set.
int MadeSetSize(const std::string& set);

// Picture `index` of the set, made afresh.
MadePicture MakePicture(const std::string& set, int index);

// The font files the set draws with (those installed).
std::vector<std::string> MadeSetFonts(const std::string& set);

}  // namespace quilvane::pictures
