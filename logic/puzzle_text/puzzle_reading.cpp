// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ReadPuzzles: gathers the puzzles of a text line by line.

#include "puzzle_text/puzzle_reading.h"

#include <optional>
#include <utility>

#include "puzzle_text/puzzle_lines.h"
#include "puzzle_text/saved_game.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {
namespace {

constexpr int kGridRows = 9;

// Collects puzzles from the lines that are neither blank nor comments: whole
// one-line puzzles at once, grids row by row.
class PuzzleGatherer {
 public:
  std::optional<ReadError> Take(const TextLine& line, std::string_view trimmed) {
    const LineShape shape = ShapeOf(trimmed);
    if (shape == LineShape::Separators) return std::nullopt;
    if (shape == LineShape::GridRow || rows_ > 0) return TakeRow(line, trimmed);
    FoundPuzzle puzzle;
    puzzle.line = line.number;
    if (std::optional<ReadError> error = ReadPuzzleLine(line, trimmed, puzzle.givens)) return error;
    puzzles_.push_back(puzzle);
    oneLinePuzzleAt_ = line.number;
    return std::nullopt;
  }

  // Only a saved game's header comes straight after its one puzzle line.
  bool JustReadFirstPuzzleLine(int lineNumber) const {
    return puzzles_.size() == 1 && oneLinePuzzleAt_ == lineNumber - 1;
  }

  std::optional<ReadError> Finish() const {
    if (rows_ > 0) {
      return LineError(grid_.line, "the grid that starts here has " + CountOf(rows_, "row") + "; a grid needs 9");
    }
    if (puzzles_.empty()) {
      return ReadError{0, "No puzzle found: there is no line of 81 cells and no grid of nine rows"};
    }
    return std::nullopt;
  }

  std::vector<FoundPuzzle> TakePuzzles() { return std::move(puzzles_); }

 private:
  std::optional<ReadError> TakeRow(const TextLine& line, std::string_view trimmed) {
    GridRow row{};
    if (std::optional<ReadError> error = ReadGridRow(line, trimmed, row)) return error;
    if (rows_ == 0) grid_ = FoundPuzzle{{}, line.number};
    for (std::size_t column = 0; column < row.size(); ++column) {
      grid_.givens[static_cast<std::size_t>(IndexOf(rows_, static_cast<int>(column)))] = row[column];
    }
    if (++rows_ < kGridRows) return std::nullopt;
    puzzles_.push_back(grid_);
    rows_ = 0;
    return std::nullopt;
  }

  std::vector<FoundPuzzle> puzzles_;
  FoundPuzzle grid_;  // the grid being read, while rows_ > 0
  std::size_t rows_ = 0;
  int oneLinePuzzleAt_ = 0;
};

std::variant<PuzzleText, ReadError> ReadGameAfter(const TextLine& header, LineCursor& lines,
                                                  PuzzleGatherer& gatherer) {
  PuzzleText text{gatherer.TakePuzzles(), std::nullopt, {}};
  std::variant<SavedGame, ReadError> game = ReadSavedGame(header, lines, text.puzzles.front().givens);
  if (ReadError* error = std::get_if<ReadError>(&game)) return std::move(*error);
  text.savedGame = std::move(std::get<SavedGame>(game).cells);
  text.facts = std::move(std::get<SavedGame>(game).facts);
  return text;
}

}  // namespace

std::variant<PuzzleText, ReadError> ReadPuzzles(std::string_view bytes) {
  if (bytes.size() > kMaxPuzzleBytes) {
    return ReadError{0, "The file is larger than " + std::to_string(kMaxPuzzleBytes >> 20) + " MB"};
  }
  if (!IsText(bytes)) return ReadError{0, "This is not a text file"};
  LineCursor lines(WithoutByteOrderMark(bytes));
  PuzzleGatherer gatherer;
  TextLine line;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (trimmed.front() != '#') {
      if (std::optional<ReadError> error = gatherer.Take(line, trimmed)) return std::move(*error);
    } else if (IsSavedGameHeader(trimmed) && gatherer.JustReadFirstPuzzleLine(line.number)) {
      return ReadGameAfter(line, lines, gatherer);
    }
  }
  if (std::optional<ReadError> error = gatherer.Finish()) return std::move(*error);
  return PuzzleText{gatherer.TakePuzzles(), std::nullopt};
}

}  // namespace quilvane
