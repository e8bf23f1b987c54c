// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the kept game: written soon after changes and at the end, resumed, damaged ones set aside.

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include "game/game_files.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// The slots that plant a kept file close the window, write the file, then open the window again,
// so that start-up reads what was planted.
class KeptGameTest : public WindowTestCase {
  Q_OBJECT

 public:
  KeptGameTest() : WindowTestCase("Full Speed") {}

 private slots:
  void startsAsUsualWithNothingKept();
  void aChangeIsKeptSoon();
  void restartOffersTheGameAndCtrlRResumesIt();
  void closingDuringASearchKeepsThePlayersGame();
  void emptyingTheGridKeepsNothing();
  void damagedGameIsSetAside_data();
  void damagedGameIsSetAside();
  void pausedClockKeepsItsTime();
  void savePuzzleAsKeepsTheTime();

 private:
  QString keptText() const;
  void playSomeMoves();
  void writeKept(const QByteArray& bytes);
  QAction* puzzleItem(const QString& caption) const;
};

// This is the classic board's opening text; seeing it unchanged shows that start-up neither
// resumed nor disturbed anything.
const QString kIntroduction =
    "Enter the numbers of a new puzzle and validate the grid. If you do not find the solution by yourself, validate "
    "and let the computer do the rest. It is possible to put in temporary numbers by double clicking on the "
    "corresponding cell.";

