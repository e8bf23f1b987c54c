// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Pages that print well: grids and titles inside the printable area and
// apart, margins inside every printer's, lines a cheap printer keeps, no
// colour; booklets split into pages, levels taking turns, making cancelled.

#include <QPainter>
#include <QtTest>
#include <map>

#include "board/board_painter.h"
#include "printing/booklet_making.h"
#include "printing/booklet_pages.h"

using namespace quilvane;

namespace {

constexpr int kDpi = 300;
constexpr qreal kDotsPerMm = kDpi / 25.4;

const char* const kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

PuzzleCells CellsOf(const char* line) {
  DigitGrid digits{};
  for (int index = 0; index < kCellCount; ++index) {
    digits[index] = line[index] == '.' ? 0 : static_cast<std::uint8_t>(line[index] - '0');
  }
  return CellsOfGivens(digits);
}

// A grid of that side drawn at 300 dots an inch, with white round it.
QImage PaperGrid(qreal sideMm, const PuzzleCells& cells) {
  const int side = qRound(sideMm * kDotsPerMm);
  QImage image(side + 200, side + 200, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(kDpi / 0.0254));
  image.setDotsPerMeterY(qRound(kDpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPaperGrid(painter, QRectF(100, 100, side, side), cells);
  return image;
}

// The widths, in pixels, of the lines a row of pixels crosses: each line's
// ink summed over the pixels it darkens, so anti-aliased edges count for
// what they hold.
std::vector<qreal> LineWidths(const QImage& image, int y) {
  std::vector<qreal> widths;
  bool inLine = false;
  for (int x = 0; x < image.width(); ++x) {
    const qreal ink = (255 - qGray(image.pixel(x, y))) / 255.0;
    if (ink > 0.02 && !inLine) widths.push_back(0);
    inLine = ink > 0.02;
    if (inLine) widths.back() += ink;
  }
  return widths;
}

}  // namespace

class PaperPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void gridsAndTitlesLieInsideTheAreaAndApart_data();
  void gridsAndTitlesLieInsideTheAreaAndApart();
  void marginsStayInsideThePrintersPrintableArea();
  void linesAreHeavyEnoughForACheapPrinter_data();
  void linesAreHeavyEnoughForACheapPrinter();
  void nothingOnPaperIsInColour();
  void bookletPagesHoldPuzzlesThenSolutions();
  void levelsTakeTurnsEasiestFirst_data();
  void levelsTakeTurnsEasiestFirst();
  void puzzlesAreNumberedWithTheirSolutions();
  void cancelledMakingYieldsNothing();
};

void PaperPagesTest::gridsAndTitlesLieInsideTheAreaAndApart_data() {
  QTest::addColumn<int>("perPage");
  QTest::addColumn<QPageSize>("paper");
  for (const int perPage : kPerPageChoices) {
    for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter}) {
      const QPageSize paper(id);
      QTest::addRow("%d on %s", perPage, qPrintable(paper.name())) << perPage << paper;
    }
  }
}

// A grid big enough to write in: at six to a page a cell is still 8 mm.
void PaperPagesTest::gridsAndTitlesLieInsideTheAreaAndApart() {
  QFETCH(int, perPage);
  QFETCH(QPageSize, paper);
  const QPageLayout layout = WithPrintMargins(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
  const QRectF area(QPointF(0, 0), layout.paintRect(QPageLayout::Millimeter).size());
  const std::vector<GridPlace> places = PlacesOnPage(area, perPage);
  QCOMPARE(static_cast<int>(places.size()), perPage);
  const QRectF footer = FooterOf(area);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const GridPlace& place = places[i];
    QVERIFY(area.contains(place.square) && area.contains(place.title));
    QVERIFY(place.title.bottom() <= place.square.top() && place.title.height() > 0);
    QVERIFY(!footer.intersects(place.square));
    QCOMPARE(place.square.width(), place.square.height());
    QCOMPARE(place.square.size(), places.front().square.size());
    QVERIFY2(place.square.width() / 9 >= 8.0, qPrintable(QString::number(place.square.width() / 9)));
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      QVERIFY(!place.square.united(place.title).intersects(places[j].square.united(places[j].title)));
    }
  }
}

// Half an inch, unless the printer cannot print that near the edge.
void PaperPagesTest::marginsStayInsideThePrintersPrintableArea() {
  const QPageLayout printer(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 5, 3, 25),
                            QPageLayout::Millimeter, QMarginsF(20, 5, 3, 25));
  const QMarginsF margins = WithPrintMargins(printer).margins(QPageLayout::Millimeter);
  QCOMPARE(margins, QMarginsF(20, kPrintMarginMm, kPrintMarginMm, 25));
  const QPageLayout pdf(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
  QCOMPARE(WithPrintMargins(pdf).margins(QPageLayout::Millimeter),
           QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm));
}

void PaperPagesTest::linesAreHeavyEnoughForACheapPrinter_data() {
  QTest::addColumn<qreal>("sideMm");
  QTest::newRow("six to a page") << 72.0;
  QTest::newRow("one to a page") << 170.0;
}

// Along a row through the middle of the first row of cells: ten lines, the
// box lines at least 0.7 mm, the cell lines at least 0.25 mm and plainly
// thinner, so the boxes stand out.
void PaperPagesTest::linesAreHeavyEnoughForACheapPrinter() {
  QFETCH(qreal, sideMm);
  const QImage image = PaperGrid(sideMm, PuzzleCells{});
  const int cell = qRound(sideMm * kDotsPerMm / 9);
  const std::vector<qreal> widths = LineWidths(image, 100 + cell / 2);
  QCOMPARE(static_cast<int>(widths.size()), 10);
  for (int line = 0; line < 10; ++line) {
    const qreal widthMm = widths[line] / kDotsPerMm;
    const QString seen = QStringLiteral("line %1: %2 mm").arg(line).arg(widthMm);
    if (line % 3 == 0) {
      QVERIFY2(widthMm >= 0.7 - 0.02, qPrintable(seen));
    } else {
      QVERIFY2(widthMm >= 0.25 - 0.02, qPrintable(seen));
      QVERIFY2(widths[line] * 2 < widths[0], qPrintable(seen));
    }
  }
}

