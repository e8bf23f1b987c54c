// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the game on the player's board: its clock, P to pause, and the kept game resumed at once.

#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class PlayerGameTest : public WindowTestCase {
  Q_OBJECT

 public:
  PlayerGameTest() : WindowTestCase("Full Speed") {}

 private slots:
  void init();

  void clockShowsTheTimeOnlyOnThePlayersBoard();
  void pPausesHidingTheGridAndTakingNoKey();
  void pauseFromTheMenuAndANewPuzzleGoesOn();
  void theKeptGameComesBackAtOnce();
  void switchingToAnEmptyPlayersBoardResumes();

 private:
  QLabel* clock() const { return window->findChild<QLabel*>("clock"); }
  QAction* pauseItem() const;
  void newEasyPuzzle();
  void playSomeMoves();

  PlayerBoard* board = nullptr;
};

const QRegularExpression kShownTime("^Time \\d+:\\d\\d$");

void PlayerGameTest::init() {
  QSettings().clear();  // each test starts on the classic board, with nothing kept
  ForgetKeptFiles();
  OpenWindow();
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
}

QAction* PlayerGameTest::pauseItem() const {
  return MenuItem(MenuItem(window->menuBar(), "Edit")->menu(), "Pause (P)");
}

void PlayerGameTest::newEasyPuzzle() {
  QTest::keyClick(board, Qt::Key_1, Qt::ControlModifier);
  QVERIFY(QTest::qWaitFor([&] { return ShownGrid(*ui) != QString(81, '.'); }, 30000));
}

// The Wikipedia example typed on the board and validated, then two entries.
void PlayerGameTest::playSomeMoves() {
  const std::string givens = PuzzleNamed("wikipedia_example").givens;
  for (int index = 0; index < kCellCount; ++index) {
    if (givens[index] == '.') continue;
    ClickCell(board, index);
    QTest::keyClick(board, static_cast<Qt::Key>(givens[index]));
  }
  Click(ui->cdValidate);
  ClickCell(board, 2);
  QTest::keyClick(board, Qt::Key_4);
  ClickCell(board, 80);
  QTest::keyClick(board, Qt::Key_9);
}

void PlayerGameTest::clockShowsTheTimeOnlyOnThePlayersBoard() {
  QVERIFY(clock());
  newEasyPuzzle();
  QVERIFY(clock()->isVisible());
  QVERIFY2(kShownTime.match(clock()->text()).hasMatch(), qPrintable(clock()->text()));
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  QVERIFY(!clock()->isVisible());
}

// While paused the board draws none of the grid, its keys do nothing but P,
// the menu's commands wait, and a click on the board goes on.
void PlayerGameTest::pPausesHidingTheGridAndTakingNoKey() {
  newEasyPuzzle();
  const QString grid = ShownGrid(*ui);
  ClickCell(board, static_cast<int>(grid.indexOf('.')));
  const QImage playing = board->grab().toImage();
  QTest::keyClick(board, Qt::Key_P);
  QVERIFY(pauseItem()->isChecked());
  QCOMPARE(clock()->text(), QString("Paused"));
  const QImage paused = board->grab().toImage();
  QVERIFY(paused != playing);
  QCOMPARE(AccessibleGrid(board), QString(81, '.'));  // nor does a screen reader tell the numbers

  QTest::keyClick(board, Qt::Key_5);
  QTest::keyClick(board, Qt::Key_Delete);
  QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), grid);
  QAction* fillIn = MenuItem(MenuItem(window->menuBar(), "Edit")->menu(), "Fill In All Marks");
  QVERIFY(!fillIn->isEnabled());
  fillIn->trigger();
  QCOMPARE(board->grab().toImage(), paused);

  QTest::keyClick(board, Qt::Key_P);
  QVERIFY(!pauseItem()->isChecked());
  QVERIFY2(kShownTime.match(clock()->text()).hasMatch(), qPrintable(clock()->text()));
  QVERIFY(board->grab().toImage() != paused);
  QVERIFY(AccessibleGrid(board) != QString(81, '.'));

  QTest::keyClick(board, Qt::Key_P);
  ClickCell(board, 40);
  QVERIFY(!pauseItem()->isChecked());
  QVERIFY(fillIn->isEnabled());
}

void PlayerGameTest::pauseFromTheMenuAndANewPuzzleGoesOn() {
  newEasyPuzzle();
  QVERIFY(ClickMenus(*window, {"Edit", "Pause (P)"}));
  QCOMPARE(clock()->text(), QString("Paused"));
  const QString before = ShownGrid(*ui);
  QVERIFY(WindowActiveAgain(*window, board));
  QTest::keyClick(board, Qt::Key_1, Qt::ControlModifier);
  QVERIFY(QTest::qWaitFor([&] { return ShownGrid(*ui) != before; }, 30000));
  QVERIFY(!pauseItem()->isChecked());
  QVERIFY2(kShownTime.match(clock()->text()).hasMatch(), qPrintable(clock()->text()));
}

// The program started again on the player's board carries on at once,
// with no menu to open.
void PlayerGameTest::theKeptGameComesBackAtOnce() {
  playSomeMoves();
  const QStringList played = ShownLooks(*ui);
  RestartWindow();
  QCOMPARE(ShownLooks(*ui).join('\n'), played.join('\n'));
  QVERIFY2(ui->statusText->text().startsWith("Resumed your last game."), qPrintable(ui->statusText->text()));
  QVERIFY(!MenuItem(MenuItem(window->menuBar(), "Puzzle")->menu(), "Resume Last Game")->isEnabled());
}

// Started on the classic board, which only offers the game; choosing the
// player's board with nothing entered yet brings it back.
void PlayerGameTest::switchingToAnEmptyPlayersBoardResumes() {
  playSomeMoves();
  const QStringList played = ShownLooks(*ui);
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  RestartWindow();
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QVERIFY(ui->statusText->text().startsWith("Your last game is kept"));
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  QCOMPARE(ShownLooks(*ui), played);
}

QTEST_MAIN(PlayerGameTest)
#include "player_game_test.moc"
