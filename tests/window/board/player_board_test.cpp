// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the player's board: switching boards, forgiving typing, marks and what screen readers get.

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

const QString kWikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);

// Clicks the item `caption` of the popup menu that opens next (the mark picker).
void ClickInNextPopup(const QString& caption, QString* seen) {
  // Queued with a zero timer so that it runs once the event loop turns after the caller's right
  // click, while the popup is open. The caller must therefore call this before the click, as
  // rightClickPicksAMark does.
  QTimer::singleShot(0, [caption, seen] {
    // QTRY_VERIFY retries until a menu is the active popup. Inside this lambda a failure only
    // returns from the lambda, so the test notices it through `seen` staying empty.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    *seen = menu->objectName();
    QAction* item = MenuItem(menu, caption);
    // A missing or disabled item closes the menu instead of clicking, so the caller is not left
    // with an open popup. The mark then stays unset and the caller's checks report it.
    if (!item || !item->isEnabled()) {
      menu->close();  // nothing to pick: dismissed
      return;
    }
    // The click lands at the centre of the item's rectangle, so the menu's own click handling
    // triggers the action as it would for a user.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
}

}  // namespace

// Every test runs on a window opened by init, with the player's board shown. `window` and `ui`
// come from WindowTestCase.
class PlayerBoardTest : public WindowTestCase {
  Q_OBJECT

 public:
  PlayerBoardTest() : WindowTestCase("Full Speed") {}

 private slots:
  // Qt Test calls this before each test function and before each data row, so no state carries
  // over between rows.
  void init();

  void switchingKeepsGridStatusAndButtons();
  void aSearchGoesOnAcrossTheSwitchAndTypingStopsIt();
  // In each row the keys are pressed in order on cell 40. `shown` is what both boards must then
  // show there.
  void keysForgive_data();
  void keysForgive();
  void noKeyOpensAMessageBox();
  void givensCanBeSelectedButNeverChanged();
  void arrowsHomeAndEndMoveTheSelection_data();
  void arrowsHomeAndEndMoveTheSelection();
  void shiftDigitTogglesAMark_data();
  void shiftDigitTogglesAMark();
  void markingModeMakesDigitsMarks();
  void rightClickPicksAMark();
  void placingADigitClearsItFromPeersMarks_data();
  void placingADigitClearsItFromPeersMarks();
  void fillInAllMarksWritesEveryCandidate();
  void accessibleCells();
  void cellsReadTheirNumberAsText();
  void hiddenBoardIsInvisibleAndCellsOutliveSwitchesUndoAndNewPuzzles();
  void windowGrowsAndRemembersItsSize();
  void aSmallWindowKeepsTheBoardReadable();

 private:
  // The click comes first because key presses act on the board's selected cell.
  void typeOnBoard(int index, int key, Qt::KeyboardModifiers modifiers = {});
  // The Description carries the marks, such as "marks 2 8", or "paused".
  QString description(int index) { return AccessibleCell(board, index)->text(QAccessible::Description); }
  // The Value carries the placed number, and is empty when the cell holds none or only marks.
  QString value(int index) { return AccessibleCell(board, index)->text(QAccessible::Value); }

  // This is reassigned after every switch back to the player's board, since ShowPlayersBoard
  // returns the board to work on. It stays null until init runs.
  PlayerBoard* board = nullptr;
};

void PlayerBoardTest::init() {
  QSettings().clear();  // each test starts on the classic board with every option on
  OpenWindow();
  // QVERIFY in init stops the test early if the player's board cannot be shown.
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
}

void PlayerBoardTest::typeOnBoard(int index, int key, Qt::KeyboardModifiers modifiers) {
  ClickCell(board, index);
  QTest::keyClick(board, static_cast<Qt::Key>(key), modifiers);
}

// Both boards draw the one grid: givens, entries and temporary numbers,
// the status line and the buttons' state survive the trip there and back.
void PlayerBoardTest::switchingKeepsGridStatusAndButtons() {
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  QVERIFY(ui->V[0]->isVisible());
  // The puzzle is typed on the classic board, and Validate then locks its numbers as givens.
  TypePuzzle(*ui, kWikipedia);
  Click(ui->cdValidate);
  QTest::keyClicks(ui->V[2], "4");
  const QString classic = ShownGrid(*ui);  // a temporary number is no number on either board
  // Two digits go into one classic cell. After the double click below turns them small, the
  // player's board reads them as marks 2 and 8 rather than a number.
  QTest::keyClicks(ui->V[3], "28");
  QTest::mouseDClick(ui->V[3], Qt::LeftButton);  // "28" becomes temporary
  // The status line fills in after Validate returns, so the test waits for text before keeping it
  // for the comparison after the switch.
  QTRY_VERIFY(!ui->statusText->text().isEmpty());
  const QString status = ui->statusText->text();

  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  QVERIFY(!ui->V[0]->isVisible());
  // The grid matches the one captured before "28" was typed: cell 3's temporary number reads as no
  // number, and its digits appear only as marks.
  QCOMPARE(AccessibleGrid(board), classic);
  QCOMPARE(description(3), QString("marks 2 8"));
  // Validation's lock carries over, so cell 0 is read-only on the player's board.
  QVERIFY(AccessibleCell(board, 0)->state().readOnly);
  QCOMPARE(ui->statusText->text(), status);
  QVERIFY(ui->cdSolve->isEnabled() && ui->cdSolve->isVisible());
  QVERIFY(window->findChild<QLabel*>("playerInfo")->isVisible());

  // A digit typed on the player's board must reach the classic board's cell 5.
  typeOnBoard(5, Qt::Key_9);
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  QCOMPARE(ui->V[5]->text(), QString("9"));
  QCOMPARE(ui->V[3]->text(), QString("28"));
  // The temporary number keeps its 8-point font after the round trip.
  QCOMPARE(ui->V[3]->font().pointSize(), 8);
  // The classic board's fixed layout comes back exactly: the client area is 594 by 566, and the
  // buttons and the information frame sit in their old places.
  QCOMPARE(window->findChild<QWidget*>("ClientArea")->size(), QSize(594, 566));
  QCOMPARE(ui->cdReset->geometry(), QRect(64, 464, 225, 31));
  QCOMPARE(ui->lbInfo->geometry(), QRect(8, 0, 545, 73));  // the frame's top edge stays where it was
  // Showing the classic board stores "classic" under view/board.
  QCOMPARE(QSettings().value("view/board").toString(), QString("classic"));

  // RESET takes the introduction away on both boards for the rest of the run.
  board = ShowPlayersBoard(*window);
  // RESET is clicked while the player's board is shown, and its effect is then checked on both
  // boards.
  Click(ui->cdReset);
  QVERIFY(!window->findChild<QLabel*>("playerInfo")->isVisible());
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  QVERIFY(!ui->lbInfo->isVisible());
}

void PlayerBoardTest::aSearchGoesOnAcrossTheSwitchAndTypingStopsIt() {
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  const std::string givens = PuzzleNamed("anti_brute_force").givens;  // a search of many seconds
  TypePuzzle(*ui, QString::fromStdString(givens));
  Click(ui->cdValidate);
  // This is the index of the first empty cell in the givens, the cell typed into while the search
  // runs.
  const int free = static_cast<int>(givens.find('.'));
  bool switched = false, typed = false;
  QString duringSearch;
  // The switch at 50 ms and the typing at 250 ms must both run while Click(ui->cdSolve) is still
  // inside the search. The two flags prove that both timers fired before the click returned.
  QTimer::singleShot(50, window.get(), [&] { switched = (board = ShowPlayersBoard(*window)) != nullptr; });
  QTimer::singleShot(250, window.get(), [&] {
    duringSearch = AccessibleGrid(board);
    typeOnBoard(free, Qt::Key_1);
    typed = true;
  });
  Click(ui->cdSolve);
  QVERIFY(switched && typed);
  // At 250 ms the search's tries must already show, so fewer cells are empty than in the givens.
  QVERIFY2(duringSearch.count('.') < QString::fromStdString(givens).count('.'), qPrintable(duringSearch));  // tries showed
  QString expected = QString::fromStdString(givens);
  expected[free] = '1';
  QCOMPARE(AccessibleGrid(board), expected);  // tries taken back, the typed number kept
  // Typing during the search stops it, and the status line says so.
  QCOMPARE(ui->statusText->text(), QString("Search stopped"));
}

void PlayerBoardTest::keysForgive_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a digit replaces the number") << QList<int>{Qt::Key_6, Qt::Key_8} << "8";
  QTest::newRow("Backspace clears") << QList<int>{Qt::Key_6, Qt::Key_Backspace} << "";
  QTest::newRow("Delete clears") << QList<int>{Qt::Key_6, Qt::Key_Delete} << "";
  QTest::newRow("0 clears") << QList<int>{Qt::Key_6, Qt::Key_0} << "";
  QTest::newRow("Space clears") << QList<int>{Qt::Key_6, Qt::Key_Space} << "";
  // N turns marking mode on for the 3 and off again, so the next key acts on a cell holding only a
  // mark while digits mean numbers again.
  QTest::newRow("Backspace clears marks too") << QList<int>{Qt::Key_N, Qt::Key_3, Qt::Key_N, Qt::Key_Backspace}
                                               << "";
  QTest::newRow("a digit replaces marks") << QList<int>{Qt::Key_N, Qt::Key_3, Qt::Key_N, Qt::Key_7} << "7";
}

