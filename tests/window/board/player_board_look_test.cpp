// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How the player's board looks: contrast under a light and a dark desktop, and the live highlights.

#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>

#include "contrast_measure.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
  dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

bool IsReddish(const QColor& colour) { return colour.red() > 2 * colour.green() && colour.red() > 2 * colour.blue(); }

}  // namespace

class PlayerBoardLookTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void textIsReadableEverywhere_data();
  void textIsReadableEverywhere();
  void givensAreStrongerThanEntries();
  void highlightsFollowTheSelectionAndTheirOptions_data();
  void highlightsFollowTheSelectionAndTheirOptions();

 private:
  // A game under way: givens 1 (cell 0) and 5 (cell 40), entries, a repeat and marks.
  void setUpGame();
  // The cell's colours; with a mark (1..9), those of that mark's place only.
  AreaColours cell(int index, int mark = 0);

  PlayerBoard* board = nullptr;
};

void PlayerBoardLookTest::init() {
  if (QTest::currentDataTag() && QByteArray(QTest::currentDataTag()).startsWith("dark")) {
    QApplication::setPalette(DarkPalette());
  }
  QSettings().clear();
  OpenWindow();
  window->resize(780, 560);  // cells of about 50 pixels, as on a laptop
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
}

void PlayerBoardLookTest::cleanup() {
  CloseWindow();
  QApplication::setPalette(QApplication::style()->standardPalette());
}

void PlayerBoardLookTest::setUpGame() {
  auto type = [this](int index, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ClickCell(board, index);
    QTest::keyClick(board, key, modifiers);
  };
  type(0, Qt::Key_1);
  type(40, Qt::Key_5);
  Click(ui->cdValidate);
  type(2, Qt::Key_3);   // an entry in the first row
  type(60, Qt::Key_7);  // an entry far away
  type(56, Qt::Key_7);  // ... repeated in its row
  type(78, Qt::Key_3);  // the 3 of cell 2 again, with no clash
  type(80, Qt::Key_2, Qt::ShiftModifier);
  type(80, Qt::Key_8, Qt::ShiftModifier);  // marks 2 8
  type(22, Qt::Key_3, Qt::ShiftModifier);  // a 3 among marks
}

AreaColours PlayerBoardLookTest::cell(int index, int mark) {
  const QImage image = board->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  QRect area = board->CellRect(index).adjusted(4, 4, -4, -4);
  if (mark) {
    const QRect whole = board->CellRect(index);
    const int third = whole.width() / 3;
    area = QRect(whole.left() + (mark - 1) % 3 * third, whole.top() + (mark - 1) / 3 * third, third, third)
               .adjusted(2, 2, -2, -2);
  }
  return ColoursOf(image, QRect(area.topLeft() * ratio, area.size() * ratio));
}

void PlayerBoardLookTest::textIsReadableEverywhere_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("measured");
  QTest::addColumn<int>("mark");
  for (const char* palette : {"light", "dark"}) {
    auto row = [palette](const char* what, int selected, int measured, int mark = 0) {
      QTest::addRow("%s: %s", palette, what) << selected << measured << mark;
    };
    row("given", 79, 40);
    row("entry", 79, 2);
    row("repeat", 79, 56);
    row("mark", 79, 80, 2);
    row("selected given", 0, 0);
    row("selected entry", 2, 2);
    row("entry in the selected row", 0, 2);
    row("entry with the selected digit", 78, 2);
    row("repeat with the selected digit", 56, 60);
    row("mark with the selected digit", 2, 22, 3);
  }
}

// Each kind of text, on each background it can have, at 4.5:1 or more.
void PlayerBoardLookTest::textIsReadableEverywhere() {
  QFETCH(int, selected);
  QFETCH(int, measured);
  QFETCH(int, mark);
  setUpGame();
  ClickCell(board, selected);
  const AreaColours look = cell(measured, mark);
  qInfo("%s on %s: contrast %.2f:1 (%d stroke pixels)", qPrintable(look.glyph.name()),
        qPrintable(look.background.name()), look.contrast(), look.glyphPixels);
  QVERIFY2(look.glyphPixels >= 4, "no solid stroke found");
  QVERIFY2(look.contrast() >= 4.5, qPrintable(QStringLiteral("contrast only %1:1").arg(look.contrast(), 0, 'f', 2)));
}

// The same digit, a given beside an entry: the given is bolder and coloured
// unlike the entry.
void PlayerBoardLookTest::givensAreStrongerThanEntries() {
  ClickCell(board, 0);
  QTest::keyClick(board, Qt::Key_4);
  Click(ui->cdValidate);
  ClickCell(board, 1);
  QTest::keyClick(board, Qt::Key_4);
  QVERIFY(ClickMenus(*window, {"View", "Show Repeats"}));  // the two 4s would be red
  ClickCell(board, 80);
  const AreaColours given = cell(0), entry = cell(1);
  QVERIFY2(given.glyphPixels > entry.glyphPixels,
           qPrintable(QStringLiteral("%1 against %2 stroke pixels").arg(given.glyphPixels).arg(entry.glyphPixels)));
  QVERIFY(ContrastRatio(given.glyph, entry.glyph) >= 1.5);
  QVERIFY(given.contrast() > entry.contrast());
}

void PlayerBoardLookTest::highlightsFollowTheSelectionAndTheirOptions_data() {
  QTest::addColumn<QString>("option");
  QTest::newRow("all on") << QString();
  QTest::newRow("no row, column and box") << "Highlight Row, Column and Box";
  QTest::newRow("no same digit") << "Highlight Same Digit";
  QTest::newRow("no repeats") << "Show Repeats";
}

void PlayerBoardLookTest::highlightsFollowTheSelectionAndTheirOptions() {
  QFETCH(QString, option);
  setUpGame();
  if (!option.isEmpty()) QVERIFY(ClickMenus(*window, {"View", option}));
  ClickCell(board, 60);  // a 7, repeated at 56 in its row
  const QColor plain = cell(43).background;  // no unit shared with 60
  const bool units = option != "Highlight Row, Column and Box";
  const bool digit = option != "Highlight Same Digit";
  const bool repeats = option != "Show Repeats";
  QCOMPARE(cell(62).background != plain, units);   // same row, empty
  QCOMPARE(cell(6).background != plain, units);    // same column
  QCOMPARE(cell(70).background != plain, units);   // same box
  QCOMPARE(cell(56).background != cell(62).background, digit || !units);
  QCOMPARE(IsReddish(cell(56).glyph), repeats);
  QVERIFY(!IsReddish(cell(2).glyph));
  QVERIFY(cell(60).background != plain);            // the selection always shows
  if (!option.isEmpty()) {
    const QAction* item = MenuItem(MenuItem(window->menuBar(), "View")->menu(), option);
    QCOMPARE(QSettings().value(item->objectName()).toBool(), false);  // kept for the next start
  }
}

QTEST_MAIN(PlayerBoardLookTest)
#include "player_board_look_test.moc"