// Gives an empty string while the file is missing or unreadable, so the contains() checks polled
// by QTRY simply fail until the game is written.
QString KeptGameTest::keptText() const {
  QFile file(KeptGamePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The data folder may not exist before the first game, so it is made first; a failing QVERIFY here
// returns only from this helper.
void KeptGameTest::writeKept(const QByteArray& bytes) {
  QVERIFY(QDir().mkpath(DataFolder()));
  QFile file(KeptGamePath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QAction* KeptGameTest::puzzleItem(const QString& caption) const {
  return MenuItem(MenuItem(window->menuBar(), "Puzzle")->menu(), caption);
}

// Validated, an entry in r1c3 and a temporary 6 in r1c4.
void KeptGameTest::playSomeMoves() {
  TypePuzzle(*ui, QString::fromStdString(PuzzleNamed("wikipedia_example").givens));
  Click(ui->cdValidate);
  QTest::keyClicks(ui->V[2], "4");
  QTest::keyClicks(ui->V[3], "6");
  QTest::mouseDClick(ui->V[3], Qt::LeftButton);
}

void KeptGameTest::startsAsUsualWithNothingKept() {
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QCOMPARE(ui->lbInfo->text(), kIntroduction);
  QCOMPARE(ui->statusText->text(), QString());
  QVERIFY(!puzzleItem("Resume Last Game")->isEnabled());
  QVERIFY(!QFile::exists(KeptGamePath()));
}

void KeptGameTest::aChangeIsKeptSoon() {
  QTest::keyClicks(ui->V[2], "4");
  // QTRY is used because the game is written soon after a change rather than at once.
  QTRY_VERIFY(keptText().contains("# entry r1c3 4\n"));
  QTest::keyClicks(ui->V[80], "9");
  QTRY_VERIFY(keptText().contains("# entry r9c9 9\n"));
  // The first entry is still there after the second change has been written.
  QVERIFY(keptText().contains("# entry r1c3 4\n"));
}

// The classic board starts as ever; the game waits in the Puzzle menu.
void KeptGameTest::restartOffersTheGameAndCtrlRResumesIt() {
  playSomeMoves();
  // These are recorded before restarting, to be matched once the game is resumed.
  const QStringList played = ShownLooks(*ui);
  RestartWindow();
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QCOMPARE(ui->lbInfo->text(), kIntroduction);
  QVERIFY(ui->lbInfo->isVisible());
  // The game is only offered: the status line names the command and the menu item is enabled,
  // while the grid stays empty.
  QVERIFY2(ui->statusText->text().contains("Resume Last Game (Ctrl+R)"), qPrintable(ui->statusText->text()));
  QVERIFY(puzzleItem("Resume Last Game")->isEnabled());

  ui->V[0]->setFocus();
  QTest::keyClick(ui->V[0], Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(ShownLooks(*ui), played);
  QVERIFY(!puzzleItem("Resume Last Game")->isEnabled());
  // Resuming is a step like any other.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  // A single undo takes the whole resumed game back to the empty grid.
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
}

// The search's tries are not the player's: the kept game holds the givens.
void KeptGameTest::closingDuringASearchKeepsThePlayersGame() {
  const Puzzle puzzle = PuzzleNamed("platinum_blonde");
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  Click(ui->cdValidate);
  // The close comes 50 ms into the search, which runs inside the Click below; the kept file must
  // still start with the givens and hold no entries from the search's tries.
  QTimer::singleShot(50, window.get(), [&] { window->close(); });
  Click(ui->cdSolve);
  QCOMPARE(keptText().section('\n', 0, 0), QString::fromStdString(puzzle.givens));
  QVERIFY(!keptText().contains("# entry"));
  OpenWindow();
  QTest::keyClick(ui->V[0], Qt::Key_R, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.givens));
}

void KeptGameTest::emptyingTheGridKeepsNothing() {
  QTest::keyClicks(ui->V[2], "4");
  QTRY_VERIFY(QFile::exists(KeptGamePath()));
  // RESET empties the grid, and an empty grid leaves no kept file behind.
  Click(ui->cdReset);
  QTRY_VERIFY(!QFile::exists(KeptGamePath()));
}

void KeptGameTest::damagedGameIsSetAside_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("why");
  const QByteArray line = QByteArray::fromStdString(PuzzleNamed("wikipedia_example").givens);
  // Each row damages the file in a different way; why is a phrase the status line must contain.
  QTest::newRow("cut short") << line + "\n# Quilvane saved game, format 2\n# time 12\n# entry r1c3 4\n"
                             << "before its closing";
  // The length 12 makes QByteArray keep the bytes after the leading NUL instead of stopping at it.
  QTest::newRow("binary") << QByteArray("\x00\x01\x02 quilvane", 12) << "not a text file";
  QTest::newRow("no saved game") << line + "\n" << "holds no saved game";
  QTest::newRow("bad time") << line + "\n# Quilvane saved game, format 2\n# time soon\n# end\n" << "whole number";
}

// Said once in the status line, renamed beside itself and never deleted;
// the board starts as usual and the next change is kept afresh.
void KeptGameTest::damagedGameIsSetAside() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, why);
  // The window is closed before the file is planted, so that the next start-up reads it.
  CloseWindow();
  writeKept(bytes);
  OpenWindow();
  const QString said = ui->statusText->text();
  QVERIFY2(said.startsWith("The last game could not be read (") && said.contains(why) && said.contains("set aside as"),
           qPrintable(said));
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QCOMPARE(ui->lbInfo->text(), kIntroduction);
  QVERIFY(!puzzleItem("Resume Last Game")->isEnabled());
  QVERIFY(!QFile::exists(KeptGamePath()));
  // The damaged file is renamed beside the kept path with a damaged- suffix; exactly one such copy
  // exists, and the status line names it.
  const QStringList aside = QDir(DataFolder()).entryList({"last-game.txt.damaged-*"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QVERIFY(said.contains(aside.constFirst()));
  QFile kept(QDir(DataFolder()).filePath(aside.constFirst()));
  QVERIFY(kept.open(QIODevice::ReadOnly));
  // The renamed file holds exactly the planted bytes.
  QCOMPARE(kept.readAll(), bytes);

  // With the damaged file out of the way, the next change starts a new kept game.
  QTest::keyClicks(ui->V[2], "4");
  QTRY_VERIFY(keptText().contains("# entry r1c3 4\n"));
}

// A resumed game's clock carries on from the saved time and stands still
// while paused: what it counts is at most the time not paused.
void KeptGameTest::pausedClockKeepsItsTime() {
  CloseWindow();
  writeKept(QByteArray::fromStdString(PuzzleNamed("wikipedia_example").givens) +
            "\n# Quilvane saved game, format 2\n# time 754\n# level hard\n# entry r1c3 4\n# end\n");
  // The scope guard removes the board setting when the test ends, pass or fail, so later tests
  // start on the classic board.
  QSettings().setValue("view/board", "player");
  const auto classicAgain = qScopeGuard([] { QSettings().remove("view/board"); });
  QElapsedTimer wall;
  wall.start();
  OpenWindow();
  auto* board = window->findChild<PlayerBoard*>("playerBoard");
  QVERIFY(board && board->isVisible());
  QCOMPARE(ui->V[2]->text(), QString("4"));  // resumed at once on the player's board
  QTest::keyClick(board, Qt::Key_P);
  QElapsedTimer paused;
  paused.start();
  QTest::qWait(2500);
  const qint64 pausedMs = paused.elapsed();
  QTest::keyClick(board, Qt::Key_P);
  ClickCell(board, 3);
  QTest::keyClick(board, Qt::Key_6);
  QTRY_VERIFY(keptText().contains("# entry r1c4 6\n"));
  const QRegularExpression keptTime("# time (\\d+)\n# level hard\n");
  // The bound is the unpaused wall time in whole seconds, plus one for rounding. With 3.2 s
  // elapsed and 2.5 s paused, (3200 - 2500) / 1000 + 1 = 1, whereas a clock that ran during the
  // pause would show at least 2.
  const int counted = keptTime.match(keptText()).captured(1).toInt() - 754;
  QVERIFY2(counted >= 0 && counted <= (wall.elapsed() - pausedMs) / 1000 + 1, qPrintable(keptText()));
}

// Saved games carry the clock and the level as the kept game does.
void KeptGameTest::savePuzzleAsKeepsTheTime() {
  CloseWindow();
  writeKept(QByteArray::fromStdString(PuzzleNamed("wikipedia_example").givens) +
            "\n# Quilvane saved game, format 2\n# time 754\n# level hard\n# end\n");
  OpenWindow();
  // Ctrl+R from a cell resumes the planted game, with the clock at 754 and the level hard.
  QTest::keyClick(ui->V[2], Qt::Key_R, Qt::ControlModifier);
  QTemporaryDir folder;
  const QString path = folder.filePath("saved.txt");
  // DialogDriver answers the file dialog that Ctrl+S opens by typing the temporary path.
  DialogDriver driver([&](QDialog* dialog) { EnterFileName(dialog, path); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The saved file carries the same time and level lines as the planted kept game.
  QVERIFY(saved.readAll().contains("# Quilvane saved game, format 2\n# time 754\n# level hard\n"));
}

QTEST_MAIN(KeptGameTest)
#include "kept_game_test.moc"
