// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Enter presses the focused button, as on the platform the program comes
// from; in a cell it stays a typed character with its warning.

#include <QSignalSpy>
#include <QtTest>

#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class EnterKeyTest : public WindowTestCase {
  Q_OBJECT

 public:
  EnterKeyTest() : WindowTestCase("Full Speed") {}

 private slots:
  void init() {
    OpenWindow();
    buttons = {ui->cdReset, ui->cdValidate, ui->CdTest, ui->cdSolve, ui->cdQuit};
    for (QPushButton* button : buttons) spies.emplace_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
  }
  void cleanup() {
    spies.clear();
    CloseWindow();
  }

  void enterClicksTheFocusedButtonOnly_data();
  void enterClicksTheFocusedButtonOnly();
  void enterOnResetAfterCheckInputClearsTheGrid();
  void enterOnQuitClosesTheWindow();
  void enterInACellWarnsOnceAndClicksNothing();

 private:
  QStringList Clicked() const;
  QList<QPushButton*> buttons;
  std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// The buttons clicked so far, one name per click.
QStringList EnterKeyTest::Clicked() const {
  QStringList names;
  for (size_t i = 0; i < spies.size(); ++i) {
    for (int click = 0; click < spies[i]->count(); ++click) names << buttons[int(i)]->objectName();
  }
  return names;
}

void EnterKeyTest::enterClicksTheFocusedButtonOnly_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  for (const char* name : {"cdReset", "cdValidate", "CdTest", "cdSolve", "cdQuit"}) {
    QTest::addRow("%s, Return", name) << name << int(Qt::Key_Return);
    QTest::addRow("%s, keypad Enter", name) << name << int(Qt::Key_Enter);
  }
}

void EnterKeyTest::enterClicksTheFocusedButtonOnly() {
  QFETCH(QString, button);
  QFETCH(int, key);
  QTest::keyClicks(ui->V[0], "5");
  Click(ui->cdValidate);  // enables COMPUTER SOLUTION, so that every button can take the focus
  for (auto& spy : spies) spy->clear();
  window->findChild<QPushButton*>(button)->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget()->objectName(), button);
  MessageCatcher catcher;  // TEST YOUR SOLUTION answers with messages
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QCOMPARE(Clicked(), QStringList{button});
}

// "Check Input" puts the focus on RESET so that Enter starts afresh.
void EnterKeyTest::enterOnResetAfterCheckInputClearsTheGrid() {
  {
    MessageCatcher typingWarning;  // for the "0"
    QTest::keyClicks(ui->V[5], "10");
  }
  QTest::keyClicks(ui->V[6], "4");
  Click(ui->cdValidate);
  MessageCatcher catcher;
  Click(ui->cdSolve);
  QCOMPARE(catcher.seen, QList{Message("ERROR", "Check Input", QMessageBox::Critical)});
  QTRY_COMPARE(QApplication::focusWidget(), ui->cdReset);
  QVERIFY(!ui->V[6]->isEnabled());
  for (auto& spy : spies) spy->clear();

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(Clicked(), QStringList{"cdReset"});
  QCOMPARE(ShownGrid(*ui), QString(81, QChar('.')));
  for (const CellBox* cell : ui->V) QVERIFY(cell->isEnabled());
  QVERIFY(!ui->cdSolve->isEnabled());
  QCOMPARE(QApplication::focusWidget(), ui->V[0]);
  QCOMPARE(catcher.seen.size(), 1);
}

void EnterKeyTest::enterOnQuitClosesTheWindow() {
  ui->V[80]->setFocus();
  QTest::keyClick(ui->V[80], Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), ui->cdQuit);
  QTest::keyClick(ui->cdQuit, Qt::Key_Return);
  QVERIFY(!window->isVisible());
}

// A button that had the focus before must not become a default for the cells.
void EnterKeyTest::enterInACellWarnsOnceAndClicksNothing() {
  QTest::keyClicks(ui->V[10], "5");
  Click(ui->cdValidate);
  for (auto& spy : spies) spy->clear();
  ui->cdReset->setFocus(Qt::TabFocusReason);
  ui->V[11]->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(ui->V[11], "3");
  MessageCatcher catcher;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(catcher.seen, QList{Message("Input Error", "Ceck Input !", QMessageBox::Critical)});
  QCOMPARE(Clicked(), QStringList{});
  QTRY_COMPARE(QApplication::focusWidget(), ui->V[11]);  // back once the warning is gone
  QCOMPARE(ui->V[11]->text(), QString("3"));
  QVERIFY(!ui->V[10]->isEnabled());
  QVERIFY(ui->cdSolve->isEnabled());
}

QTEST_MAIN(EnterKeyTest)
#include "enter_key_test.moc"