void PlayerBoardTest::keysForgive() {
  QFETCH(QList<int>, keys);
  QFETCH(QString, shown);
  MessageCatcher catcher;
  // Cell 40 is the centre cell, empty in the fresh grid that init leaves.
  ClickCell(board, 40);
  for (int key : keys) QTest::keyClick(board, static_cast<Qt::Key>(key));
  QCOMPARE(value(40), shown);
  // No mark may be left behind, even in the rows that placed one.
  QCOMPARE(description(40), QString());
  QCOMPARE(ui->V[40]->text(), shown);  // the classic board's cell holds the same
  // The catcher collects every message box shown while it lives. No key may open one.
  QVERIFY(catcher.seen.isEmpty());
}

void PlayerBoardTest::noKeyOpensAMessageBox() {
  MessageCatcher catcher;
  typeOnBoard(10, Qt::Key_5);
  // Letters, Enter, Escape, minus and period leave cell 10 holding its 5.
  for (int key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Minus, Qt::Key_Period}) {
    QTest::keyClick(board, static_cast<Qt::Key>(key));
  }
  QTest::keyClick(board, Qt::Key_A, Qt::ControlModifier);
  // The short wait lets any queued reaction to Ctrl+A run before the cell is checked.
  QTest::qWait(20);
  QCOMPARE(value(10), QString("5"));
  QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);  // Edit > Undo, never a message
  QTest::qWait(20);
  QVERIFY(catcher.seen.isEmpty());
  // The undo leaves the selection on cell 10.
  QCOMPARE(board->selected(), 10);
}