// Givens, the player's numbers, marks and other small text: all grey.
void PaperPagesTest::nothingOnPaperIsInColour() {
  PuzzleCells cells = CellsOf(kPuzzle);
  cells[2] = {CellKind::Entry, "4"};
  cells[3] = {CellKind::Temporary, "268"};
  cells[5] = {CellKind::Temporary, "a note"};
  const QImage image = PaperGrid(60, cells);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel), qPrintable(QString::number(pixel, 16)));
      dark += qGray(pixel) < 128;
    }
  }
  QVERIFY(dark > 0);
}

void PaperPagesTest::bookletPagesHoldPuzzlesThenSolutions() {
  std::vector<NumberedPuzzle> puzzles;
  for (int number = 1; number <= 7; ++number) {
    puzzles.push_back({number, Level::Hard, DigitGrid{}, DigitGrid{}});
  }
  puzzles[3].solution.reset();  // a puzzle without one solution has none printed
  const Booklet booklet = BookletOf(puzzles, 2, true);
  const std::vector<BookletPage> pages = PagesOf(booklet);
  QCOMPARE(static_cast<int>(pages.size()), 4 + 1);
  QCOMPARE(static_cast<int>(pages[3].grids.size()), 1);
  QCOMPARE(pages[3].grids.front().title, QStringLiteral("Puzzle 7 \u00b7 Hard"));
  QCOMPARE(pages[4].perPage, kSolutionsPerPage);
  QCOMPARE(static_cast<int>(pages[4].grids.size()), 6);
  QCOMPARE(pages[4].grids[3].title, QStringLiteral("Solution 5 \u00b7 Hard"));
  QVERIFY(PagesOf(BookletOf(puzzles, 6, false)).size() == 2);
}

void PaperPagesTest::levelsTakeTurnsEasiestFirst_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<std::vector<Level>>("chosen");
  QTest::addColumn<std::vector<Level>>("turns");
  using L = Level;
  QTest::newRow("one level") << 3 << std::vector{L::Hard} << std::vector{L::Hard, L::Hard, L::Hard};
  QTest::newRow("easier first, whatever the order chosen")
      << 5 << std::vector{L::Expert, L::Easy} << std::vector{L::Easy, L::Easy, L::Easy, L::Expert, L::Expert};
  QTest::newRow("fewer than levels") << 2 << std::vector{L::Easy, L::Medium, L::Hard} << std::vector{L::Easy, L::Medium};
  QTest::newRow("a level chosen twice counts once")
      << 4 << std::vector{L::Medium, L::Medium, L::Hard} << std::vector{L::Medium, L::Medium, L::Hard, L::Hard};
  QTest::newRow("no level") << 4 << std::vector<L>{} << std::vector<L>{};
}

void PaperPagesTest::levelsTakeTurnsEasiestFirst() {
  QFETCH(int, count);
  QFETCH(std::vector<Level>, chosen);
  QFETCH(std::vector<Level>, turns);
  QVERIFY(LevelsInTurn(count, chosen) == turns);
}

// Each puzzle keeps its number, its level and the one solution of its givens.
void PaperPagesTest::puzzlesAreNumberedWithTheirSolutions() {
  const DigitGrid givens = [] {
    DigitGrid digits{};
    for (int index = 0; index < kCellCount; ++index) {
      digits[index] = kPuzzle[index] == '.' ? 0 : static_cast<std::uint8_t>(kPuzzle[index] - '0');
    }
    return digits;
  }();
  std::map<Level, int> asked;
  const PuzzleGenerator generate = [&](Level level, const std::atomic<bool>&) {
    ++asked[level];
    return std::optional<DigitGrid>(givens);
  };
  std::vector<int> progress;
  const std::atomic<bool> cancel = false;
  const auto made = MakeNumberedPuzzles({Level::Easy, Level::Hard, Level::Hard}, cancel,
                                        [&](int done) { progress.push_back(done); }, generate);
  QVERIFY(made);
  QCOMPARE(static_cast<int>(made->size()), 3);
  QVERIFY(progress == std::vector({1, 2, 3}));
  QCOMPARE(asked[Level::Hard], 2);
  QCOMPARE(made->at(2).number, 3);
  QVERIFY(made->at(2).level == Level::Hard);
  const DigitGrid& solution = *made->at(2).solution;
  for (int index = 0; index < kCellCount; ++index) {
    QVERIFY(solution[index] >= 1 && solution[index] <= 9);
    if (givens[index]) QCOMPARE(solution[index], givens[index]);
  }
}

// A cancel while the second puzzle is made: nothing comes, and no more are asked for.
void PaperPagesTest::cancelledMakingYieldsNothing() {
  std::atomic<bool> cancel = false;
  int asked = 0;
  const PuzzleGenerator generate = [&](Level, const std::atomic<bool>& stop) -> std::optional<DigitGrid> {
    if (++asked == 2) cancel = true;
    if (stop) return std::nullopt;
    return DigitGrid{};
  };
  QVERIFY(!MakeNumberedPuzzles({Level::Easy, Level::Easy, Level::Easy}, cancel, {}, generate));
  QCOMPARE(asked, 2);
}

QTEST_MAIN(PaperPagesTest)
#include "paper_pages_test.moc"
