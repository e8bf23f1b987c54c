// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Names and levels of the techniques.

#include "hints/technique.h"

namespace quilvane {
namespace {

struct TechniqueInfo {
  const char* name;
  Difficulty difficulty;
};

constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo{{
    {"pointing pair", Difficulty::Medium},
    {"box-line reduction", Difficulty::Medium},
    {"naked pair", Difficulty::Medium},
    {"hidden pair", Difficulty::Medium},
    {"naked triple", Difficulty::Medium},
    {"hidden triple", Difficulty::Hard},
    {"naked quad", Difficulty::Hard},
    {"hidden quad", Difficulty::Hard},
    {"X-Wing", Difficulty::Hard},
    {"XY-Wing", Difficulty::Hard},
    {"XYZ-Wing", Difficulty::Hard},
    {"W-Wing", Difficulty::Hard},
    {"Swordfish", Difficulty::Hard},
    {"simple colouring", Difficulty::Hard},
    {"unique rectangle", Difficulty::Hard},
    {"Jellyfish", Difficulty::Expert},
    {"X-chain", Difficulty::Expert},
    {"XY-chain", Difficulty::Expert},
    {"alternating inference chain", Difficulty::Expert},
    {"ALS-XZ", Difficulty::Expert},
    {"forcing chain", Difficulty::Expert},
}};

}  // namespace

std::string TechniqueName(Technique technique) { return kInfo[static_cast<int>(technique)].name; }

std::string TechniqueWithArticle(Technique technique) {
  const std::string name = TechniqueName(technique);
  // Letter names read aloud: "an X-Wing", "an XY-chain", "an ALS-XZ".
  const bool vowelSound = name[0] == 'a' || name[0] == 'e' || name[0] == 'i' || name[0] == 'o' ||
                          name[0] == 'u' || name[0] == 'X' || name[0] == 'A';
  return (vowelSound ? "an " : "a ") + name;
}

Difficulty DifficultyOf(Technique technique) { return kInfo[static_cast<int>(technique)].difficulty; }

std::string DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    case Difficulty::Expert: return "Expert";
    case Difficulty::BeyondHints: return "Beyond the hints";
  }
  return {};
}

}  // namespace quilvane
