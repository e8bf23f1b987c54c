// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Names and levels of the techniques.

#include "hints/technique.h"

namespace quilvane {
namespace {

struct TechniqueInfo {
  const char* name;
  Difficulty difficulty;
  const char* article;  // as the name is read aloud: "an X-Wing"; none for "simple colouring"
};

constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo{{
    {"pointing pair", Difficulty::Medium, "a"},
    {"box-line reduction", Difficulty::Medium, "a"},
    {"naked pair", Difficulty::Medium, "a"},
    {"hidden pair", Difficulty::Medium, "a"},
    {"naked triple", Difficulty::Medium, "a"},
    {"hidden triple", Difficulty::Hard, "a"},
    {"naked quad", Difficulty::Hard, "a"},
    {"hidden quad", Difficulty::Hard, "a"},
    {"X-Wing", Difficulty::Hard, "an"},
    {"XY-Wing", Difficulty::Hard, "an"},
    {"XYZ-Wing", Difficulty::Hard, "an"},
    {"W-Wing", Difficulty::Hard, "a"},
    {"Swordfish", Difficulty::Hard, "a"},
    {"simple colouring", Difficulty::Hard, ""},
    {"unique rectangle", Difficulty::Hard, "a"},
    {"Jellyfish", Difficulty::Expert, "a"},
    {"X-chain", Difficulty::Expert, "an"},
    {"XY-chain", Difficulty::Expert, "an"},
    {"alternating inference chain", Difficulty::Expert, "an"},
    {"ALS-XZ", Difficulty::Expert, "an"},
    {"forcing chain", Difficulty::Expert, "a"},
}};

}  // namespace

std::string TechniqueName(Technique technique) { return kInfo[static_cast<int>(technique)].name; }

std::string TechniqueWithArticle(Technique technique) {
  const TechniqueInfo& info = kInfo[static_cast<int>(technique)];
  return info.article[0] == '\0' ? std::string(info.name) : std::string(info.article) + " " + info.name;
}

Difficulty DifficultyOf(Technique technique) { return kInfo[static_cast<int>(technique)].difficulty; }

bool ReadsInOrder(Technique technique) {
  switch (technique) {
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::WWing:
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::Aic: return true;
    default: return false;
  }
}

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
