// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of Edit > Undo and Redo: each kind of step, by keys in a cell, and during a search.

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class UndoTest : public WindowTestCase {
  Q_OBJECT

 public:
  UndoTest() : WindowTestCase("Full Speed") {}

 private slots:
  void eachStepUndoesAndRedoesExactly_data();
  void eachStepUndoesAndRedoesExactly();
  void nothingToUndoAtTheStart();
  void aStoppedSearchLeavesNoStep();
  void undoDuringASearchStopsItFirst();
  void aSearchEndingByItselfTakesInTypingDuringIt();
  void stepsUndoInTurn();

 private:
  void setUp(const QString& state);
  void perform(const QString& action);
  QAction* editItem(const QString& startsWith) const;
  void pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers);

  QTemporaryDir files;
};

const QString kOther = QString::fromStdString(PuzzleNamed("platinum_blonde").givens);

QAction* UndoTest::editItem(const QString& startsWith) const {
  QMenu* edit = MenuItem(window->menuBar(), "Edit")->menu();
  for (QAction* action : edit->actions()) {
    if (action->text().remove('&').startsWith(startsWith)) return action;
  }
  return nullptr;
}

void UndoTest::pressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : window.get(), key, modifiers);
}

// "typed": the Wikipedia example typed in; "game": validated, with an entry
// in r1c3 and a temporary 6 in r1c4.
void UndoTest::setUp(const QString& state) {
  TypePuzzle(*ui, QString::fromStdString(PuzzleNamed("wikipedia_example").givens));
  if (state == "typed") return;
  Click(ui->cdValidate);
  QTest::keyClicks(ui->V[2], "4");
  QTest::keyClicks(ui->V[3], "6");
  QTest::mouseDClick(ui->V[3], Qt::LeftButton);
}

