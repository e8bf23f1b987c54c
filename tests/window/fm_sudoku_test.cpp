// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the main window's controls, start-up and commands.

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// Every slot drives the window and ui members inherited from WindowTestCase, using its helpers
// such as Click and MessageCatcher.
class FmSudokuTest : public WindowTestCase {
  Q_OBJECT

 public:
  // These tests are about what the search does, not its pace.
  FmSudokuTest() : WindowTestCase("Full Speed") {}

 private slots:
  void controlsSitWhereTheyBelong_data();
  void controlsSitWhereTheyBelong();
  void barsAroundTheClientArea();
  void cellsAreShadedByBox();
  void fontsAndColours();
  void buttonColourShows();
  void startsWithTheInformationTextAndFocusInCellZero();
  void tabOrderRunsThroughCellsThenButtons();
  void centresOnTheScreen();
  void accessibleNames();
  void validateAndSolveThroughClicks();
  void validateReportsARepeat();
  void solveRejectsAnOutOfRangeGiven_data();
  void solveRejectsAnOutOfRangeGiven();
  void solveKeepsTheLookOfATemporaryNumberButItsSize();

 private:
};

// Each row names a control, gives its geometry in its parent's coordinates and, for push buttons
// only, its caption; the other rows carry an empty caption that is never compared.
void FmSudokuTest::controlsSitWhereTheyBelong_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("pixels");
  QTest::addColumn<QString>("caption");
  QTest::newRow("lbInfo") << "lbInfo" << QRect(8, 0, 545, 73) << QString();
  QTest::newRow("Frame1") << "Frame1" << QRect(64, 72, 465, 393) << QString();
  // Cells are 49 by 41 but step 48 across and 40 down, so neighbours share a one-pixel border;
  // V(40), row 4 column 4 counting from zero, sits at (16 + 192, 16 + 160) = (208, 176).
  QTest::newRow("V(0)") << "V(0)" << QRect(16, 16, 49, 41) << QString();
  QTest::newRow("V(8)") << "V(8)" << QRect(16 + 8 * 48, 16, 49, 41) << QString();
  QTest::newRow("V(40)") << "V(40)" << QRect(16 + 4 * 48, 16 + 4 * 40, 49, 41) << QString();
  QTest::newRow("V(80)") << "V(80)" << QRect(16 + 8 * 48, 16 + 8 * 40, 49, 41) << QString();
  QTest::newRow("cdReset") << "cdReset" << QRect(64, 464, 225, 31) << "RESET";
  QTest::newRow("cdValidate") << "cdValidate" << QRect(288, 464, 241, 31) << "VALIDATE THE GRID";
  QTest::newRow("CdTest") << "CdTest" << QRect(64, 496, 225, 31) << "TEST YOUR SOLUTION";
  QTest::newRow("cdSolve") << "cdSolve" << QRect(288, 496, 241, 31) << "COMPUTER SOLUTION";
  QTest::newRow("cdQuit") << "cdQuit" << QRect(440, 528, 89, 31) << "QUIT";
}

void FmSudokuTest::controlsSitWhereTheyBelong() {
  QFETCH(QString, name);
  QFETCH(QRect, pixels);
  QFETCH(QString, caption);
  auto* control = window->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), pixels);
  QVERIFY(control->isVisible());
  // qobject_cast yields null for the label, the frame and the cells, so only the five buttons have
  // their caption compared.
  if (auto* button = qobject_cast<QPushButton*>(control)) QCOMPARE(button->text(), caption);
  QCOMPARE(window->windowTitle(), QString("SUDOKU"));
  // These two checks do not depend on the row and run in each one; the 594 by 566 size leaves out
  // the menu and status bars.
  QCOMPARE(window->findChild<QWidget*>("ClientArea")->size(), QSize(594, 566));
}

// The menu bar sits above the client area and the status line below it; the
// window is exactly as tall as the three, and says nothing at start-up.
void FmSudokuTest::barsAroundTheClientArea() {
  const QWidget* client = window->findChild<QWidget*>("ClientArea");
  const QMenuBar* menus = window->menuBar();
  const QStatusBar* status = window->statusBar();
  QVERIFY(menus->isVisible() && status->isVisible());
  // With, say, a 22-pixel menu bar and a 20-pixel status bar, the client area starts at y 22, the
  // status bar at 588, and the window is 608 high.
  QCOMPARE(client->geometry(), QRect(0, menus->height(), 594, 566));
  QCOMPARE(status->geometry().top(), menus->height() + 566);
  QCOMPARE(window->size(), QSize(594, menus->height() + 566 + status->height()));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  QCOMPARE(window->minimumSize(), window->maximumSize());
  QStringList titles;
  // Removing '&' drops mnemonic markers, so a caption such as "&Puzzle" compares as "Puzzle".
  for (const QAction* action : menus->actions()) titles << action->text().remove('&');
  QCOMPARE(titles, (QStringList{"Puzzle", "Edit", "Search", "Help"}));
  QVERIFY(ui->statusText->text().isEmpty());
}

