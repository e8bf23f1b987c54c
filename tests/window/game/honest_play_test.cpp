// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of honest play on the player's board, by the keys and clicks a
// player uses: help outlasts a restart and ends the game without a best time,
// a stopped search gives the marks back, a paused grid takes nothing, undo
// says what holds of the puzzle it brings back, and mistakes only on request.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// Row 1 holds 1 to 8, so its last cell can only be 9, which column 9 already holds.
const QString kNoSolution = QStringLiteral("12345678.") + QStringLiteral("........9") + QString(63, '.');

int FirstFree(const DigitGrid& givens) {
  return static_cast<int>(std::find(givens.begin(), givens.end(), 0) - givens.begin());
}

}  // namespace

class HonestPlayTest : public WindowTestCase {
  Q_OBJECT

 public:
  HonestPlayTest() : WindowTestCase("Full Speed") {}

 private slots:
  void init();

  void helpOutlastsARestartAndTheGameStillEnds();
  void aStoppedSearchGivesBackTheMarks();
  void aPausedGridTakesNothingButAClickGoesOn();
  void undoSaysWhatHoldsOfThePuzzleItBringsBack();
  void mistakesOnlyWhenAskedAndThatIsHelp();
  void theFinishCardShowsOnceAndOffersTheSameLevel();

 private:
  QString description(int index) const { return AccessibleCell(board, index)->text(QAccessible::Description); }
  QString value(int index) const { return AccessibleCell(board, index)->text(QAccessible::Value); }
  QWidget* finishCard() const { return window->findChild<QWidget*>("finishCard"); }
  void typeWrongDigit(const DigitGrid& givens, int index);
  void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(board, static_cast<Qt::Key>(key), modifiers);
  }

  PlayerBoard* board = nullptr;
};

void HonestPlayTest::init() {
  QSettings().clear();
  ForgetKeptFiles();
  OpenWindow();
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
}

void HonestPlayTest::typeWrongDigit(const DigitGrid& givens, int index) {
  ClickCell(board, index);
  press(Qt::Key_0 + OneSolution(givens)[index] % 9 + 1);
}

// A hint that tells a digit is help; the kept game remembers it, and the
// game still ends when solved, with no best time.
void HonestPlayTest::helpOutlastsARestartAndTheGameStillEnds() {
  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  const int free = FirstFree(givens);
  typeWrongDigit(givens, free);
  QVERIFY(WindowActiveAgain(*window, board));
  press(Qt::Key_H, Qt::ControlModifier);
  QVERIFY2(ui->statusText->text().contains("but the solution has"), qPrintable(ui->statusText->text()));

  RestartWindow();
  board = window->findChild<PlayerBoard*>("playerBoard");
  QVERIFY(board && board->isVisible());
  QTRY_COMPARE(value(free), QString::number(OneSolution(givens)[free] % 9 + 1));  // the game came back
  QVERIFY(WindowActiveAgain(*window, board));
  TypeSolutionOnBoard(board, givens);

  QVERIFY2(ui->statusText->text().contains(QRegularExpression("^Solved in \\d+:\\d\\d, with help: no best time\\.$")),
           qPrintable(ui->statusText->text()));
  QTRY_VERIFY(finishCard()->isVisible());
  QVERIFY(finishCard()->findChild<QLabel*>("finishLines")->text().contains("Solved with help: no best time"));
  const QString stopped = window->findChild<QLabel*>("clock")->text();
  QTest::qWait(1100);
  QCOMPARE(window->findChild<QLabel*>("clock")->text(), stopped);
}