void PlayerBoardTest::givensCanBeSelectedButNeverChanged() {
  // A 5 in cell 0 followed by Validate makes that cell a given.
  typeOnBoard(0, Qt::Key_5);
  Click(ui->cdValidate);
  QVERIFY(AccessibleCell(board, 0)->state().readOnly);
  MessageCatcher catcher;
  ClickCell(board, 0);
  QCOMPARE(board->selected(), 0);
  // Digits, the clearing keys and Shift+3 (a mark) must each leave the given untouched and raise
  // no message.
  for (int key : {Qt::Key_3, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_0}) {
    QTest::keyClick(board, static_cast<Qt::Key>(key));
  }
  QTest::keyClick(board, Qt::Key_3, Qt::ShiftModifier);
  QCOMPARE(value(0), QString("5"));
  QCOMPARE(description(0), QString());
  QCOMPARE(ui->V[0]->text(), QString("5"));
  QVERIFY(catcher.seen.isEmpty());
}

// Cells are numbered row by row, nine to a row. From 40 (row 4, column 4, counting from 0), Up
// reaches 31, Down reaches 49, Home reaches the row's first cell 36 and End its last cell 44.
// Moves at an edge do not wrap.
void PlayerBoardTest::arrowsHomeAndEndMoveTheSelection_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("to");
  QTest::newRow("right") << 40 << int(Qt::Key_Right) << 41;
  QTest::newRow("left") << 40 << int(Qt::Key_Left) << 39;
  QTest::newRow("up") << 40 << int(Qt::Key_Up) << 31;
  QTest::newRow("down") << 40 << int(Qt::Key_Down) << 49;
  QTest::newRow("home") << 40 << int(Qt::Key_Home) << 36;
  QTest::newRow("end") << 40 << int(Qt::Key_End) << 44;
  QTest::newRow("left edge stays") << 36 << int(Qt::Key_Left) << 36;
  QTest::newRow("bottom edge stays") << 80 << int(Qt::Key_Down) << 80;
  // A given can be reached with the arrows as well as by a click.
  QTest::newRow("onto a given") << 1 << int(Qt::Key_Left) << 0;
}

