// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reading single lines: one-line puzzles found among other columns, frames and titles.

#include "puzzle_text/puzzle_lines.h"

#include <algorithm>
#include <utf8/unchecked.h>
#include <vector>

#include "text/translation.h"

namespace quilvane {
namespace {

constexpr std::size_t kLineCells = kCellCount;
// A run longer than a grid row is taken for a puzzle line that went wrong.
constexpr std::size_t kRowCells = 9;

struct Run {
  std::size_t start;
  std::size_t size;
};

// Maximal runs of consecutive line-cell characters, as byte offsets and lengths within trimmed.
std::vector<Run> RunsOfLineCells(std::string_view trimmed) {
  std::vector<Run> runs;
  for (std::size_t k = 0; k < trimmed.size();) {
    if (!IsLineCell(trimmed[k])) {
      ++k;
      continue;
    }
    const std::size_t start = k;
    while (k < trimmed.size() && IsLineCell(trimmed[k])) ++k;
    runs.push_back({start, k - start});
  }
  return runs;
}

// Length in bytes of the UTF-8 character starting at `at`.
std::size_t CharSize(std::string_view text, std::size_t at) {
  auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
  // Advances past one code point by the length its lead byte gives: 1 for ASCII, 3 for a
  // box-drawing character.
  utf8::unchecked::next(it);
  return static_cast<std::size_t>(it - text.begin()) - at;
}

bool IsBoxDrawing(std::string_view text, std::size_t at) {
  // U+2500..U+257F: E2 94 80 .. E2 95 BF.
  return at + 2 < text.size() && text[at] == '\xE2' && (text[at + 1] == '\x94' || text[at + 1] == '\x95');
}

}  // namespace

ReadError ErrorOf(const LineProblem& problem) {
  const std::string line = std::to_string(problem.line);
  const std::string where = problem.column > 0 ? Fill(Tr("Reading", "Line %1, column %2"),
                                                      {line, std::to_string(problem.column)})
                                               : Fill(Tr("Reading", "Line %1"), {line});
  return ReadError{problem.line, Fill(Tr("Reading", "%1: %2"), {where, problem.what})};
}

ReadError LineError(int line, std::string_view what) { return ErrorOf({line, 0, std::string(what)}); }

LineProblem StrayCharProblem(const TextLine& line, std::size_t at) {
  const std::string_view before = line.text.substr(0, at);
  // Columns count characters, not bytes: every byte that is not a UTF-8 continuation byte
  // (10xxxxxx) starts one. In "│5x", x at byte 4 is column 3.
  const auto column = std::count_if(before.begin(), before.end(), [](char c) { return (c & 0xC0) != 0x80; }) + 1;
  return {line.number, static_cast<int>(column),
          Fill(Tr("Reading", "%1 is not a digit or an empty-cell mark"), {DescribeCharAt(line.text, at)})};
}

PuzzleRuns FindPuzzleRuns(std::string_view trimmed) {
  PuzzleRuns found;
  for (const Run& run : RunsOfLineCells(trimmed)) {
    if (run.size != kLineCells) continue;
    // Every 81-cell run is counted, but only the first is kept; shorter or longer runs are not
    // puzzles here.
    if (found.count++ == 0) found.first = trimmed.substr(run.start, run.size);
  }
  return found;
}

DigitGrid GivensOfRun(std::string_view run) {
  DigitGrid givens{};
  for (std::size_t k = 0; k < givens.size() && k < run.size(); ++k) {
    givens[k] = static_cast<std::uint8_t>(IsGivenDigit(run[k]) ? run[k] - '0' : 0);
  }
  return givens;
}

// The longest run takes in its neighbours across one stray character each,
// while the cells stay within 81: a letter or blank typed into a puzzle.
std::optional<LineProblem> DamagedPuzzleLine(const TextLine& line, std::string_view trimmed) {
  const std::vector<Run> runs = RunsOfLineCells(trimmed);
  const auto longest = std::max_element(runs.begin(), runs.end(), [](Run a, Run b) { return a.size < b.size; });
  // max_element takes the first of equally long runs; a run of nine or fewer may be a grid row, so
  // it names no damage.
  if (longest == runs.end() || longest->size <= kRowCells) return std::nullopt;
  auto first = longest;
  auto last = longest;
  std::size_t cells = longest->size;
  auto joined = [&](Run left, Run right, std::size_t added) {
    const std::size_t gapStart = left.start + left.size;
    // Neighbours join only across a gap of exactly one character, counted in UTF-8 bytes, and
    // while the total stays within 81.
    return right.start - gapStart == CharSize(trimmed, gapStart) && cells + added <= kLineCells;
  };
  while (first != runs.begin() && joined(*(first - 1), *first, (first - 1)->size)) cells += (--first)->size;
  while (last + 1 != runs.end() && joined(*last, *(last + 1), (last + 1)->size)) cells += (++last)->size;
  const std::size_t offset = static_cast<std::size_t>(trimmed.data() - line.text.data());
  // When a neighbour was joined, the stray is the gap after the leftmost joined run: 40 cells,
  // 'x', 41 cells joins to 81 and points at the 'x'.
  if (first != last) return StrayCharProblem(line, offset + first->start + first->size);
  const std::string count = std::to_string(cells);
  return LineProblem{line.number, 0,
                     Fill(cells == 1 ? Tr("Reading", "%1 cell; a puzzle line needs 81")
                                     : Tr("Reading", "%1 cells; a puzzle line needs 81"),
                          {count})};
}

bool IsFrameLine(std::string_view trimmed) {
  for (std::size_t k = 0; k < trimmed.size();) {
    // Box-drawing characters are skipped as three bytes; every other byte must be a rule mark or a
    // blank.
    if (IsBoxDrawing(trimmed, k)) {
      k += 3;
      continue;
    }
    const char c = trimmed[k++];
    if (c != '-' && c != '=' && c != '+' && c != '|' && c != '*' && c != ':' && !IsBlank(c)) return false;
  }
  return !trimmed.empty();
}

bool HasJunctions(std::string_view trimmed) {
  // True when the line holds anything but '-', '|', space or tab, such as '+', '=' or a
  // box-drawing byte.
  return trimmed.find_first_not_of("-| \t") != std::string_view::npos;
}

bool IsTitleLine(std::string_view trimmed) {
  int letters = 0;
  for (std::size_t k = 0; k < trimmed.size(); k += CharSize(trimmed, k)) {
    const char c = trimmed[k];
    const bool ascii = (c & 0x80) == 0;
    // (c | 0x20) folds ASCII capitals to lower case; a non-ASCII character other than box drawing
    // counts as a letter, each once since k steps by whole characters.
    letters += ascii ? ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') : !IsBoxDrawing(trimmed, k);
  }
  const std::vector<Run> runs = RunsOfLineCells(trimmed);
  // Two letters make a title unless a run of line cells longer than a grid row suggests a puzzle
  // line.
  return letters >= 2 && std::none_of(runs.begin(), runs.end(), [](Run run) { return run.size > kRowCells; });
}

}  // namespace quilvane
