// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads one-line puzzles and grid rows, naming the line and column of a stray character.

#include "puzzle_text/puzzle_lines.h"

#include <string>

namespace quilvane {
namespace {

constexpr std::size_t kRowCells = 9;
constexpr std::size_t kLineCells = kCellCount;

constexpr bool IsGivenDigit(char c) { return c >= '1' && c <= '9'; }
constexpr bool IsLineEmptyMark(char c) { return c == '.' || c == '0' || c == '-' || c == '*' || c == '_'; }
// In a grid '-' draws lines, so it cannot also mark an empty cell.
constexpr bool IsGridEmptyMark(char c) { return c == '.' || c == '0' || c == '*' || c == '_'; }
constexpr bool IsGridSeparator(char c) { return c == '|' || c == '-' || c == '+' || IsBlank(c); }

// Every character before the first stray one is an ASCII cell, separator or
// blank, so the byte offset counts characters too.
ReadError StrayCharError(const TextLine& line, std::string_view trimmed, std::size_t at) {
  const std::size_t offset = static_cast<std::size_t>(trimmed.data() - line.text.data()) + at;
  return ReadError{line.number, "Line " + std::to_string(line.number) + ", column " +
                                    std::to_string(offset + 1) + ": " +
                                    DescribeCharAt(line.text, offset) +
                                    " is not a digit or an empty-cell mark"};
}

}  // namespace

ReadError LineError(int line, std::string_view what) {
  return ReadError{line, "Line " + std::to_string(line) + ": " + std::string(what)};
}

LineShape ShapeOf(std::string_view trimmed) {
  std::size_t lineCells = 0;
  std::size_t gridCells = 0;
  bool separatorsOnly = true;
  for (char c : trimmed) {
    lineCells += IsGivenDigit(c) || IsLineEmptyMark(c);
    gridCells += IsGivenDigit(c) || IsGridEmptyMark(c);
    separatorsOnly = separatorsOnly && IsGridSeparator(c);
  }
  if (lineCells == kLineCells && trimmed.size() == kLineCells) return LineShape::PuzzleLine;
  if (gridCells > kRowCells) return LineShape::PuzzleLine;
  return separatorsOnly ? LineShape::Separators : LineShape::GridRow;
}

std::optional<ReadError> ReadPuzzleLine(const TextLine& line, std::string_view trimmed, DigitGrid& givens) {
  for (std::size_t k = 0; k < trimmed.size(); ++k) {
    const char c = trimmed[k];
    if (!IsGivenDigit(c) && !IsLineEmptyMark(c)) return StrayCharError(line, trimmed, k);
    if (k < givens.size()) givens[k] = static_cast<std::uint8_t>(IsGivenDigit(c) ? c - '0' : 0);
  }
  if (trimmed.size() == kLineCells) return std::nullopt;
  return LineError(line.number, CountOf(trimmed.size(), "cell") + "; a puzzle line needs 81");
}

std::optional<ReadError> ReadGridRow(const TextLine& line, std::string_view trimmed, GridRow& row) {
  std::size_t cells = 0;
  for (std::size_t k = 0; k < trimmed.size(); ++k) {
    const char c = trimmed[k];
    if (IsGridSeparator(c)) continue;
    if (!IsGivenDigit(c) && !IsGridEmptyMark(c)) return StrayCharError(line, trimmed, k);
    if (cells < row.size()) row[cells] = static_cast<std::uint8_t>(IsGivenDigit(c) ? c - '0' : 0);
    ++cells;
  }
  if (cells == kRowCells) return std::nullopt;
  return LineError(line.number, CountOf(cells, "cell") + " in this row; a grid row needs 9");
}

}  // namespace quilvane