void PlayerBoardTest::arrowsHomeAndEndMoveTheSelection() {
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, to);
  typeOnBoard(0, Qt::Key_7);
  // Only the "onto a given" row relies on this given, but it is set up for every row.
  Click(ui->cdValidate);  // cell 0 is a given
  ClickCell(board, from);
  QTest::keyClick(board, static_cast<Qt::Key>(key));
  QCOMPARE(board->selected(), to);
  // The accessible cell of the new selection must report the focus.
  QVERIFY(AccessibleCell(board, to)->state().focused);
}

void PlayerBoardTest::shiftDigitTogglesAMark_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("digit");
  // What Shift+digit sends depends on the layout: the digit itself (French,
  // keypad) or a sign (US).
  QTest::newRow("Shift+5 as 5") << int(Qt::Key_5) << 5;
  // Each row pairs the key code that Shift+digit may send with the digit it must mark.
  QTest::newRow("Shift+5 as %") << int(Qt::Key_Percent) << 5;
  QTest::newRow("Shift+1 as !") << int(Qt::Key_Exclam) << 1;
  QTest::newRow("Shift+9 as (") << int(Qt::Key_ParenLeft) << 9;
}

void PlayerBoardTest::shiftDigitTogglesAMark() {
  QFETCH(int, key);
  QFETCH(int, digit);
  // Shift+2 marks 2 first, so each row checks a second mark beside an existing one.
  typeOnBoard(20, Qt::Key_2, Qt::ShiftModifier);
  QTest::keyClick(board, static_cast<Qt::Key>(key), Qt::ShiftModifier);
  // Marks are listed in ascending order. Digit 1 gives "marks 1 2" and digit 5 gives "marks 2 5".
  const QString both = digit < 2 ? QStringLiteral("marks %1 2").arg(digit) : QStringLiteral("marks 2 %1").arg(digit);
  QCOMPARE(description(20), both);
  QCOMPARE(value(20), QString());
  // The same key pressed again removes its mark, leaving only the 2.
  QTest::keyClick(board, static_cast<Qt::Key>(key), Qt::ShiftModifier);
  QCOMPARE(description(20), QString("marks 2"));
}

void PlayerBoardTest::markingModeMakesDigitsMarks() {
  QAction* mode = MenuItem(MenuItem(window->menuBar(), "View")->menu(), "Marking Mode (N)");
  QVERIFY(mode && !mode->isChecked());
  // N toggles marking mode, and the View menu's check mark follows it.
  typeOnBoard(12, Qt::Key_N);
  QVERIFY(mode->isChecked());
  QTest::keyClick(board, Qt::Key_8);
  QTest::keyClick(board, Qt::Key_2);
  QCOMPARE(description(12), QString("marks 2 8"));
  QCOMPARE(ui->V[12]->text(), QString("28"));  // the classic board's temporary number
  // The temporary number on the classic board uses the 8-point font.
  QCOMPARE(ui->V[12]->font().pointSize(), 8);
  QTest::keyClick(board, Qt::Key_N);
  QVERIFY(!mode->isChecked());
  QTest::keyClick(board, Qt::Key_4);
  QCOMPARE(value(12), QString("4"));
  // The menu item toggles the same mode that N does, turning it back on.
  QVERIFY(ClickMenus(*window, {"View", "Marking Mode (N)"}));
  QVERIFY(board->markingMode());
}