void UndoTest::perform(const QString& action) {
  if (action == "type") return QTest::keyClicks(ui->V[6], "1");
  if (action == "clear") {
    ui->V[2]->setFocus();
    QTest::keyClick(ui->V[2], Qt::Key_Home);
    return QTest::keyClick(ui->V[2], Qt::Key_Delete);
  }
  if (action == "double click") return QTest::mouseDClick(ui->V[3], Qt::LeftButton);
  if (action == "validate") return Click(ui->cdValidate);
  if (action == "reset") return Click(ui->cdReset);
  if (action == "solve") return Click(ui->cdSolve);
  if (action == "paste") {
    QGuiApplication::clipboard()->setText(kOther);
    return pressInFocus(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  }
  if (action == "new") {
    const QString before = ShownGrid(*ui);
    pressInFocus(Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(ShownGrid(*ui) != before, 30000);
    return;
  }
  if (action == "open") {
    QFile file(files.filePath("other.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kOther.toUtf8() + "\n");
    file.close();
    DialogDriver driver([&](QDialog* dialog) { EnterFileName(dialog, file.fileName()); });
    pressInFocus(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));  // the dialog hands the keys back
    return;
  }
  QFAIL(qPrintable("no action " + action));
}

void UndoTest::eachStepUndoesAndRedoesExactly_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("step");
  QTest::newRow("digit typed") << "game" << "type" << "Typing";
  QTest::newRow("digit cleared") << "game" << "clear" << "Typing";
  QTest::newRow("temporary number") << "game" << "double click" << "Temporary Number";
  QTest::newRow("validate locks") << "typed" << "validate" << "Validate";
  QTest::newRow("reset") << "game" << "reset" << "RESET";
  QTest::newRow("new puzzle") << "game" << "new" << "New Puzzle";
  QTest::newRow("opened puzzle") << "game" << "open" << "Open Puzzle";
  QTest::newRow("pasted puzzle") << "game" << "paste" << "Paste Puzzle";
  QTest::newRow("computer solution") << "game" << "solve" << "Computer Solution";
}

// Undo by Ctrl+Z in a cell puts back every cell as it looked, and whether
// COMPUTER SOLUTION was available; Ctrl+Y and Ctrl+Shift+Z redo it. No
// warning comes up: the keys reach the menu, not the cell.
void UndoTest::eachStepUndoesAndRedoesExactly() {
  QFETCH(QString, state);
  QFETCH(QString, action);
  QFETCH(QString, step);
  setUp(state);
  const QStringList before = ShownLooks(*ui);
  perform(action);
  const QStringList after = ShownLooks(*ui);
  QVERIFY(before != after);
  QVERIFY(editItem("Undo"));
  QCOMPARE(editItem("Undo")->text().remove('&'), "Undo " + step);

  MessageCatcher catcher;
  pressInFocus(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownLooks(*ui).join('\n'), before.join('\n'));
  QCOMPARE(editItem("Redo")->text().remove('&'), "Redo " + step);
  pressInFocus(Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(ShownLooks(*ui), after);
  pressInFocus(Qt::Key_Z, Qt::ControlModifier);
  pressInFocus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ShownLooks(*ui), after);
  QCOMPARE(catcher.seen.size(), 0);
}

void UndoTest::nothingToUndoAtTheStart() {
  QVERIFY(!editItem("Undo")->isEnabled());
  QVERIFY(!editItem("Redo")->isEnabled());
  MessageCatcher catcher;
  ui->V[0]->setFocus();
  QTest::keyClick(ui->V[0], Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QCOMPARE(catcher.seen.size(), 0);
}

// RESET during a search is the step; the search before it left none, and
// undoing RESET gives back the player's puzzle without the search's tries.
void UndoTest::aStoppedSearchLeavesNoStep() {
  const Puzzle puzzle = PuzzleNamed("platinum_blonde");
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  Click(ui->cdValidate);
  const QStringList validated = ShownLooks(*ui);
  bool ran = false;
  QTimer::singleShot(50, window.get(), [&] {
    Click(ui->cdReset);
    ran = true;
  });
  Click(ui->cdSolve);
  QVERIFY(ran);
  QCOMPARE(editItem("Undo")->text().remove('&'), QString("Undo RESET"));
  pressInFocus(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownLooks(*ui), validated);
  QCOMPARE(editItem("Undo")->text().remove('&'), QString("Undo Validate"));
}

void UndoTest::undoDuringASearchStopsItFirst() {
  const Puzzle puzzle = PuzzleNamed("platinum_blonde");
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  const QStringList typed = ShownLooks(*ui);
  Click(ui->cdValidate);
  bool ran = false;
  QTimer::singleShot(50, window.get(), [&] {
    QVERIFY(!ui->V[0]->text().isEmpty());  // the search is trying numbers
    pressInFocus(Qt::Key_Z, Qt::ControlModifier);
    ran = true;
  });
  Click(ui->cdSolve);
  QVERIFY(ran);
  QCOMPARE(ShownLooks(*ui), typed);
  QCOMPARE(ui->statusText->text(), QString("Search stopped"));
}

// A temporary number put in while the search runs does not stop it; the
// search's solution is then one step with it, and its undo gives back the
// grid as it was before the search.
void UndoTest::aSearchEndingByItselfTakesInTypingDuringIt() {
  // At Gradual the search shows its first tries and waits, so the double
  // click below lands while it runs; at Full Speed it might be over first.
  ChooseSpeed(*window, "Gradual");
  const Puzzle puzzle = PuzzleNamed("ai_escargot");
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  Click(ui->cdValidate);
  const QStringList validated = ShownLooks(*ui);
  const int free = static_cast<int>(puzzle.givens.find('.'));
  bool ran = false;
  QTimer::singleShot(0, window.get(), [&] {
    QTest::mouseDClick(ui->V[free], Qt::LeftButton);
    ran = true;
  });
  Click(ui->cdSolve);
  QVERIFY(ran);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  QCOMPARE(editItem("Undo")->text().remove('&'), QString("Undo Computer Solution"));
  pressInFocus(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownLooks(*ui).join('\n'), validated.join('\n'));
  QCOMPARE(editItem("Undo")->text().remove('&'), QString("Undo Validate"));
}

void UndoTest::stepsUndoInTurn() {
  QTest::keyClicks(ui->V[0], "1");
  QTest::keyClicks(ui->V[1], "2");
  QTest::mouseDClick(ui->V[1], Qt::LeftButton);
  ui->V[1]->setFocus();
  for (const QString& grid : {"12" + QString(79, '.'), "1" + QString(80, '.'), QString(81, '.')}) {
    pressInFocus(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ShownGrid(*ui), grid);
  }
  QVERIFY(!editItem("Undo")->isEnabled());
  QCOMPARE(editItem("Redo")->text().remove('&'), QString("Redo Typing"));
  // A new step drops what was undone.
  QTest::keyClicks(ui->V[40], "5");
  QVERIFY(!editItem("Redo")->isEnabled());
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