void FmSudokuTest::cellsAreShadedByBox() {
  const QColor shaded(255, 255, 192);
  const QColor plain = QPalette().color(QPalette::Base);
  for (int index = 0; index < 81; ++index) {
    // Boxes alternate like a chessboard. Index 40 is row 4, column 4, box (1, 1); the sum is even,
    // so it is shaded. Index 3 is box (0, 1), so it is plain.
    const int boxRow = index / 9 / 3, boxColumn = index % 9 / 3;
    const QColor expected = (boxRow + boxColumn) % 2 == 0 ? shaded : plain;
    QCOMPARE(ui->V[index]->palette().color(QPalette::Base), expected);
    // The disabled colour group is checked too, because validated givens are disabled and must
    // keep their box's shade.
    QCOMPARE(ui->V[index]->palette().color(QPalette::Disabled, QPalette::Base), expected);
  }
  // These are three cells with known answers, so an error shared by the loop's formula and its
  // expectation still shows.
  QCOMPARE(ui->V[0]->palette().color(QPalette::Base), shaded);
  QCOMPARE(ui->V[40]->palette().color(QPalette::Base), shaded);
  QCOMPARE(ui->V[3]->palette().color(QPalette::Base), plain);
}

void FmSudokuTest::fontsAndColours() {
  const QColor background(192, 255, 255);
  QCOMPARE(window->findChild<QWidget*>("ClientArea")->palette().color(QPalette::Window), background);
  QCOMPARE(ui->Frame1->palette().color(QPalette::Window), background);
  QCOMPARE(ui->lbInfo->palette().color(QPalette::Window), background);
  for (const CellBox* cell : ui->V) {
    QCOMPARE(cell->font().pointSize(), 24);
    QVERIFY(cell->font().bold());
    QCOMPARE(cell->alignment(), Qt::AlignCenter);
    QVERIFY(cell->text().isEmpty());
    QVERIFY(cell->isEnabled());
  }
  QCOMPARE(ui->cdReset->font().pointSize(), 12);
  QVERIFY(ui->cdReset->font().bold());
  // pointSizeF is used because 9.75 is not a whole point size.
  QCOMPARE(ui->lbInfo->font().pointSizeF(), 9.75);
  QVERIFY(!ui->lbInfo->font().bold());
  QVERIFY(ui->lbInfo->wordWrap());
}

void FmSudokuTest::buttonColourShows() {
  // COMPUTER SOLUTION is left out because it is disabled at start-up.
  for (QPushButton* button : {ui->cdReset, ui->cdValidate, ui->CdTest, ui->cdQuit}) {
    const QImage image = button->grab().toImage();
    // The pixel six in from the left edge at mid-height is taken as a point of the button face.
    QCOMPARE(QColor(image.pixel(6, image.height() / 2)), QColor(128, 255, 255));
  }
}

void FmSudokuTest::startsWithTheInformationTextAndFocusInCellZero() {
  QCOMPARE(ui->lbInfo->text(),
           QString("Enter the numbers of a new puzzle and validate the grid. If you do not find the "
                   "solution by yourself, validate and let the computer do the rest. It is possible "
                   "to put in temporary numbers by double clicking on the corresponding cell."));
  QVERIFY(ui->lbInfo->isVisible());
  QCOMPARE(QApplication::focusWidget(), ui->V[0]);
  QVERIFY(!ui->cdSolve->isEnabled());
}

void FmSudokuTest::tabOrderRunsThroughCellsThenButtons() {
  for (int index = 1; index < 81; ++index) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->V[index]);
  }
  auto tabTo = [](QWidget* expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
  };
  // COMPUTER SOLUTION is skipped while disabled.
  tabTo(ui->cdReset);
  // After RESET the order goes on to QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION, which is not
  // their on-screen order.
  tabTo(ui->cdQuit);
  tabTo(ui->cdValidate);
  tabTo(ui->CdTest);
  tabTo(ui->V[0]);

  // Validating an empty grid enables COMPUTER SOLUTION, which then takes its place right after the
  // last cell.
  Click(ui->cdValidate);
  ui->V[80]->setFocus();
  tabTo(ui->cdSolve);
  tabTo(ui->cdReset);
}

