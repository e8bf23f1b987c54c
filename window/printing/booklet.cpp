// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Booklets: titles, solutions and the split into pages.

#include "printing/booklet.h"

#include <QCoreApplication>
#include <algorithm>

#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// Turns numbered puzzles into a booklet's titled grids and cuts them into pages. BookletOf titles
// each puzzle and, when solutions are asked for and the puzzle has one, adds a solution grid built
// by SolutionCells. PagesOf then slices the puzzles into pages of the booklet's perPage and the
// solutions into pages of kSolutionsPerPage, puzzle pages first. Pages hold spans into the
// booklet's vectors, so the booklet must outlive its pages and must not grow while they are in
// use.
QString Titled(const QString& word, int number, std::optional<Level> level) {
  const QString title = QStringLiteral("%1 %2").arg(word).arg(number);
  return level ? title + QStringLiteral(" \u00b7 ") + LevelCaption(*level) : title;
}

void AddPages(std::vector<BookletPage>& pages, std::span<const TitledGrid> grids, int perPage) {
  // Steps by perPage, and the last page takes what is left: 7 grids at 4 a page give pages of 4
  // and 3. Both keep perPage 4, so the short page keeps the same layout. perPage must be positive
  // or the loop never advances.
  for (std::size_t first = 0; first < grids.size(); first += static_cast<std::size_t>(perPage)) {
    pages.push_back({grids.subspan(first, std::min<std::size_t>(static_cast<std::size_t>(perPage), grids.size() - first)),
                     perPage});
  }
}

}  // namespace

bool IsPerPageChoice(int perPage) {
  return std::find(kPerPageChoices.begin(), kPerPageChoices.end(), perPage) != kPerPageChoices.end();
}

std::vector<BookletPage> PagesOf(const Booklet& booklet) {
  std::vector<BookletPage> pages;
  AddPages(pages, booklet.puzzles, booklet.perPage);
  // Solutions come after all the puzzle pages and never share a page with a puzzle; an empty
  // solutions vector adds no page.
  AddPages(pages, booklet.solutions, kSolutionsPerPage);
  return pages;
}

QString PuzzleTitle(int number, std::optional<Level> level) {
  return Titled(QCoreApplication::translate("Printing", "Puzzle"), number, level);
}
QString SolutionTitle(int number, std::optional<Level> level) {
  return Titled(QCoreApplication::translate("Printing", "Solution"), number, level);
}

PuzzleCells SolutionCells(const DigitGrid& givens, const DigitGrid& solution) {
  PuzzleCells cells;
  for (int index = 0; index < kCellCount; ++index) {
    const CellKind kind = givens[index] ? CellKind::Given : CellKind::Entry;
    // Each cell shows the solution's digit as one character, so '0' + 5 gives "5". Cells that were
    // givens keep that kind and print as givens.
    cells[index] = {kind, std::string(1, static_cast<char>('0' + solution[index]))};
  }
  return cells;
}

Booklet BookletOf(const std::vector<NumberedPuzzle>& puzzles, int perPage, bool solutions) {
  Booklet booklet;
  booklet.perPage = perPage;
  for (const NumberedPuzzle& puzzle : puzzles) {
    booklet.puzzles.push_back({PuzzleTitle(puzzle.number, puzzle.level), CellsOfGivens(puzzle.givens)});
    // A puzzle without a single solution keeps its puzzle page but gets no solution, so solution
    // numbers can skip.
    if (solutions && puzzle.solution) {
      booklet.solutions.push_back(
          {SolutionTitle(puzzle.number, puzzle.level), SolutionCells(puzzle.givens, *puzzle.solution)});
    }
  }
  return booklet;
}

}  // namespace quilvane