void PlayerBoardTest::rightClickPicksAMark() {
  QString seen;
  // This must be queued before the right click that opens the picker.
  ClickInNextPopup("7", &seen);
  // The right click both selects cell 30 and opens the picker, whose "7" item marks it.
  ClickCell(board, 30, Qt::RightButton);
  QCOMPARE(seen, QString("markPicker"));
  QCOMPARE(board->selected(), 30);
  QCOMPARE(description(30), QString("marks 7"));
  // A given offers no picker: the click selects it, and the next key works at once.
  typeOnBoard(31, Qt::Key_1);
  Click(ui->cdValidate);
  ClickCell(board, 31, Qt::RightButton);
  // No popup may be open after a right click on a given.
  QVERIFY(!QApplication::activePopupWidget());
  QCOMPARE(board->selected(), 31);
  QTest::keyClick(board, Qt::Key_Right);
  QCOMPARE(board->selected(), 32);
  QCOMPARE(description(31), QString());
  QCOMPARE(value(31), QString("1"));
}

void PlayerBoardTest::placingADigitClearsItFromPeersMarks_data() {
  QTest::addColumn<bool>("automatic");
  QTest::newRow("on, as at first") << true;
  QTest::newRow("switched off") << false;
}

void PlayerBoardTest::placingADigitClearsItFromPeersMarks() {
  QFETCH(bool, automatic);
  // The option starts on, so one click on the menu item turns it off. Its state is stored as
  // view/removeMarks.
  if (!automatic) QVERIFY(ClickMenus(*window, {"View", "Remove Marks Automatically"}));
  // Cells 1, 9 and 10 share cell 0's row, column and box respectively, while cell 40 shares none
  // of them. Each of the four cells gets marks 3 and 6.
  for (int index : {1, 9, 10, 40}) {
    typeOnBoard(index, Qt::Key_3, Qt::ShiftModifier);
    QTest::keyClick(board, Qt::Key_6, Qt::ShiftModifier);
  }
  typeOnBoard(0, Qt::Key_3);
  // Only with the option on is 3 removed from the peers' marks, leaving "marks 6".
  for (int index : {1, 9, 10}) QCOMPARE(description(index), automatic ? QString("marks 6") : QString("marks 3 6"));
  QCOMPARE(description(40), QString("marks 3 6"));  // not in row, column or box of cell 0
  QCOMPARE(QSettings().value("view/removeMarks", true).toBool(), automatic);
}

void PlayerBoardTest::fillInAllMarksWritesEveryCandidate() {
  // Row 0 gets 1 to 8 in cells 0 to 7, since Qt's digit key codes are consecutive. This leaves 9
  // as the only candidate of cell 8, and the 9 in cell 17, in the same column and box, takes that
  // candidate away too.
  for (int index = 0; index < 8; ++index) typeOnBoard(index, Qt::Key_1 + index);
  typeOnBoard(17, Qt::Key_9);
  QVERIFY(ClickMenus(*window, {"Edit", "Fill In All Marks"}));
  QCOMPARE(description(8), QString());  // no candidate left
  QCOMPARE(value(8), QString());
  // Cell 9 (row 1, column 0) sees 1, 2 and 3 in its box and the 9 in its row through cell 17,
  // which leaves 4 to 8.
  QCOMPARE(description(9), QString("marks 4 5 6 7 8"));
  // Cell 80 shares column 8 with the 9 in cell 17, and nothing else in its row or box is filled,
  // which leaves 1 to 8.
  QCOMPARE(description(80), QString("marks 1 2 3 4 5 6 7 8"));
  // The classic cell shows the same marks run together as a temporary number.
  QCOMPARE(ui->V[9]->text(), QString("45678"));
  QCOMPARE(value(0), QString("1"));
}

