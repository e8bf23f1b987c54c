// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The words hints use for cells, units and digits.

#include "hints/hint_wording.h"

#include <array>
#include <bit>
#include <set>

#include "text/translation.h"

namespace quilvane {
namespace {

// The words hints join lists with, translated where they join them.
constexpr std::array<const char*, 2> kConjunctions{QUILVANE_TR_NOOP("Hints", "and"), QUILVANE_TR_NOOP("Hints", "or")};

// "column 7" or "columns 7 and 8".
std::string Numbered(bool rows, const std::vector<int>& numbers) {
  std::vector<std::string> words;
  // Cells count rows and columns from 0, so each is named from 1: the numbers {6, 7} become
  // "columns 7 and 8".
  for (const int number : numbers) words.push_back(std::to_string(number + 1));
  const bool many = numbers.size() > 1;
  const std::string pattern = rows ? (many ? Tr("Hints", "rows %1") : Tr("Hints", "row %1"))
                                   : (many ? Tr("Hints", "columns %1") : Tr("Hints", "column %1"));
  return Fill(pattern, {JoinWords(words, kConjunctions[0])});
}

// Groups by row (the row named first) or by column.
std::vector<std::string> Groups(const std::vector<int>& cells, bool byRow) {
  std::vector<std::string> groups;
  std::set<int> outer;
  // The set sorts and drops repeats, so there is one group per line, in ascending order.
  for (const int cell : cells) outer.insert(byRow ? RowOf(cell) : ColumnOf(cell));
  for (const int line : outer) {
    std::set<int> inner;
    for (const int cell : cells) {
      // Gathers this line's cells by their place on the other axis: cells 15 and 16 (row index 1,
      // columns 6 and 7) give "row 2, columns 7 and 8".
      if ((byRow ? RowOf(cell) : ColumnOf(cell)) == line) inner.insert(byRow ? ColumnOf(cell) : RowOf(cell));
    }
    groups.push_back(Numbered(byRow, {line}) + ", " + Numbered(!byRow, {inner.begin(), inner.end()}));
  }
  return groups;
}

// By row or by column, whichever makes fewer groups.
std::vector<std::string> FewestGroups(const std::vector<int>& cells) {
  std::vector<std::string> byRow = Groups(cells, true);
  std::vector<std::string> byColumn = Groups(cells, false);
  // A tie goes to rows. For cells at (0,6), (2,7) and (2,8), rows make 2 groups and columns make
  // 3, so rows win.
  return byColumn.size() < byRow.size() ? byColumn : byRow;
}

}  // namespace

// A single cell makes one group either way, so the tie picks the row form, "row 2, column 5".
std::string CellName(int cell) { return CellList({cell}); }

std::string UnitName(Unit unit) {
  const std::string pattern = unit.kind == UnitKind::Row      ? Tr("Hints", "row %1")
                              : unit.kind == UnitKind::Column ? Tr("Hints", "column %1")
                                                              : Tr("Hints", "box %1");
  return Fill(pattern, {std::to_string(unit.number + 1)});
}

std::string CellList(const std::vector<int>& cells) {
  // Commas inside the groups: semicolons keep them apart.
  std::string text;
  for (const std::string& group : FewestGroups(cells)) {
    // The first group stands alone; each later one is joined through a translatable pattern, so a
    // language can choose its own separator.
    text = text.empty() ? group : Fill(Tr("Cell lists", "%1; %2"), {text, group});
  }
  return text;
}

std::string CellSeries(const std::vector<int>& cells) {
  const std::vector<std::string> groups = FewestGroups(cells);
  std::string text;
  // Three groups A, B, C give "A, B, and C"; two give "A, and B"; one gives "A".
  for (std::size_t k = 0; k < groups.size(); ++k) {
    if (k == 0) {
      text = groups[k];
    } else if (k + 1 < groups.size()) {
      text += ", " + groups[k];
    } else {
      // Apart from the "and" of clauses: a language may join cells otherwise.
      text = Fill(Tr("Cell lists", "%1, and %2"), {text, groups[k]});
    }
  }
  return text;
}

std::string LinesNamed(bool rows, const std::vector<int>& lines) { return Numbered(rows, lines); }

std::string ThoseLines(bool rows) { return rows ? Tr("Hints", "those rows") : Tr("Hints", "those columns"); }

std::string CellListWithin(Unit unit, const std::vector<int>& cells) {
  // A box has no line to count within, so it gets the full cell names.
  if (unit.kind == UnitKind::Box) return CellList(cells);
  const bool row = unit.kind == UnitKind::Row;
  std::vector<int> numbers;
  for (const int cell : cells) numbers.push_back(row ? ColumnOf(cell) : RowOf(cell));
  // Numbers keep the order of cells and are not deduplicated.
  return Numbered(!row, numbers);
}

std::string DigitList(DigitMask digits, const char* conjunction) {
  std::vector<std::string> words;
  // rest &= rest - 1 clears the lowest set bit; bit 0 stands for digit 1. For example, bits 3 and
  // 6 give "4 or 7".
  for (DigitMask rest = digits; rest != 0; rest &= rest - 1) words.push_back(std::to_string(std::countr_zero(rest) + 1));
  return JoinWords(words, conjunction);
}

std::string TheDigits(DigitMask digits) {
  // The singular is used only when exactly one bit is set; the digits are always joined with
  // "and".
  return Fill(std::has_single_bit(digits) ? Tr("Hints", "the digit %1") : Tr("Hints", "the digits %1"),
              {DigitList(digits, kConjunctions[0])});
}

std::string JoinWords(const std::vector<std::string>& words, const char* conjunction) {
  // The conjunction arrives untranslated and is translated here.
  const std::string joiner = " " + Tr("Hints", conjunction) + " ";
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k) {
    // Commas go between all but the last pair: {a, b, c} gives "a, b and c".
    if (k > 0) text += k + 1 == words.size() ? joiner : ", ";
    text += words[k];
  }
  return text;
}

std::string Capitalized(std::string text) {
  // Only an ASCII lowercase first letter is raised; any other first character is left as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace quilvane
