// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Names and levels of the techniques.

#include "hints/technique.h"

#include "text/translation.h"

namespace quilvane {
namespace {

// One entry per Technique, read by its enum value. name and withArticle hold the marked source
// texts, and are translated when read under the same contexts they are marked with.
struct TechniqueInfo {
  const char* name;
  Level level;
  const char* withArticle;  // as the name is read aloud: "an X-Wing"; no article for "simple colouring"
};

// Medium: what a box, a line and a few cells show; Hard: one pattern over
// several lines or cells, or the one-solution rule; Expert: finned fish past
// the X-Wing, the Jellyfish, chains and almost locked sets.
constexpr std::array<TechniqueInfo, kTechniqueCount> kInfo{{
    {QUILVANE_TR_NOOP("Techniques", "pointing pair"), Level::Medium,
     QUILVANE_TR_NOOP("Technique with article", "a pointing pair")},
    {QUILVANE_TR_NOOP("Techniques", "box-line reduction"), Level::Medium,
     QUILVANE_TR_NOOP("Technique with article", "a box-line reduction")},
    {QUILVANE_TR_NOOP("Techniques", "naked pair"), Level::Medium,
     QUILVANE_TR_NOOP("Technique with article", "a naked pair")},
    {QUILVANE_TR_NOOP("Techniques", "hidden pair"), Level::Medium,
     QUILVANE_TR_NOOP("Technique with article", "a hidden pair")},
    {QUILVANE_TR_NOOP("Techniques", "naked triple"), Level::Medium,
     QUILVANE_TR_NOOP("Technique with article", "a naked triple")},
    {QUILVANE_TR_NOOP("Techniques", "hidden triple"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a hidden triple")},
    {QUILVANE_TR_NOOP("Techniques", "naked quad"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a naked quad")},
    {QUILVANE_TR_NOOP("Techniques", "hidden quad"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a hidden quad")},
    {QUILVANE_TR_NOOP("Techniques", "X-Wing"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "an X-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "XY-Wing"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "an XY-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "XYZ-Wing"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "an XYZ-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "W-Wing"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a W-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "Swordfish"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a Swordfish")},
    {QUILVANE_TR_NOOP("Techniques", "simple colouring"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "simple colouring")},
    {QUILVANE_TR_NOOP("Techniques", "unique rectangle"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a unique rectangle")},
    {QUILVANE_TR_NOOP("Techniques", "BUG+1"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a BUG+1")},
    {QUILVANE_TR_NOOP("Techniques", "finned X-Wing"), Level::Hard,
     QUILVANE_TR_NOOP("Technique with article", "a finned X-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "finned Swordfish"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a finned Swordfish")},
    {QUILVANE_TR_NOOP("Techniques", "Jellyfish"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a Jellyfish")},
    {QUILVANE_TR_NOOP("Techniques", "finned Jellyfish"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a finned Jellyfish")},
    {QUILVANE_TR_NOOP("Techniques", "Sue de Coq"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a Sue de Coq")},
    {QUILVANE_TR_NOOP("Techniques", "X-chain"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an X-chain")},
    {QUILVANE_TR_NOOP("Techniques", "XY-chain"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an XY-chain")},
    {QUILVANE_TR_NOOP("Techniques", "alternating inference chain"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an alternating inference chain")},
    {QUILVANE_TR_NOOP("Techniques", "ALS-XZ"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an ALS-XZ")},
    {QUILVANE_TR_NOOP("Techniques", "ALS-XY-Wing"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an ALS-XY-Wing")},
    {QUILVANE_TR_NOOP("Techniques", "ALS chain"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "an ALS chain")},
    {QUILVANE_TR_NOOP("Techniques", "death blossom"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a death blossom")},
    {QUILVANE_TR_NOOP("Techniques", "Kraken fish"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a Kraken fish")},
    {QUILVANE_TR_NOOP("Techniques", "forcing chain"), Level::Expert,
     QUILVANE_TR_NOOP("Technique with article", "a forcing chain")},
}};

}  // namespace

// Returns the marked source text, not a translation; its translation context is "Levels".
std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Easy: return QUILVANE_TR_NOOP("Levels", "Easy");
    case Level::Medium: return QUILVANE_TR_NOOP("Levels", "Medium");
    case Level::Hard: return QUILVANE_TR_NOOP("Levels", "Hard");
    case Level::Expert: return QUILVANE_TR_NOOP("Levels", "Expert");
  }
  // The switch names all four levels, so this is reached only by a value outside them, such as one
  // cast from an int.
  return "?";
}

// kInfo is indexed by the enum's value, so its entries must stay in exactly the order of
// Technique. The Tr context here must match the "Techniques" mark on the names.
std::string TechniqueName(Technique technique) { return Tr("Techniques", kInfo[static_cast<int>(technique)].name); }

std::string TechniqueWithArticle(Technique technique) {
  // Uses the "Technique with article" context, as the entries mark these texts.
  return Tr("Technique with article", kInfo[static_cast<int>(technique)].withArticle);
}

// Levels are read straight from the table, so moving a technique to another level means changing
// its kInfo entry.
Level LevelOf(Technique technique) { return kInfo[static_cast<int>(technique)].level; }

// The table is scanned in enum order, so the result keeps the order of search. No entry has
// Level::Easy, so Easy gets an empty list.
std::vector<Technique> TechniquesOf(Level level) {
  std::vector<Technique> techniques;
  for (int k = 0; k < kTechniqueCount; ++k) {
    if (kInfo[k].level == level) techniques.push_back(static_cast<Technique>(k));
  }
  return techniques;
}

// Exactly seven techniques answer true: XY-Wing, XYZ-Wing, W-Wing, X-chain, XY-chain, AIC and ALS
// chain. Every other technique falls to the default, including the other ALS techniques, the
// Kraken fish and the forcing chain.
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
