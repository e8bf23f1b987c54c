// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The techniques the hints know, in the order a person would look for them,
// with their names, and the one scale of levels: a puzzle's level is that of
// the hardest technique it needs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quilvane {

// Singles come before all of these; the order here is the order of search,
// and no technique belongs to a lower level than one before it.
enum class Technique {
  Pointing,
  BoxLine,
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  NakedQuad,
  HiddenQuad,
  XWing,
  XYWing,
  XYZWing,
  WWing,
  Swordfish,
  SimpleColouring,
  UniqueRectangle,
  BugPlusOne,
  FinnedXWing,
  FinnedSwordfish,
  Jellyfish,
  FinnedJellyfish,
  SueDeCoq,
  XChain,
  XYChain,
  Aic,
  AlsXz,
  AlsXyWing,
  AlsChain,
  DeathBlossom,
  KrakenFish,
  ForcingChain,
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::ForcingChain) + 1;

// The levels of new puzzles, of the rating and of the statistics, easiest
// first. Easy needs singles only; each level above adds its techniques
// (TechniquesOf). A puzzle the techniques cannot finish is beyond the hints,
// which the rating says apart.
enum class Level { Easy, Medium, Hard, Expert };

inline constexpr std::array<Level, 4> kLevels{Level::Easy, Level::Medium, Level::Hard, Level::Expert};

// "Easy", "Medium", "Hard", "Expert".
std::string_view LevelName(Level level);

// "X-Wing", "naked triple", as the hint texts say them.
std::string TechniqueName(Technique technique);
// As the rating says it: "an X-Wing", "a naked triple", "simple colouring".
std::string TechniqueWithArticle(Technique technique);
// The level a puzzle that needs the technique (and nothing harder) is at.
Level LevelOf(Technique technique);
// The techniques a level adds to those below it, in order of search: none
// for Easy, whose puzzles need singles only. For the Help text.
std::vector<Technique> TechniquesOf(Level level);
// Wings and chains: their pattern is read cell after cell, in order.
bool ReadsInOrder(Technique technique);

}  // namespace quilvane
