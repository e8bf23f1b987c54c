// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Names and levels of the techniques.

#include "hints/technique.h"

#include "text/translation.h"

namespace quilvane {
namespace {

struct TechniqueInfo {
  const char* name;
  Level level;
  const char* article;  // as the name is read aloud: "an X-Wing"; none for "simple colouring"
};

// Medium: what a box, a line and a few cells show; Hard: one pattern over
// several lines or cells, or the one-solution rule; Expert: finned fish past
// the X-Wing, the Jellyfish, chains and almost locked sets.
constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo{{
    {"pointing pair", Level::Medium, "a"},
    {"box-line reduction", Level::Medium, "a"},
    {"naked pair", Level::Medium, "a"},
    {"hidden pair", Level::Medium, "a"},
    {"naked triple", Level::Medium, "a"},
    {"hidden triple", Level::Hard, "a"},
    {"naked quad", Level::Hard, "a"},
    {"hidden quad", Level::Hard, "a"},
    {"X-Wing", Level::Hard, "an"},
    {"XY-Wing", Level::Hard, "an"},
    {"XYZ-Wing", Level::Hard, "an"},
    {"W-Wing", Level::Hard, "a"},
    {"Swordfish", Level::Hard, "a"},
    {"simple colouring", Level::Hard, ""},
    {"unique rectangle", Level::Hard, "a"},
    {"BUG+1", Level::Hard, "a"},
    {"finned X-Wing", Level::Hard, "a"},
    {"finned Swordfish", Level::Expert, "a"},
    {"Jellyfish", Level::Expert, "a"},
    {"finned Jellyfish", Level::Expert, "a"},
    {"Sue de Coq", Level::Expert, "a"},
    {"X-chain", Level::Expert, "an"},
    {"XY-chain", Level::Expert, "an"},
    {"alternating inference chain", Level::Expert, "an"},
    {"ALS-XZ", Level::Expert, "an"},
    {"ALS-XY-Wing", Level::Expert, "an"},
    {"ALS chain", Level::Expert, "an"},
    {"death blossom", Level::Expert, "a"},
    {"Kraken fish", Level::Expert, "a"},
    {"forcing chain", Level::Expert, "a"},
}};

}  // namespace

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Easy: return QUILVANE_TR_NOOP("Levels", "Easy");
    case Level::Medium: return QUILVANE_TR_NOOP("Levels", "Medium");
    case Level::Hard: return QUILVANE_TR_NOOP("Levels", "Hard");
    case Level::Expert: return QUILVANE_TR_NOOP("Levels", "Expert");
  }
  return "?";
}

std::string TechniqueName(Technique technique) { return kInfo[static_cast<int>(technique)].name; }

std::string TechniqueWithArticle(Technique technique) {
  const TechniqueInfo& info = kInfo[static_cast<int>(technique)];
  return info.article[0] == '\0' ? std::string(info.name) : std::string(info.article) + " " + info.name;
}

Level LevelOf(Technique technique) { return kInfo[static_cast<int>(technique)].level; }

std::vector<Technique> TechniquesOf(Level level) {
  std::vector<Technique> techniques;
  for (int k = 0; k < kTechniqueCount; ++k) {
    if (kInfo[k].level == level) techniques.push_back(static_cast<Technique>(k));
  }
  return techniques;
}

bool ReadsInOrder(Technique technique) {
  switch (technique) {
    case Technique::XYWing:
    case Technique::XYZWing:
    case Technique::WWing:
    case Technique::XChain:
    case Technique::XYChain:
    case Technique::Aic:
    case Technique::AlsChain: return true;
    default: return false;
  }
}

}  // namespace quilvane
