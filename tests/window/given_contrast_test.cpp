// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Givens must be easy to read and still look unlike the player's entries.
// Both are measured from what the cell really draws.

#include <QHash>
#include <QImage>
#include <QtTest>
#include <cmath>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct CellColours {
  QColor background;  // the colour most of the cell shows
  QColor glyph;       // the stroke: the glyph colour that stands out most from the background
  int glyphPixels = 0;
};

// Reads a cell's rendering: away from its frame, the background is the
// commonest colour and the glyph's stroke the one of highest contrast to it
// (anti-aliased edges are blends of the two, so they always contrast less).
CellColours ColoursOf(QWidget* cell) {
  const QImage image = cell->grab().toImage();
  const QRect inside = image.rect().adjusted(4, 4, -4, -4);
  QHash<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y) & RGB_MASK];
  }
  CellColours found;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) most = it.value(), found.background = QColor(it.key());
  }
  double best = 1.0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(QColor(it.key()), found.background);
    if (ratio > best) best = ratio, found.glyph = QColor(it.key()), found.glyphPixels = it.value();
  }
  return found;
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
  QTest::newRow("plain box") << 3 << 4 << QPalette().color(QPalette::Base);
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

  const CellColours givenLook = ColoursOf(ui->V[given]);
  const CellColours entryLook = ColoursOf(ui->V[entry]);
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
