// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the classic board's own colours under any desktop, and of the folder Open and Save share.

#include <QFileDialog>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

QPalette DarkPalette() {
  QPalette dark(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50), QColor(0x20, 0x20, 0x20),
                QColor(0x40, 0x40, 0x40), QColor(0xee, 0xee, 0xee), Qt::white, QColor(0x24, 0x24, 0x24),
                QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  return dark;
}

}  // namespace

class ClassicBoardTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void cleanup();
  void looksTheSameUnderADarkDesktop();
  void openAndSaveShareTheLastFolder();

};

void ClassicBoardTest::cleanup() {
  CloseWindow();
  QApplication::setPalette(QApplication::style()->standardPalette());
}

void ClassicBoardTest::looksTheSameUnderADarkDesktop() {
  // A validated given, an entry, a temporary number and a disabled button:
  // every kind of text the classic board shows.
  auto render = [this] {
    QTest::keyClicks(ui->V[0], "5");
    Click(ui->cdValidate);
    QTest::keyClicks(ui->V[4], "3");
    QTest::keyClicks(ui->V[5], "7");
    QTest::mouseDClick(ui->V[5], Qt::LeftButton);
    ui->cdQuit->setFocus();  // no caret blinking in a cell
    return window->findChild<QWidget*>("ClientArea")->grab().toImage();
  };
  const QImage light = render();
  CloseWindow();
  QApplication::setPalette(DarkPalette());
  OpenWindow();
  const QImage dark = render();
  QCOMPARE(dark.size(), light.size());
  int differing = 0;
  for (int y = 0; y < light.height(); ++y) {
    for (int x = 0; x < light.width(); ++x) differing += light.pixel(x, y) != dark.pixel(x, y);
  }
  QCOMPARE(differing, 0);
  // And what it shows is the classic board's black on its colours.
  QCOMPARE(ui->lbInfo->palette().color(QPalette::WindowText), QColor(Qt::black));
  QCOMPARE(ui->V[3]->palette().color(QPalette::Base), QColor(Qt::white));
}

// The folder of the file last opened is where Save starts, and the other way round.
void ClassicBoardTest::openAndSaveShareTheLastFolder() {
  QTemporaryDir root;
  QDir(root.path()).mkpath("opened");
  QDir(root.path()).mkpath("saved");
  const QString opened = root.filePath("opened/puzzle.txt");
  QFile file(opened);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(81, '.').replace(0, 1, "5") + "\n");
  file.close();

  QStringList startedIn;
  DialogDriver driver([&](QDialog* dialog) {
    startedIn << static_cast<QFileDialog*>(dialog)->directory().absolutePath();
    const bool open = dialog->objectName() == "OpenPuzzleDialog";
    EnterFileName(dialog, open ? opened : root.filePath("saved/game.txt"));
  });
  MessageCatcher catcher;
  QTest::keyClick(ui->V[1], Qt::Key_O, Qt::ControlModifier);
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  QCOMPARE(driver.seen, (QStringList{"OpenPuzzleDialog", "SavePuzzleDialog", "OpenPuzzleDialog"}));
  QCOMPARE(startedIn.value(1), QDir(root.filePath("opened")).absolutePath());
  QCOMPARE(startedIn.value(2), QDir(root.filePath("saved")).absolutePath());
  QVERIFY(QFile::exists(root.filePath("saved/game.txt")));
}

QTEST_MAIN(ClassicBoardTest)
#include "classic_board_test.moc"
