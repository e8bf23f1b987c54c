// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// What the status line says after each command, and what a change of grid clears.

#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

const QString kWikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);
const QString kFirstHint =
    "Row 5, column 5 can only be 5: every other number is in its row, column or box (naked single)";

}  // namespace

class StatusLineTest : public WindowTestCase {
  Q_OBJECT

 public:
  StatusLineTest() : WindowTestCase("Full Speed") {}

 private slots:
  void copiedGoesWhenACommandChangesTheGrid();
  void hintGoesWhenANewSearchStarts();
  void hintGoesWhenANewPuzzleArrives();
  void resetKeepsOnlyThatASearchStopped();
  void aLongHintLeavesTheWindowAsItIs();

 private:
  void typeAndValidate() {
    TypePuzzle(*ui, kWikipedia);
    Click(ui->cdValidate);
  }
  void askForAHint() { QTest::keyClick(ui->V[2], Qt::Key_H, Qt::ControlModifier); }
  QString progressSoonAfterSolving();
};

// A repeat makes VALIDATE say nothing in the status line, so only the change
// of grid can have cleared the old message.
void StatusLineTest::copiedGoesWhenACommandChangesTheGrid() {
  QTest::keyClicks(ui->V[0], "5");
  QTest::keyClicks(ui->V[1], "5");
  QVERIFY(ClickMenus(*window, {"Puzzle", "Copy Puzzle"}));
  QCOMPARE(ui->statusText->text(), QString("Copied the puzzle."));
  MessageCatcher catcher;
  Click(ui->cdValidate);
  QCOMPARE(catcher.seen.size(), 1);
  QCOMPARE(catcher.seen[0].text, QString("Input Error!"));
  QCOMPARE(ui->statusText->text(), QString());
}

// A hint holds against a search's progress, but not against a new search,
// nor past a new puzzle.
void StatusLineTest::hintGoesWhenANewSearchStarts() {
  typeAndValidate();
  askForAHint();
  QCOMPARE(ui->statusText->text(), kFirstHint);
  QVERIFY2(progressSoonAfterSolving().startsWith("Searching: "), qPrintable(ui->statusText->text()));
}

void StatusLineTest::hintGoesWhenANewPuzzleArrives() {
  typeAndValidate();
  askForAHint();
  QCOMPARE(ui->statusText->text(), kFirstHint);
  QTest::keyClick(ui->V[2], Qt::Key_1, Qt::ControlModifier);
  QTRY_VERIFY2(ui->statusText->text().startsWith("New Easy puzzle with "), qPrintable(ui->statusText->text()));
  QVERIFY2(progressSoonAfterSolving().startsWith("Searching: "), qPrintable(ui->statusText->text()));
}

// What the status line says a second into a slow search, which RESET
// then stops.
QString StatusLineTest::progressSoonAfterSolving() {
  ChooseSpeed(*window, "Watch Every Try");
  QString said;
  QTimer::singleShot(1000, window.get(), [&] {
    said = ui->statusText->text();
    Click(ui->cdReset);
  });
  Click(ui->cdSolve);
  return said;
}

void StatusLineTest::resetKeepsOnlyThatASearchStopped() {
  typeAndValidate();
  QTRY_COMPARE(ui->statusText->text(), QString("This puzzle has exactly one solution. Easy: singles are enough"));
  Click(ui->cdReset);
  QCOMPARE(ui->statusText->text(), QString());
  typeAndValidate();
  ChooseSpeed(*window, "Watch Every Try");
  QTimer::singleShot(200, window.get(), [this] { Click(ui->cdReset); });
  Click(ui->cdSolve);
  QCOMPARE(ui->statusText->text(), QString("Search stopped"));
}

// Whatever a hint says, the window keeps its size, and what the three lines
// cannot hold is whole in the tooltip.
void StatusLineTest::aLongHintLeavesTheWindowAsItIs() {
  const QSize before = window->size();
  TypePuzzle(*ui, QString::fromStdString(LoadPuzzleSet("top95.txt").front()));
  Click(ui->cdValidate);
  askForAHint();
  const QString hint = ui->statusText->text();
  QVERIFY2(hint.contains("hidden single"), qPrintable(hint));
  QCOMPARE(window->size(), before);
  QCOMPARE(ui->statusText->toolTip(), hint);
  const QFontMetrics metrics(ui->statusText->font());
  QVERIFY(ui->statusText->height() >= 3 * metrics.lineSpacing());
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
