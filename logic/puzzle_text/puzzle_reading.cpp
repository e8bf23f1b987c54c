// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reading a whole text: lines gathered into puzzles, damaged ones counted.

#include "puzzle_text/puzzle_reading.h"

#include <optional>
#include <utility>

#include "cells/cell_index.h"
#include "puzzle_text/grid_rows.h"
#include "puzzle_text/opensudoku_reading.h"
#include "puzzle_text/saved_game.h"
#include "puzzle_text/text_decoding.h"
#include "puzzle_text/text_lines.h"
#include "text/translation.h"

namespace quilvane {
namespace {

constexpr std::size_t kGridRows = 9;
constexpr std::size_t kTitleBytes = 60;
constexpr int kLinesBetweenProgress = 4096;

// At most kTitleBytes, cut where a character starts.
std::string ShortTitle(std::string_view trimmed) {
  if (trimmed.size() <= kTitleBytes) return std::string(trimmed);
  std::size_t end = kTitleBytes;
  while (end > 0 && (trimmed[end] & 0xC0) == 0x80) --end;
  return std::string(trimmed.substr(0, end)) + "\u2026";
}

// Collects puzzles from the lines that are neither blank nor comments: whole
// one-line puzzles at once, grids row by row.
class PuzzleGatherer {
 public:
  void Take(const TextLine& line, std::string_view trimmed) {
    if (TakePuzzleLine(line, trimmed)) return;
    const std::variant<RowReading, LineProblem> read = ReadGridRow(line, trimmed);
    const auto* row = std::get_if<RowReading>(&read);
    // Nine dashes draw a line, unless the grid marks empty cells with '-';
    // a line with junctions ('+' and the like) is a ruling whatever the grid.
    const bool ruling = IsFrameLine(trimmed) && (HasJunctions(trimmed) || !(rows_ > 0 && dashGrid_));
    if (row && !(row->dashesAreCells && ruling)) return TakeRow(line, *row, IsFrameLine(trimmed));
    if (IsFrameLine(trimmed)) return;
    TakeOther(line, trimmed, std::get<LineProblem>(read));
  }

  // Only a saved game's header comes straight after its one puzzle line.
  bool JustReadFirstPuzzleLine(int lineNumber) const {
    return text_.puzzles.size() == 1 && oneLinePuzzleAt_ == lineNumber - 1;
  }

  std::variant<PuzzleText, ReadError> Finish() {
    CloseGrid();
    if (!text_.puzzles.empty()) return std::move(text_);
    if (text_.skipped > 0) return ErrorOf(text_.firstSkipped);
    if (firstWords_) return ErrorOf(*firstWords_);
    return ReadError{0, Tr("Reading", "No puzzle found: there is no line of 81 cells and no grid of nine rows")};
  }

  std::vector<FoundPuzzle> TakePuzzles() { return std::move(text_.puzzles); }

 private:
  bool TakePuzzleLine(const TextLine& line, std::string_view trimmed) {
    const PuzzleRuns runs = FindPuzzleRuns(trimmed);
    if (runs.count == 0) return false;
    CloseGrid();
    if (runs.count > 1) {
      Skip({line.number, 0,
            Fill(Tr("Reading", "%1 runs of 81 cells; which one is the puzzle is not plain"),
                 {std::to_string(runs.count)})});
      return true;
    }
    text_.puzzles.push_back(FoundPuzzle{GivensOfRun(runs.first), line.number, {}});
    text_.mixedForms = text_.mixedForms || sawGrid_;
    sawLine_ = true;
    oneLinePuzzleAt_ = line.number;
    title_.clear();
    return true;
  }

  // dashesOnly: the row could also be read as a ruling line.
  void TakeRow(const TextLine& line, const RowReading& row, bool dashesOnly) {
    if (rows_ == 0) {
      CheckNotRunOn(line.number);
      grid_ = FoundPuzzle{{}, line.number, std::move(title_)};
      title_.clear();
      dashGrid_ = false;
      dashesOnlyRow_ = 0;
    }
    dashGrid_ = dashGrid_ || row.dashesAreCells;
    if (dashesOnly && dashesOnlyRow_ == 0) dashesOnlyRow_ = line.number;
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      grid_.givens[static_cast<std::size_t>(IndexOf(static_cast<int>(rows_), static_cast<int>(column)))] =
          row.cells[column];
    }
    lastRowAt_ = line.number;
    if (++rows_ < kGridRows) return;
    text_.puzzles.push_back(std::move(grid_));
    text_.mixedForms = text_.mixedForms || sawLine_;
    sawGrid_ = true;
    rows_ = 0;
    runOnFrom_ = dashesOnlyRow_;
  }

  // A grid with a row of nine dashes, and rows straight after it: the dashes
  // may as well be a ruling, and the grid nine rows further on. Neither is
  // loaded as a guess.
  void CheckNotRunOn(int lineNumber) {
    const int dashes = std::exchange(runOnFrom_, 0);
    if (dashes == 0 || text_.puzzles.empty() || lastRowAt_ < lineNumber - 1) return;
    text_.puzzles.pop_back();
    Skip({dashes, 0,
          Tr("Reading",
             "nine dashes may be a row of empty cells or a ruling line, so the grid's rows are not plain; "
             "write its empty cells as '.' or '0'")});
  }