// Stopping the computer's search gives back every cell it changed, the
// marks too, and undo and redo go on from there.
void HonestPlayTest::aStoppedSearchGivesBackTheMarks() {
  ChooseSpeed(*window, "Watch Every Try");
  QVERIFY(WindowActiveAgain(*window, board));
  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  const int first = FirstFree(givens);
  const int second = static_cast<int>(std::find(givens.begin() + first + 1, givens.end(), 0) - givens.begin());
  ClickCell(board, first);
  press(Qt::Key_2, Qt::ShiftModifier);
  press(Qt::Key_7, Qt::ShiftModifier);
  ClickCell(board, second);
  press(Qt::Key_4, Qt::ShiftModifier);
  QCOMPARE(description(first), QString("marks 2 7"));
  QCOMPARE(description(second), QString("marks 4"));

  // The search runs inside the click; VALIDATE THE GRID comes while it is under way.
  bool tried = false;
  QTimer::singleShot(300, window.get(), [&] {
    tried = !value(first).isEmpty() || !value(second).isEmpty();
    Click(ui->cdValidate);
  });
  Click(ui->cdSolve);
  QVERIFY(tried);
  QCOMPARE(description(first), QString("marks 2 7"));
  QCOMPARE(description(second), QString("marks 4"));
  QVERIFY(value(first).isEmpty() && value(second).isEmpty());

  // The stopped search and VALIDATE left no step: the last is the marking.
  window->activateWindow();  // as the desktop does once the search's busy look is gone
  ClickCell(board, second);
  QVERIFY(WindowActiveAgain(*window, board));
  QCOMPARE(MenuItem(MenuItem(window->menuBar(), "Edit")->menu(), "Undo Marking")->isEnabled(), true);
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(description(second), QString());
  QCOMPARE(description(first), QString("marks 2 7"));
  press(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(description(second), QString("marks 4"));
  QCOMPARE(description(first), QString("marks 2 7"));
}

void HonestPlayTest::aPausedGridTakesNothingButAClickGoesOn() {
  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  const int free = FirstFree(givens);
  ClickCell(board, free);
  press(Qt::Key_0 + OneSolution(givens)[free]);
  const QString typed = value(free);
  QVERIFY(!typed.isEmpty());
  const QString said = ui->statusText->text();

  press(Qt::Key_P);
  QCOMPARE(description(free), QString("paused"));
  press(Qt::Key_Z, Qt::ControlModifier);
  press(Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(ui->statusText->text(), said);
  QVERIFY(!MenuItem(MenuItem(window->menuBar(), "Search")->menu(), "Hint")->isEnabled());

  ClickCell(board, free);  // a click on the paused board goes on
  QVERIFY(description(free) != QString("paused"));
  QCOMPARE(value(free), typed);
}

// Undo that brings back another puzzle says what holds of that one, not of
// the puzzle it took away; nor does "Solved in" outlast the solving.
void HonestPlayTest::undoSaysWhatHoldsOfThePuzzleItBringsBack() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleNamed("wikipedia_example").givens));
  press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY2(ui->statusText->text().contains("exactly one solution"), qPrintable(ui->statusText->text()));
  QGuiApplication::clipboard()->setText(kNoSolution);
  QVERIFY(WindowActiveAgain(*window, board));
  press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY2(ui->statusText->text().contains("no solution"), qPrintable(ui->statusText->text()));

  QVERIFY(WindowActiveAgain(*window, board));
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(value(0), QString("5"));
  QTRY_VERIFY2(ui->statusText->text().contains("exactly one solution"), qPrintable(ui->statusText->text()));

  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  TypeSolutionOnBoard(board, givens);
  QVERIFY2(ui->statusText->text().startsWith("Solved in "), qPrintable(ui->statusText->text()));
  QVERIFY(WindowActiveAgain(*window, board));
  press(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY2(!ui->statusText->text().startsWith("Solved in "), qPrintable(ui->statusText->text()));
  QVERIFY(!finishCard()->isVisible());
}

// Mistakes stay unmarked until asked for; Check counts without naming, and
// both say they are help.
void HonestPlayTest::mistakesOnlyWhenAskedAndThatIsHelp() {
  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  const int free = FirstFree(givens);
  typeWrongDigit(givens, free);
  ClickCell(board, free + 1 < kCellCount ? free + 1 : 0);  // the selection's ring away from the cell
  const QRect cell = board->CellRect(free);
  const QImage unmarked = board->grab(cell).toImage();

  QVERIFY(ClickMenus(*window, {"Edit", "Check"}));
  QCOMPARE(ui->statusText->text(),
           QString("1 of your numbers is wrong. Checking counts as help: no best time for this game."));
  QVERIFY(ClickMenus(*window, {"View", "Show Mistakes"}));
  QTRY_VERIFY(board->grab(cell).toImage() != unmarked);
  QVERIFY(ClickMenus(*window, {"View", "Show Mistakes"}));
  QTRY_COMPARE(board->grab(cell).toImage(), unmarked);
}

// The card comes once, when the grid is solved, and its New Puzzle starts
// one at the same level; undo and redo across it never bring the card back.
void HonestPlayTest::theFinishCardShowsOnceAndOffersTheSameLevel() {
  const DigitGrid givens = NewEasyPuzzle(*ui, board);
  TypeSolutionOnBoard(board, givens);
  QTRY_VERIFY(finishCard()->isVisible());
  const QString lines = finishCard()->findChild<QLabel*>("finishLines")->text();
  QVERIFY2(lines.contains("Easy"), qPrintable(lines));
  const QString solved = ShownGrid(*ui);

  Click(finishCard()->findChild<QPushButton*>("finishNewPuzzle"));
  QTRY_VERIFY2(ui->statusText->text().startsWith("New Easy puzzle"), qPrintable(ui->statusText->text()));
  QVERIFY(!finishCard()->isVisible());
  const QString next = ShownGrid(*ui);
  QVERIFY(next.count('.') > 30);

  QVERIFY(WindowActiveAgain(*window, board));
  press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), solved);
  QVERIFY(!finishCard()->isVisible());
  press(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), next);
  QVERIFY(!finishCard()->isVisible());
}

QTEST_MAIN(HonestPlayTest)
#include "honest_play_test.moc"
