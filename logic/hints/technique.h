// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The techniques the hints know, in the order a person would look for them,
// with their names and the level a puzzle that needs them is rated at.

#include <array>
#include <string>

namespace quilvane {

// Singles come before all of these; the order here is the order of search.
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
  Jellyfish,
  XChain,
  XYChain,
  Aic,
  AlsXz,
  ForcingChain,
};

inline constexpr int kTechniqueCount = static_cast<int>(Technique::ForcingChain) + 1;

// Easy: singles only; then each level adds what its techniques need.
enum class Difficulty { Easy, Medium, Hard, Expert, BeyondHints };

// "X-Wing", "naked triple", as the hint texts say them.
std::string TechniqueName(Technique technique);
// As the rating says it: "an X-Wing", "a naked triple", "simple colouring".
std::string TechniqueWithArticle(Technique technique);
Difficulty DifficultyOf(Technique technique);
// Wings and chains: their pattern is read cell after cell, in order.
bool ReadsInOrder(Technique technique);
// "Easy", "Medium", "Hard", "Expert", "Beyond the hints".
std::string DifficultyName(Difficulty difficulty);

}  // namespace quilvane