void PlayerBoardTest::accessibleCells() {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(board);
  QVERIFY(grid);
  // The grid has one accessible child per cell.
  QCOMPARE(grid->childCount(), 81);
  typeOnBoard(0, Qt::Key_4);
  Click(ui->cdValidate);
  typeOnBoard(17, Qt::Key_6);
  typeOnBoard(80, Qt::Key_2, Qt::ShiftModifier);
  QTest::keyClick(board, Qt::Key_8, Qt::ShiftModifier);
  QAccessibleInterface* given = grid->child(0);
  QAccessibleInterface* entry = grid->child(17);
  QAccessibleInterface* marked = grid->child(80);
  // Names count rows and columns from 1, so index 17 is row 2, column 9.
  QCOMPARE(given->text(QAccessible::Name), QString("Row 1, column 1"));
  QCOMPARE(entry->text(QAccessible::Name), QString("Row 2, column 9"));
  QCOMPARE(marked->text(QAccessible::Name), QString("Row 9, column 9"));
  QCOMPARE(given->text(QAccessible::Value), QString("4"));
  QCOMPARE(entry->text(QAccessible::Value), QString("6"));
  QCOMPARE(marked->text(QAccessible::Value), QString());
  QCOMPARE(marked->text(QAccessible::Description), QString("marks 2 8"));
  QVERIFY(given->state().readOnly);
  QVERIFY(!entry->state().readOnly);
  QVERIFY(marked->state().focused);
  QVERIFY(!entry->state().focused);
  // The grid's focus child is the cell holding the selection, which is the last one typed on.
  QCOMPARE(grid->focusChild(), marked);
  QCOMPARE(grid->indexOfChild(entry), 17);
  QCOMPARE(entry->parent(), grid);
  // The rectangle is in screen coordinates, and childAt takes screen coordinates too, so the
  // centre maps back to the same cell.
  QCOMPARE(grid->childAt(entry->rect().center().x(), entry->rect().center().y()), entry);
  ui->cdQuit->setFocus();
  QVERIFY(!marked->state().focused);  // the board has lost the focus
}

// What a screen reader speaks for a cell is its text: the number, nothing
// when it holds none or only marks, nothing of a paused board.
void PlayerBoardTest::cellsReadTheirNumberAsText() {
  typeOnBoard(0, Qt::Key_4);
  Click(ui->cdValidate);
  typeOnBoard(17, Qt::Key_6);
  typeOnBoard(80, Qt::Key_2, Qt::ShiftModifier);
  // The lambda reads the whole text through the text interface and appends its length. "4/1" means
  // the text "4" of one character, and a cell offering no text interface gives "no text".
  const auto spoken = [this](int index) {
    QAccessibleTextInterface* text = AccessibleCell(board, index)->textInterface();
    return text ? QStringLiteral("%1/%2").arg(text->text(0, text->characterCount())).arg(text->characterCount())
                : QStringLiteral("no text");
  };
  QCOMPARE(spoken(0), QString("4/1"));
  QCOMPARE(spoken(17), QString("6/1"));
  // A cell holding only marks reads as empty text, just like an empty cell.
  QCOMPARE(spoken(80), QString("/0"));
  QCOMPARE(spoken(40), QString("/0"));
  QVERIFY(!AccessibleCell(board, 17)->editableTextInterface());  // typed on the board, never through the reader
  // P pauses the board. While it is paused every cell reads as empty text, and its description
  // becomes "paused".
  QTest::keyClick(board, Qt::Key_P);
  QVERIFY(board->paused());
  QCOMPARE(spoken(0), QString("/0"));
  QCOMPARE(description(80), QString("paused"));
  // P again resumes the board, and the numbers are read once more.
  QTest::keyClick(board, Qt::Key_P);
  QCOMPARE(spoken(17), QString("6/1"));
}

