// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of new puzzles at each level, during a search, and slow ones.

#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>

#include "hints/rating.h"
#include "puzzles.h"
#include "puzzles/new_puzzle_maker.h"
#include "generating/puzzle_generator.h"
#include "status/status_line.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class NewPuzzleTest : public WindowTestCase {
  Q_OBJECT

 public:
  NewPuzzleTest() : WindowTestCase() {}

 private slots:
  void shortcutInACellMakesAPuzzleAtItsLevel_data();
  void shortcutInACellMakesAPuzzleAtItsLevel();
  void aRunningSearchStopsFirst();
  void slowPuzzleIsAnnouncedAndCanBeCancelled();
  void practiseATechniqueFromTheMenu_data();
  void practiseATechniqueFromTheMenu();

 private:
  DigitGrid ShownGivens() const;

};

DigitGrid NewPuzzleTest::ShownGivens() const {
  DigitGrid givens{};
  for (int index = 0; index < 81; ++index) {
    if (!ui->V[index]->isEnabled()) givens[index] = static_cast<std::uint8_t>(ui->V[index]->text().toInt());
  }
  return givens;
}

void NewPuzzleTest::shortcutInACellMakesAPuzzleAtItsLevel_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("name");
  QTest::newRow("Ctrl+1") << Qt::Key_1 << int(Level::Easy) << "Easy";
  QTest::newRow("Ctrl+2") << Qt::Key_2 << int(Level::Medium) << "Medium";
  QTest::newRow("Ctrl+3") << Qt::Key_3 << int(Level::Hard) << "Hard";
  QTest::newRow("Ctrl+4") << Qt::Key_4 << int(Level::Expert) << "Expert";
}

// As if typed and validated: givens locked, every other cell empty and free,
// COMPUTER SOLUTION available, the information text as it was; and the
// shortcut never reached the cell as a typed character.
void NewPuzzleTest::shortcutInACellMakesAPuzzleAtItsLevel() {
  QFETCH(Qt::Key, key);
  QFETCH(int, level);
  QFETCH(QString, name);
  MessageCatcher catcher;
  QTest::keyClicks(ui->V[0], "7");
  QTest::keyClick(ui->V[0], key, Qt::ControlModifier);
  QTRY_VERIFY(ui->statusText->text().contains("solution. "));
  int givens = 0;
  for (const CellBox* cell : ui->V) {
    QCOMPARE(cell->isEnabled(), cell->text().isEmpty());
    givens += !cell->isEnabled();
  }
  // The rating, worked out here on the givens shown, follows the count.
  const std::optional<PuzzleRating> rating = RateByHints(ShownGivens());
  QVERIFY(rating.has_value());
  QCOMPARE(ui->statusText->text(), QStringLiteral("New %1 puzzle with %2 givens. This puzzle has exactly one solution. %3")
                                       .arg(name)
                                       .arg(givens)
                                       .arg(QString::fromStdString(RatingText(*rating))));
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(ui->cdSolve->isEnabled());
  QVERIFY(ui->lbInfo->isVisible());
  QCOMPARE(RatePuzzle(ShownGivens()), std::optional<Level>(static_cast<Level>(level)));
}

void NewPuzzleTest::aRunningSearchStopsFirst() {
  ChooseSpeed(*window, "Full Speed");
  TypePuzzle(*ui, QString::fromStdString(PuzzleNamed("platinum_blonde").givens));
  Click(ui->cdValidate);
  QTimer::singleShot(50, window.get(), [&] { QTest::keyClick(ui->V[80], Qt::Key_1, Qt::ControlModifier); });
  Click(ui->cdSolve);  // returns once the search has stopped
  QTRY_VERIFY(ui->statusText->text().startsWith("New Easy puzzle"));
  for (const CellBox* cell : ui->V) QCOMPARE(cell->isEnabled(), cell->text().isEmpty());
  QVERIFY(ui->cdSolve->isEnabled());
}

// A generator that takes as long as it is let: the status line says that a
// puzzle is being made and offers a Cancel button, which ends it.
void NewPuzzleTest::slowPuzzleIsAnnouncedAndCanBeCancelled() {
  QStatusBar bar;
  StatusLine status(&bar, nullptr);
  std::atomic<bool> cancelSeen = false;
  NewPuzzleMaker maker(&bar, status, nullptr, [&](Level, const std::atomic<bool>& cancel) {
    while (!cancel.load()) QThread::msleep(1);
    cancelSeen = true;
    return std::optional<DigitGrid>(DigitGrid{});
  });
  bool made = false;
  connect(&maker, &NewPuzzleMaker::made, [&] { made = true; });
  bar.show();
  auto* cancel = bar.findChild<QPushButton*>("cancelNewPuzzle");
  QVERIFY(cancel && !cancel->isVisible());
  maker.Make(Level::Expert);
  QTRY_COMPARE(status.text(), QString("Making a new Expert puzzle\u2026"));
  QVERIFY(cancel->isVisible());
  Click(cancel);
  QCOMPARE(status.text(), QString("No new puzzle: cancelled"));
  QVERIFY(!cancel->isVisible());
  QTRY_VERIFY(cancelSeen);
  QTest::qWait(50);
  QVERIFY(!made);
}

void NewPuzzleTest::practiseATechniqueFromTheMenu_data() {
  QTest::addColumn<int>("technique");
  QTest::newRow("X-Wing") << int(Technique::XWing);
  QTest::newRow("XY-Wing") << int(Technique::XYWing);
}

// Chosen from Puzzle > Practise a Technique: the puzzle's hardest step, as
// the hints rate it, is that technique, and the status line says so.
void NewPuzzleTest::practiseATechniqueFromTheMenu() {
  QFETCH(int, technique);
  const auto chosen = static_cast<Technique>(technique);
  const QString name = QString::fromStdString(TechniqueName(chosen));
  QVERIFY(ClickMenus(*window, {"Puzzle", "Practise a Technique", name}));
  QTRY_VERIFY_WITH_TIMEOUT(ui->statusText->text().contains("solution. "), 60000);
  QVERIFY2(ui->statusText->text().startsWith(QStringLiteral("New puzzle to practise %1, with ").arg(name)),
           qPrintable(ui->statusText->text()));
  const std::optional<PuzzleRating> rating = RateByHints(ShownGivens());
  QVERIFY(rating && rating->hardest);
  QCOMPARE(int(*rating->hardest), technique);
  QVERIFY2(ui->statusText->text().endsWith(QString::fromStdString(RatingText(*rating))),
           qPrintable(ui->statusText->text()));
}

QTEST_MAIN(NewPuzzleTest)
#include "new_puzzle_test.moc"
