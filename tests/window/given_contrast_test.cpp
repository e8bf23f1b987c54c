// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Givens must be easy to read and still look unlike the player's entries.
// Both are measured from what the cell really draws.

#include <QImage>
#include <QtTest>

#include "contrast_measure.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// Away from its frame.
AreaColours CellColoursOf(QWidget* cell) {
  const QImage image = cell->grab().toImage();
  return ColoursOf(image, image.rect().adjusted(4, 4, -4, -4));
}

}  // namespace

class GivenContrastTest : public WindowTestCase {
  Q_OBJECT

 public:
  GivenContrastTest() : WindowTestCase() {}

 private slots:
  void givensAreReadableOnBothCellColours_data();
  void givensAreReadableOnBothCellColours();
  void givensStayLockedOutOfFocusAndTyping();

 private:
};

void GivenContrastTest::givensAreReadableOnBothCellColours_data() {
  QTest::addColumn<int>("given");
  QTest::addColumn<int>("entry");
  QTest::addColumn<QColor>("cellColour");
  // Cells 0 and 1 lie in a shaded corner box, 3 and 4 in a plain one.
  QTest::newRow("shaded box") << 0 << 1 << QColor(255, 255, 192);
  QTest::newRow("plain box") << 3 << 4 << QColor(Qt::white);
}

void GivenContrastTest::givensAreReadableOnBothCellColours() {
  QFETCH(int, given);
  QFETCH(int, entry);
  QFETCH(QColor, cellColour);
  const std::string solution = PuzzleNamed("wikipedia_example").result;
  QTest::keyClicks(ui->V[given], QString(QChar(solution[given])));
  Click(ui->cdValidate);
  QVERIFY(!ui->V[given]->isEnabled());
  QTest::keyClicks(ui->V[entry], QString(QChar(solution[entry])));
  ui->cdQuit->setFocus();  // no caret or focus frame in the cells measured

  const AreaColours givenLook = CellColoursOf(ui->V[given]);
  const AreaColours entryLook = CellColoursOf(ui->V[entry]);
  const double givenRatio = ContrastRatio(givenLook.glyph, givenLook.background);
  qInfo("given on %s: %s, %d stroke pixels, contrast %.2f:1", qPrintable(givenLook.background.name()),
        qPrintable(givenLook.glyph.name()), givenLook.glyphPixels, givenRatio);
  qInfo("entry on %s: %s, %d stroke pixels, contrast %.2f:1; given against entry %.2f:1",
        qPrintable(entryLook.background.name()), qPrintable(entryLook.glyph.name()), entryLook.glyphPixels,
        ContrastRatio(entryLook.glyph, entryLook.background), ContrastRatio(givenLook.glyph, entryLook.glyph));

  QCOMPARE(givenLook.background, cellColour);
  QCOMPARE(entryLook.background, cellColour);
  QVERIFY2(givenLook.glyphPixels >= 20, "no solid glyph stroke found in the given");
  QVERIFY2(entryLook.glyphPixels >= 20, "no solid glyph stroke found in the entry");
  QVERIFY2(givenRatio >= 4.5, qPrintable(QStringLiteral("given contrast only %1:1").arg(givenRatio, 0, 'f', 2)));
  QCOMPARE(entryLook.glyph, QColor(Qt::black));
  // 3:1 is what WCAG asks of parts of a control that must be told apart.
  QVERIFY(ContrastRatio(givenLook.glyph, entryLook.glyph) >= 3.0);
}

// Readable, yet still locked: no focus, no place in the Tab order, no typing.
void GivenContrastTest::givensStayLockedOutOfFocusAndTyping() {
  QTest::keyClicks(ui->V[1], "5");
  Click(ui->cdValidate);
  ui->V[0]->setFocus();
  QTest::keyClick(ui->V[0], Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), ui->V[2]);
  ui->V[1]->setFocus();
  QCOMPARE(QApplication::focusWidget(), ui->V[2]);
  QTest::keyClicks(ui->V[1], "7");  // a disabled widget gets no key events
  QCOMPARE(ui->V[1]->text(), QString("5"));
}

QTEST_MAIN(GivenContrastTest)
#include "given_contrast_test.moc"
