// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of hints in the status line, their rings, and the Help menu.

#include <QMenuBar>
#include <QtTest>

#include "board/board_colours.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

const std::string kWikipedia = PuzzleNamed("wikipedia_example").givens;
const QString kFirstHint =
    "Row 5, column 5 can only be 5: every other number is in its row, column or box (naked single)";
const QColor kRing(0xD0, 0x40, 0x00);
const QColor kLosing(0x10, 0x50, 0xC0);
// A position met walking top1465: an X-Wing on 1 in rows 4 and 7, columns 3
// and 5, is the first step any technique finds; later ones need a chain.
const std::string kXWing = "51.4..8.9....9..1...2..16456..3..4...5..741.6..4.....832.6.87.4.6.....8...8..2.61";

}  // namespace

class HintHelpTest : public WindowTestCase {
  Q_OBJECT

 private slots:

  void hintSaysWhatToDoAndRingsTheCell();
  void ringsGoAtTheNextKeyWhichStillDoesItsWork();
  void ringsGoAtTheNextClick();
  void hintPointsOutAWrongEntry();
  void xWingRingsItsPatternApartFromTheLosingCells();
  void thePlayersBoardDrawsTheSameHintOnItsMarks();
  void hintWithoutAUniqueSolutionSaysSo();
  void hintDuringASearchJudgesTheGridAsShown();
  void helpMenuShowsItsTexts_data();
  void helpMenuShowsItsTexts();

 private:
  void typeAndValidate(const std::string& puzzle81);
  void askForAHint(QWidget* where) { QTest::keyClick(where, Qt::Key_H, Qt::ControlModifier); }
  bool ringed(int cell, const QColor& colour = kRing) const;
};

void HintHelpTest::typeAndValidate(const std::string& puzzle81) {
  TypePuzzle(*ui, QString::fromStdString(puzzle81));
  Click(ui->cdValidate);
}

// Read from the screen: the ring's colour on the cell's edge, inside its box.
bool HintHelpTest::ringed(int cell, const QColor& colour) const {
  const QImage frame = ui->Frame1->grab().toImage();
  const QRect box = ui->V[cell]->geometry();
  return QColor(frame.pixel(box.center().x(), box.top() + 3)) == colour &&
         QColor(frame.pixel(box.left() + 3, box.center().y())) == colour;
}

void HintHelpTest::hintSaysWhatToDoAndRingsTheCell() {
  typeAndValidate(kWikipedia);
  const QString before = ShownGrid(*ui);
  MessageCatcher catcher;
  askForAHint(ui->V[2]);
  QCOMPARE(ui->statusText->text(), kFirstHint);
  QVERIFY(ringed(40));
  QVERIFY(!ringed(41) && !ringed(2));
  QCOMPARE(ShownGrid(*ui), before);  // a hint never changes a cell
  QVERIFY(catcher.seen.isEmpty());   // and Ctrl+H in a cell is no typed character
}

void HintHelpTest::ringsGoAtTheNextKeyWhichStillDoesItsWork() {
  typeAndValidate(kWikipedia);
  askForAHint(ui->V[40]);
  QVERIFY(ringed(40));
  QTest::keyClicks(ui->V[40], "5");
  QVERIFY(!ringed(40));
  QCOMPARE(ui->V[40]->text(), QString("5"));
}

void HintHelpTest::ringsGoAtTheNextClick() {
  typeAndValidate(kWikipedia);
  askForAHint(ui->V[2]);
  QVERIFY(ringed(40));
  QTest::mouseClick(ui->V[10], Qt::LeftButton);
  QVERIFY(!ringed(40));
}

void HintHelpTest::hintPointsOutAWrongEntry() {
  typeAndValidate(kWikipedia);
  QTest::keyClicks(ui->V[2], "1");  // the solution has 4 there
  askForAHint(ui->V[2]);
  QCOMPARE(ui->statusText->text(), QString("Row 1, column 3 holds 1, but the solution has 4 there"));
  QVERIFY(ringed(2));
}

// Without marks the hint names the X-Wing and asks for them; with every
// mark filled in it is the X-Wing: the four corners in one colour, the
// cells that lose 1 in another.
void HintHelpTest::xWingRingsItsPatternApartFromTheLosingCells() {
  typeAndValidate(kXWing);
  QTRY_VERIFY(ui->statusText->text().endsWith("Expert: needs an XY-chain"));
  askForAHint(ui->V[2]);
  QCOMPARE(ui->statusText->text(), QString("No single is left: the next step needs an X-Wing; fill in the marks "
                                           "(Edit > Fill In All Marks) to see it"));
  QVERIFY(ClickMenus(*window, {"Edit", "Fill In All Marks"}));
  askForAHint(ui->V[2]);
  QCOMPARE(ui->statusText->text(), QString("X-Wing: in rows 4 and 7, the digit 1 can only go in columns 3 and 5, so "
                                           "row 6, column 5; row 8, columns 3 and 5 cannot be 1"));
  for (const int corner : {29, 31, 56, 58}) QVERIFY2(ringed(corner), qPrintable(QString::number(corner)));
  for (const int losing : {49, 65, 67}) {
    QVERIFY2(ringed(losing, kLosing) && !ringed(losing), qPrintable(QString::number(losing)));
  }
  QVERIFY(!ringed(30) && !ringed(30, kLosing));
}