// The board not shown is invisible to screen readers, as the classic
// board's cells are; the same cell objects serve again when it comes
// back, after an undo and with a new puzzle.
void PlayerBoardTest::hiddenBoardIsInvisibleAndCellsOutliveSwitchesUndoAndNewPuzzles() {
  typeOnBoard(4, Qt::Key_7);
  QAccessibleInterface* cell = AccessibleCell(board, 4);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(board);
  QVERIFY(!cell->state().invisible && !grid->state().invisible);
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  // The interface obtained before the switch stays valid while the board is hidden.
  QVERIFY(cell->isValid());
  QVERIFY(cell->state().invisible);
  QVERIFY(grid->state().invisible);
  // The classic board's cells are visible to screen readers while that board is shown, and
  // invisible again after the switch back.
  QVERIFY(!QAccessible::queryAccessibleInterface(ui->V[4])->state().invisible);
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  // The same pointer comes back, so the cell interfaces are reused rather than rebuilt.
  QCOMPARE(AccessibleCell(board, 4), cell);
  QVERIFY(!cell->state().invisible);
  QVERIFY(QAccessible::queryAccessibleInterface(ui->V[4])->state().invisible);
  QCOMPARE(cell->textInterface()->text(0, 1), QString("7"));
  // Ctrl+Z undoes the 7, and the same cell object now reads as empty.
  QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(cell->textInterface()->characterCount(), 0);
  QVERIFY(ClickMenus(*window, {"Puzzle", "New Easy Puzzle"}));
  // The new puzzle arrives after the menu click returns, so the test waits for its status message.
  QTRY_VERIFY(ui->statusText->text().startsWith("New Easy puzzle"));
  QCOMPARE(AccessibleCell(board, 4), cell);
  QCOMPARE(AccessibleGrid(board), ShownGrid(*ui));
  for (int index = 0; index < kCellCount; ++index) {
    // Each cell is read-only exactly when its classic counterpart is disabled, that is, locked as
    // a given.
    QCOMPARE(AccessibleCell(board, index)->state().readOnly, !ui->V[index]->isEnabled());
  }
}

// Cells grow with the window; its size outlasts a trip to the classic
// board and the program's next start, which opens on the player's board.
// Asked for a window too small for both, the side gives way first and the
// board's cells never shrink below reading size.
void PlayerBoardTest::aSmallWindowKeepsTheBoardReadable() {
  window->resize(520, 400);
  // The wait lets the layout settle at the new size before the cells are measured.
  QTest::qWait(50);
  // On failure the message prints the actual cell width.
  QVERIFY2(board->CellRect(0).width() >= 28, qPrintable(QString::number(board->CellRect(0).width())));
  const auto* side = window->findChild<QLabel*>("playerInfo");
  QVERIFY(side);
  // The side panel gives way first, ending narrower than the board.
  QVERIFY2(side->width() < board->width(), qPrintable(QStringLiteral("%1 %2").arg(side->width()).arg(board->width())));
}

void PlayerBoardTest::windowGrowsAndRemembersItsSize() {
  window->resize(560, 420);
  // QTRY_COMPARE waits until the window manager has applied the resize.
  QTRY_COMPARE(window->size(), QSize(560, 420));
  const QRect small = board->CellRect(0);
  window->resize(700, 540);  // within the test screen, so that a new start need not shrink it
  QTRY_VERIFY(board->CellRect(0).width() > small.width());
  // The cells stay square as they grow.
  QCOMPARE(board->CellRect(0).width(), board->CellRect(0).height());
  const QSize grown = window->size();
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  QCOMPARE(window->minimumSize(), window->maximumSize());  // the classic window keeps one size
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  // Returning to the player's board restores the grown size.
  QCOMPARE(window->size(), grown);
  CloseWindow();
  OpenWindow();
  // The board is found by its object name rather than through ShowPlayersBoard, because the
  // reopened window must already show it without any switch.
  board = window->findChild<PlayerBoard*>("playerBoard");
  QVERIFY(board->isVisible());
  QCOMPARE(window->size(), grown);
  // Unlike the classic window, the player's window can still be resized.
  QVERIFY(window->minimumSize() != window->maximumSize());
}

QTEST_MAIN(PlayerBoardTest)
#include "player_board_test.moc"