void FmSudokuTest::centresOnTheScreen() {
  window->CentreOnScreen();
  // The frame geometry includes the title bar; two pixels of Manhattan slack allow for halving odd
  // sizes.
  const QPoint offset = window->frameGeometry().center() - window->screen()->availableGeometry().center();
  QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void FmSudokuTest::accessibleNames() {
  QCOMPARE(ui->V[0]->accessibleName(), QString("Row 1, column 1"));
  // Names count from 1: index 17 is row 17 / 9 + 1 = 2, column 17 % 9 + 1 = 9.
  QCOMPARE(ui->V[17]->accessibleName(), QString("Row 2, column 9"));
  QCOMPARE(ui->V[80]->accessibleName(), QString("Row 9, column 9"));
  QCOMPARE(ui->cdSolve->accessibleName(), QString("COMPUTER SOLUTION"));
}

void FmSudokuTest::validateAndSolveThroughClicks() {
  const Puzzle puzzle = PuzzleNamed("euler96_grid01");
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // MessageCatcher records any message box shown while it lives, so an empty list means validation
  // raised none.
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(ui->cdSolve->isEnabled());
  for (int index = 0; index < 81; ++index) {
    QCOMPARE(ui->V[index]->isEnabled(), puzzle.givens[index] == '.');
  }
  Click(ui->cdSolve);
  QVERIFY(catcher.seen.isEmpty());
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  // Solving disables COMPUTER SOLUTION again, while the cells the search filled stay editable and
  // at full size.
  QVERIFY(!ui->cdSolve->isEnabled());
  QVERIFY(ui->V[0]->isEnabled());  // filled by the search, still editable
  QCOMPARE(ui->V[0]->font().pointSize(), 24);
}

void FmSudokuTest::validateReportsARepeat() {
  // V[0] is r1c1 and V[10] is r2c2, so the two 7s repeat within the first box.
  QTest::keyClicks(ui->V[0], "7");
  QTest::keyClicks(ui->V[10], "7");
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // The grid is still locked: both entries are disabled although validation failed, and COMPUTER
  // SOLUTION stays off.
  QCOMPARE(catcher.seen, QList{Message("Quilvane", "Input Error!", QMessageBox::Critical)});
  QVERIFY(!ui->V[0]->isEnabled());
  QVERIFY(!ui->V[10]->isEnabled());
  QVERIFY(!ui->cdSolve->isEnabled());
}

void FmSudokuTest::solveRejectsAnOutOfRangeGiven_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("title");
  // Both values lie outside 1 to 9; the title column is "ERROR" in each row.
  QTest::newRow("ten") << "10" << "ERROR";
  QTest::newRow("minus one") << "-1" << "ERROR";
}

void FmSudokuTest::solveRejectsAnOutOfRangeGiven() {
  QFETCH(QString, given);
  QFETCH(QString, title);
  {
    MessageCatcher typingWarnings;  // "0" and "-" are warned about as they are typed
    QTest::keyClicks(ui->V[5], given);
  }
  // This is a fresh catcher, so the typing warnings closed with the block above are not counted.
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // Validation accepts the out-of-range entry; only the search refuses it.
  QVERIFY(catcher.seen.isEmpty());
  Click(ui->cdSolve);
  QCOMPARE(catcher.seen, QList{Message(title.toUtf8(), "Check Input", QMessageBox::Critical)});
  // QTRY is needed because the focus reaches RESET only after the message box has gone.
  QTRY_COMPARE(QApplication::focusWidget(), ui->cdReset);
  QCOMPARE(ui->V[0]->text(), QString());
  QVERIFY(!ui->cdSolve->isEnabled());
}

void FmSudokuTest::solveKeepsTheLookOfATemporaryNumberButItsSize() {
  QTest::keyClicks(ui->V[0], "9");
  // A double click turns the typed 9 into a temporary number, shown at 8 points.
  QTest::mouseDClick(ui->V[0], Qt::LeftButton);
  QCOMPARE(ui->V[0]->font().pointSize(), 8);
  Click(ui->cdValidate);
  // A temporary number is not a given, so validation leaves its cell enabled.
  QVERIFY(ui->V[0]->isEnabled());
  Click(ui->cdSolve);
  // The search overwrites the temporary 9 with its own digit at full size and in bold, yet the
  // left, vertically centred alignment of a temporary number remains.
  QCOMPARE(ui->V[0]->text(), QString("1"));
  QCOMPARE(ui->V[0]->font().pointSize(), 24);
  QVERIFY(ui->V[0]->font().bold());
  QCOMPARE(ui->V[0]->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

QTEST_MAIN(FmSudokuTest)
#include "fm_sudoku_test.moc"
