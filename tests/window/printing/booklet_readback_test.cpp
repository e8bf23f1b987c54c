// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Booklets written as PDF, rendered to pictures by poppler and read back by
// the program's own picture reader: every puzzle on every page exactly, and
// every solution the one its puzzle has, at each number to a page.

#include <QTemporaryDir>
#include <QtTest>

#include "printed_pages.h"
#include "printing/booklet_making.h"
#include "printing/booklet_pdf.h"
#include "solving/solution_count.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// Sparse and dense, so that every digit is read often, in bold and regular.
const char* const kPuzzles[] = {
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
};

DigitGrid DigitsOf(const char* line) {
  DigitGrid digits{};
  for (int index = 0; index < kCellCount; ++index) {
    digits[index] = line[index] == '.' ? 0 : static_cast<std::uint8_t>(line[index] - '0');
  }
  return digits;
}

// Grids read, and cells right, over the whole run: the figures for the README.
struct Tally {
  int grids = 0, exact = 0, cells = 0, cellsRight = 0;
} gTally;

void Count(const QString& read, const QString& expected) {
  ++gTally.grids;
  gTally.exact += read == expected;
  for (int index = 0; index < kCellCount; ++index) {
    ++gTally.cells;
    gTally.cellsRight += index < read.size() && read[index] == expected[index];
  }
}

}  // namespace

class BookletReadbackTest : public QObject {
  Q_OBJECT

 private slots:
  void everyGridReadsBack_data();
  void everyGridReadsBack();
  void cleanupTestCase();
};

void BookletReadbackTest::everyGridReadsBack_data() {
  QTest::addColumn<int>("perPage");
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("solutions");
  QTest::addColumn<QPageSize>("paper");
  QTest::newRow("one to a Letter page") << 1 << 1 << false << QPageSize(QPageSize::Letter);
  QTest::newRow("two to a page, solutions") << 2 << 2 << true << QPageSize(QPageSize::A4);
  QTest::newRow("four to a page") << 4 << 4 << false << QPageSize(QPageSize::A4);
  QTest::newRow("six to a page, one short, solutions") << 6 << 5 << true << QPageSize(QPageSize::A4);
}

void BookletReadbackTest::everyGridReadsBack() {
  QFETCH(int, perPage);
  QFETCH(int, count);
  QFETCH(bool, solutions);
  QFETCH(QPageSize, paper);
  std::vector<NumberedPuzzle> puzzles;
  for (int index = 0; index < count; ++index) puzzles.push_back(NumberedFromFile(index + 1, DigitsOf(kPuzzles[index])));
  QTemporaryDir folder;
  const QString pdf = folder.filePath("booklet.pdf");
  QCOMPARE(WriteBookletPdf(pdf, BookletOf(puzzles, perPage, solutions), paper), QString());
  const QList<QImage> pages = RenderPdfPages(pdf);
  const int puzzlePages = (count + perPage - 1) / perPage;
  QCOMPARE(pages.size(), puzzlePages + (solutions ? 1 : 0));

  for (int index = 0; index < count; ++index) {
    const QString read = ReadGridPicture(GridOnPage(pages[index / perPage], paper, perPage, index % perPage));
    Count(read, kPuzzles[index]);
    QCOMPARE(read, QString(kPuzzles[index]));
  }
  if (!solutions) return;
  for (int index = 0; index < count; ++index) {
    DigitGrid solution{};
    QCOMPARE(CountSolutions(DigitsOf(kPuzzles[index]), &solution), SolutionCount::One);
    const QString read = ReadGridPicture(GridOnPage(pages[puzzlePages], paper, kSolutionsPerPage, index));
    Count(read, GridText(solution));
    QCOMPARE(read, GridText(solution));
  }
  // The titles pair each solution with its puzzle.
  const QString text = PdfText(pdf);
  for (int number = 1; number <= count; ++number) {
    QVERIFY2(text.contains(QStringLiteral("Puzzle %1").arg(number)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Solution %1").arg(number)), qPrintable(text));
  }
}

void BookletReadbackTest::cleanupTestCase() {
  qInfo("read back: %d of %d grids exactly, %d of %d cells", gTally.exact, gTally.grids, gTally.cellsRight,
        gTally.cells);
}

QTEST_MAIN(BookletReadbackTest)
#include "booklet_readback_test.moc"