  // Inside a grid every line must be a row; outside, words are a title and
  // anything else is a damaged puzzle or row.
  void TakeOther(const TextLine& line, std::string_view trimmed, const LineProblem& asRow) {
    if (rows_ > 0) {
      rows_ = 0;
      return Skip(asRow);
    }
    if (std::optional<LineProblem> damaged = DamagedPuzzleLine(line, trimmed)) return Skip(*damaged);
    if (!IsTitleLine(trimmed)) return Skip(asRow);
    title_ = ShortTitle(trimmed);
    if (!firstWords_) firstWords_ = asRow;
  }

  void CloseGrid() {
    runOnFrom_ = 0;
    if (rows_ == 0) return;
    Skip({grid_.line, 0,
          Fill(rows_ == 1 ? Tr("Reading", "the grid that starts here has %1 row; a grid needs 9")
                          : Tr("Reading", "the grid that starts here has %1 rows; a grid needs 9"),
               {std::to_string(rows_)})});
    rows_ = 0;
  }

  void Skip(LineProblem problem) {
    if (text_.skipped++ == 0) text_.firstSkipped = std::move(problem);
  }

  PuzzleText text_;
  FoundPuzzle grid_;  // the grid being read, while rows_ > 0
  std::size_t rows_ = 0;
  bool dashGrid_ = false;  // the grid being read marks empty cells with '-'
  int dashesOnlyRow_ = 0;  // the line of its first row of nine dashes, 0 for none
  int runOnFrom_ = 0;      // that line, for the grid just completed
  int lastRowAt_ = 0;      // the line of the last row taken
  std::string title_;      // the last line of words since the last puzzle
  std::optional<LineProblem> firstWords_;  // what to say of a text of words alone
  int oneLinePuzzleAt_ = 0;
  bool sawLine_ = false;
  bool sawGrid_ = false;
};

std::variant<PuzzleText, ReadError> ReadGameAfter(const TextLine& header, LineCursor& lines,
                                                  PuzzleGatherer& gatherer) {
  PuzzleText text;
  text.puzzles = gatherer.TakePuzzles();
  std::variant<SavedGame, ReadError> game = ReadSavedGame(header, lines, text.puzzles.front().givens);
  if (ReadError* error = std::get_if<ReadError>(&game)) return std::move(*error);
  text.savedGame = std::move(std::get<SavedGame>(game).cells);
  text.facts = std::move(std::get<SavedGame>(game).facts);
  return text;
}

std::variant<PuzzleText, ReadError> ReadLines(std::string_view text, const ReadProgress& progress) {
  LineCursor lines(text);
  PuzzleGatherer gatherer;
  TextLine line;
  while (lines.Next(line)) {
    if (progress && line.number % kLinesBetweenProgress == 0 &&
        !progress(static_cast<std::size_t>(line.text.data() - text.data()), text.size())) {
      return ReadError{0, Tr("Reading", kReadingStopped.data())};
    }
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (trimmed.front() != '#') {
      gatherer.Take(line, trimmed);
    } else if (IsSavedGameHeader(trimmed) && gatherer.JustReadFirstPuzzleLine(line.number)) {
      return ReadGameAfter(line, lines, gatherer);
    }
  }
  return gatherer.Finish();
}

}  // namespace

std::variant<PuzzleText, ReadError> ReadPuzzles(std::string_view bytes, const ReadProgress& progress) {
  std::variant<DecodedText, ReadError> decoded = DecodeText(bytes);
  if (ReadError* error = std::get_if<ReadError>(&decoded)) return std::move(*error);
  const std::string_view text = std::get<DecodedText>(decoded).Text();
  if (IsOpenSudoku(text)) return ReadOpenSudoku(text);
  return ReadLines(text, progress);
}

std::string WithThousands(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string ReadingSummary(const PuzzleText& text) {
  const std::size_t count = text.puzzles.size();
  std::string summary = Fill(count == 1 ? Tr("Reading", "%1 puzzle") : Tr("Reading", "%1 puzzles"), {WithThousands(count)});
  if (text.skipped > 0) {
    const LineProblem& first = text.firstSkipped;
    const std::string what = first.column > 0 ? Fill(Tr("Reading", "column %1: %2"), {std::to_string(first.column), first.what})
                                              : first.what;
    const std::string line = std::to_string(first.line);
    summary += text.skipped == 1 ? Fill(Tr("Reading", "; line %1 skipped: %2"), {line, what})
                                 : Fill(Tr("Reading", "; %1 skipped, the first on line %2: %3"),
                                        {WithThousands(static_cast<std::size_t>(text.skipped)), line, what});
  }
  if (text.mixedForms) summary += Tr("Reading", "; read both as one-line puzzles and as nine-line grids");
  return summary;
}

}  // namespace quilvane
