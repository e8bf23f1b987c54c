// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The hints past the basic ones speak the player's language through and
// through: in every shipped language, each technique's sentence and its
// step-by-step details keep no English word, over positions where the
// techniques from the W-Wing to forcing chains find a step.

#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "hints/technique.h"
#include "hints/technique_hint.h"
#include "hints/technique_list.h"
#include "technique_positions.h"
#include "toolkit/translations.h"

namespace quilvane::testing {
namespace {

// Positions from the hint tables, each with its values alone; between them
// every technique of Required() finds a step in one of them at least.
constexpr const char* kPositions[] = {
    "47.52...3895..3.2432....7.5517....4.289645371634.1..587.2..1...1.8....32943286517",  // W-Wing
    "345671298..725.....2..8.57....7.5....7.81..2....4.2....36.2..1.....4.9.......7.82",  // colouring
    ".6.394.2..7.58269..92176...281.65.39.36.2981595.81326..2.948176619257....4.631952",  // rectangle
    "..3..2.619..3.1...1.265..8.........2..5..3.98...4..1....7.....5.2..6....4.19.....",  // X-chain
    "........5.7..8..3.9...25....1...9..669..7..5.....1.897.8.2.7.13.61.3....3.....4..",  // AIC
    "9..7..3...5..2..17..7.....93..6..7...6..57.3.572..8..61..4..6..74..6..8...6..3..4",  // ALS-XZ
    "81925637457284316934691728515.3..9.62.......86.84....1465739812781524693923...457",  // BUG+1
    "861.2.5.95471..6.2239..54.17.58.6324682.4.7.54.35728.6954238167178...2.3326...9.8",  // Sue de Coq
    "..2.913.51...23.8.9..7....1....3..52..6.....8.9.1..6.37.8.695.4....1..3..4..57...",  // ALS-XY-Wing
    ".3.....4...2..4..1.7..5..9.2.3..7....4..6....69.1..8..32....1..85.9...6.....8...3",  // ALS chain
    ".......4...2..4..1.7..5..9...3..7....4..6....69.1..8..32....1..85.9...6.....8...3",  // Kraken fish
    "4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5",  // finned fish
};

std::set<Technique> Required() {
  return {Technique::WWing,         Technique::SimpleColouring, Technique::UniqueRectangle, Technique::XChain,
          Technique::XYChain,       Technique::Aic,             Technique::AlsXz,           Technique::BugPlusOne,
          Technique::SueDeCoq,      Technique::AlsXyWing,       Technique::AlsChain,        Technique::KrakenFish,
          Technique::FinnedSwordfish, Technique::ForcingChain};
}

// Words of the hints' English that none of the six languages writes; the
// techniques' own names (X-Wing, Sue de Coq, Forcing Chain) are not among them.
const QRegularExpression& EnglishWord() {
  static const QRegularExpression word(
      "\\b(cannot|can|only|either|holds?|sees?|seeing|rows?|columns?|box|cells?|digits?|the|which|would|were|"
      "every|each|colour|fins?|steps?|else|swap|and|or|if|then|not|with|one|both|must|neither|nor|whichever|"
      "wherever|suppose|leaves|candidates?)\\b",
      QRegularExpression::CaseInsensitiveOption);
  return word;
}

struct Said {
  Technique technique;
  QStringList lines;  // the step's sentence, then its details
};

// What the first step of each technique says on every position, in the
// language installed.
QList<Said> StepsSaid() {
  QList<Said> said;
  for (const char* position : kPositions) {
    const CandidateGrid grid = testing_grids::CandidatesFromText(position, {});
    for (const EliminationStep& step : FindStepOfEachTechnique(grid, {.unique = true})) {
      QStringList lines{QString::fromStdString(StepText(step))};
      for (const std::string& line : step.details) lines << QString::fromStdString(line);
      said << Said{step.technique, lines};
    }
  }
  return said;
}

class HintTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { RemoveTranslations(); }
  void englishIsSeenAsEnglish();
  void advancedHintsInTheLanguage_data();
  void advancedHintsInTheLanguage();
};

// The word list finds the English of every step, so its silence below means something.
void HintTranslationTest::englishIsSeenAsEnglish() {
  std::set<Technique> seen;
  for (const Said& step : StepsSaid()) {
    seen.insert(step.technique);
    for (const QString& line : step.lines) QVERIFY2(line.contains(EnglishWord()), qPrintable(line));
  }
  for (const Technique technique : Required()) QVERIFY2(seen.contains(technique), TechniqueName(technique).c_str());
}

void HintTranslationTest::advancedHintsInTheLanguage_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void HintTranslationTest::advancedHintsInTheLanguage() {
  QFETCH(QString, language);
  QCOMPARE(InstallTranslations(QLocale(language)), language);
  std::set<Technique> seen;
  for (const Said& step : StepsSaid()) {
    seen.insert(step.technique);
    for (const QString& line : step.lines) {
      const QRegularExpressionMatch english = EnglishWord().match(line);
      QVERIFY2(!english.hasMatch(), qPrintable(english.captured() + " in: " + line));
      QVERIFY2(!line.contains('%'), qPrintable(line));  // every marker filled
    }
  }
  for (const Technique technique : Required()) QVERIFY2(seen.contains(technique), TechniqueName(technique).c_str());
}

}  // namespace
}  // namespace quilvane::testing

QTEST_MAIN(quilvane::testing::HintTranslationTest)
#include "hint_translation_test.moc"