// The same hint on the player's board, all marks filled in: the same cells
// ringed in the desktop's colours, and the 1 struck out of the marks of the
// cells that lose it. A key on the board puts it away.
void HintHelpTest::thePlayersBoardDrawsTheSameHintOnItsMarks() {
  typeAndValidate(kXWing);
  PlayerBoard* board = ShowPlayersBoard(*window);
  QVERIFY(board);
  QVERIFY(ClickMenus(*window, {"Edit", "Fill In All Marks"}));
  QVERIFY(WindowActiveAgain(*window, board));
  askForAHint(board);
  QVERIFY2(ui->statusText->text().startsWith("X-Wing"), qPrintable(ui->statusText->text()));
  const BoardColours colours(board->palette());
  const QImage shown = board->grab().toImage();
  const auto ringed = [&](int cell, const QColor& colour) {
    const QRect box = board->CellRect(cell);
    return QColor(shown.pixel(box.center().x(), box.top() + 2)) == colour &&
           QColor(shown.pixel(box.left() + 2, box.center().y())) == colour;
  };
  const auto struck = [&](int cell) {  // a stroke across the place of the mark 1
    const QRect box = board->CellRect(cell);
    const QPoint centre(box.left() + box.width() / 6, box.top() + box.height() / 6);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const QColor seen(shown.pixel(centre + QPoint(dx, dy)));
        if (std::abs(seen.red() - colours.hintLosing.red()) + std::abs(seen.green() - colours.hintLosing.green()) +
                std::abs(seen.blue() - colours.hintLosing.blue()) < 60) {
          return true;
        }
      }
    }
    return false;
  };
  for (const int corner : {29, 31, 56, 58}) QVERIFY2(ringed(corner, colours.hintRing), qPrintable(QString::number(corner)));
  for (const int losing : {49, 65, 67}) {
    QVERIFY2(ringed(losing, colours.hintLosing) && struck(losing), qPrintable(QString::number(losing)));
  }
  QVERIFY(!ringed(30, colours.hintRing) && !ringed(30, colours.hintLosing) && !struck(29));
  QTest::keyClick(board, Qt::Key_Right);
  const QImage after = board->grab().toImage();
  const QRect corner = board->CellRect(29);
  QVERIFY(QColor(after.pixel(corner.center().x(), corner.top() + 2)) != colours.hintRing);
}

void HintHelpTest::hintWithoutAUniqueSolutionSaysSo() {
  typeAndValidate(PuzzleNamed("multi_murty_two_solutions").givens);
  askForAHint(ui->V[0]);
  QCOMPARE(ui->statusText->text(), QString("This puzzle has more than one solution, so no hint can be sure"));
}

// In the middle of a search the hint judges the search's tries as entries,
// and the search's progress leaves the hint on screen.
void HintHelpTest::hintDuringASearchJudgesTheGridAsShown() {
  ChooseSpeed(*window, "Watch Every Try");
  typeAndValidate(kWikipedia);
  QString shownAtHint, hintText, statusLater;
  QTimer::singleShot(300, window.get(), [&] {
    shownAtHint = ShownGrid(*ui);
    askForAHint(ui->cdQuit);
    hintText = ui->statusText->text();
    QVERIFY(ShownGrid(*ui) == shownAtHint);
  });
  QTimer::singleShot(900, window.get(), [&] {
    statusLater = ui->statusText->text();
    Click(ui->cdReset);
  });
  Click(ui->cdSolve);
  QVERIFY2(hintText.contains(", but the solution has ") || hintText.contains("("), qPrintable(hintText));
  QCOMPARE(statusLater, hintText);
}

void HintHelpTest::helpMenuShowsItsTexts_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("says");
  QTest::newRow("how to play") << "How to Play" << "VALIDATE THE GRID</b> locks every cell";
  QTest::newRow("keyboard") << "Keyboard" << "<b>Ctrl+H</b>: a hint";
  QTest::newRow("about") << "About Quilvane" << "GPL-3.0-or-later";
  QTest::newRow("levels") << "Levels and Techniques" << "<b>Hard</b>: what the levels below need, and ";
  QTest::newRow("levels name techniques") << "Levels and Techniques" << "X-Wing";
}

void HintHelpTest::helpMenuShowsItsTexts() {
  QFETCH(QString, item);
  QFETCH(QString, says);
  MessageCatcher catcher;
  QVERIFY(ClickMenus(*window, {"Help", item}));
  QTRY_COMPARE(catcher.seen.size(), 1);
  QCOMPARE(catcher.seen[0].title, item);
  QVERIFY2(catcher.seen[0].text.contains(says), qPrintable(catcher.seen[0].text));
  if (item == "About Quilvane") QVERIFY(catcher.seen[0].text.contains("Quilvane " QUILVANE_VERSION));
}

QTEST_MAIN(HintHelpTest)
#include "hint_help_test.moc"
