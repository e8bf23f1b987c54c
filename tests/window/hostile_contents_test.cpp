// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests with hostile cell contents: long, odd and huge texts.

#include <QClipboard>
#include <QElapsedTimer>
#include <QtTest>

#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// Whatever a cell holds, every command ends with the outcome the cell's
// reading defines.
class HostileContentsTest : public WindowTestCase {
  Q_OBJECT

 public:
  // These tests are about what the search does, not its pace.
  HostileContentsTest() : WindowTestCase("Full Speed") {}

 private slots:
  void pastedTextIsKeptWhole();
  void solveAfterPaste_data();
  void solveAfterPaste();
  void megabyteOfDigitsThroughEveryCommand();

 private:
  void paste(CellBox* cell, const QString& text);
};

void HostileContentsTest::paste(CellBox* cell, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  cell->setFocus();
  cell->paste();  // what the context menu's Paste does
}

void HostileContentsTest::pastedTextIsKeptWhole() {
  MessageCatcher catcher;
  const QString big(100000, '7');
  paste(ui->V[0], big);
  QCOMPARE(ui->V[0]->text().size(), big.size());
  QVERIFY(catcher.seen.isEmpty());
}

void HostileContentsTest::solveAfterPaste_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("title");  // of "Check Input"; empty when the search runs
  QTest::newRow("twenty nines") << "99999999999999999999" << "ERROR";
  QTest::newRow("minus three") << "-3" << "ERROR";
  QTest::newRow("minus zero") << "-0" << "";
  QTest::newRow("plus five") << "+5" << "INPUT ERROR";
  QTest::newRow("blanks around five") << "  5 " << "INPUT ERROR";
  QTest::newRow("five point four") << "5.4" << "INPUT ERROR";
  QTest::newRow("five and a half") << "5.5" << "";  // reads 6
  QTest::newRow("four and a half") << "4.5" << "";  // reads 4
  QTest::newRow("exponent") << "1e5" << "";         // reads 1
  QTest::newRow("hexadecimal") << "0x10" << "";     // reads 0
  QTest::newRow("two lines") << "1\n0" << "ERROR";  // line feeds are skipped: 10
  QTest::newRow("letters") << "abc" << "";
}

// A puzzle validated empty, then cell 0 pasted and a 5 typed into its
// neighbour: COMPUTER SOLUTION locks both and judges cell 0 by its reading.
void HostileContentsTest::solveAfterPaste() {
  QFETCH(QString, text);
  QFETCH(QString, title);
  MessageCatcher catcher;
  Click(ui->cdValidate);
  paste(ui->V[0], text);
  QTest::keyClicks(ui->V[1], "5");
  Click(ui->cdSolve);
  QVERIFY(!ui->V[0]->isEnabled());
  QVERIFY(!ui->cdSolve->isEnabled());
  if (title.isEmpty()) {
    QVERIFY(catcher.seen.isEmpty());
    QVERIFY(!ui->V[80]->text().isEmpty());  // searched to the end
  } else {
    QCOMPARE(catcher.seen, QList{Message(title.toUtf8(), "Check Input", QMessageBox::Critical)});
    QVERIFY(ui->V[80]->text().isEmpty());  // not searched
  }
}

void HostileContentsTest::megabyteOfDigitsThroughEveryCommand() {
  MessageCatcher catcher;
  paste(ui->V[40], QString(1 << 20, '9'));
  QCOMPARE(ui->V[40]->text().size(), 1 << 20);
  QElapsedTimer timer;
  timer.start();

  Click(ui->cdValidate);  // a lone number, however long, repeats nothing
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(!ui->V[40]->isEnabled());
  QVERIFY(ui->cdSolve->isEnabled());

  Click(ui->cdSolve);  // reads 32767: out of range
  QCOMPARE(catcher.seen, QList{Message("ERROR", "Check Input", QMessageBox::Critical)});

  Click(ui->CdTest);
  QCOMPARE(catcher.seen.mid(1), (QList{Message("Quilvane", "Grid not complete !", QMessageBox::Information),
                                       Message("Quilvane", "The solution is not correct!", QMessageBox::Critical)}));
  QCOMPARE(ui->V[40]->text().size(), 1 << 20);
  qInfo("validate, solve and test on a megabyte cell took %lld ms", timer.elapsed());
}

QTEST_MAIN(HostileContentsTest)
#include "hostile_contents_test.moc"
