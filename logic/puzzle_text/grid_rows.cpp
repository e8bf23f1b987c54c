// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Grid rows: plain, spaced, framed, box-drawn, spreadsheet and dash-marked.

#include "puzzle_text/grid_rows.h"

#include <vector>

#include "text/translation.h"

namespace quilvane {
namespace {

constexpr std::size_t kRowCells = 9;

// '-' counts as an empty cell only in the dashes reading; otherwise BarAt takes it for a line.
constexpr bool IsGridCell(char c, bool dashes) {
  return IsGivenDigit(c) || c == '.' || c == '0' || c == '*' || c == '_' || (dashes && c == '-');
}
constexpr std::uint8_t CellValue(char c) { return static_cast<std::uint8_t>(IsGivenDigit(c) ? c - '0' : 0); }

// Byte length of the bar starting at `at`, 0 when there is none.
std::size_t BarAt(std::string_view text, std::size_t at, bool dashes) {
  const char c = text[at];
  if (c == '|' || c == '+' || (c == '-' && !dashes)) return 1;
  // Box-drawing characters are three UTF-8 bytes, E2 94 xx or E2 95 xx; the at + 2 check keeps all
  // three inside the text.
  const bool box = at + 2 < text.size() && c == '\xE2' && (text[at + 1] == '\x94' || text[at + 1] == '\x95');
  return box ? 3 : 0;
}

struct Parts {
  std::vector<std::string_view> parts;  // empty parts left out
  bool framed = false;                  // at least one bar
};

Parts PartsBetweenBars(std::string_view trimmed, bool dashes) {
  Parts found;
  std::size_t start = 0;
  // The loop runs to k == size, where the end acts as a one-byte bar to flush the last part; only
  // a real bar sets framed. Example: "|53.|.7.|...|" gives parts "53.", ".7." and "...".
  for (std::size_t k = 0; k <= trimmed.size();) {
    const std::size_t bar = k < trimmed.size() ? BarAt(trimmed, k, dashes) : 1;
    if (bar == 0) {
      ++k;
      continue;
    }
    if (k > start) found.parts.push_back(trimmed.substr(start, k - start));
    found.framed = found.framed || k < trimmed.size();
    k += bar;
    start = k;
  }
  return found;
}

// A part's cells are its characters other than blanks; or, when framed and
// laid out one, two or three columns a cell, its columns, blank ones empty.
bool ReadPart(std::string_view part, std::size_t count, bool dashes, bool framed, std::uint8_t* out) {
  std::size_t cells = 0;
  for (char c : part) {
    if (IsBlank(c)) continue;
    if (!IsGridCell(c, dashes)) return false;
    if (cells < count) out[cells] = CellValue(c);
    ++cells;
  }
  if (cells == count) return true;
  // Fewer cells than needed may still fit a fixed-width layout, but only in a framed row; more
  // never do.
  if (!framed || cells > count) return false;
  const std::size_t size = part.size();
  // A part of count columns has one cell a column; 2*count+1 has a cell every second column from
  // column 1; 3*count every third from column 1. Example with count 3: "5  " has one cell and size
  // 3, so step 1 reads 5, 0, 0.
  const std::size_t step = size == count ? 1 : size == 2 * count + 1 ? 2 : size == 3 * count ? 3 : 0;
  if (step == 0) return false;
  const std::size_t first = step == 1 ? 0 : 1;
  for (std::size_t k = 0; k < size; ++k) {
    const bool cellColumn = k >= first && (k - first) % step == 0 && (k - first) / step < count;
    if (!cellColumn && !IsBlank(part[k])) return false;
    // Every one of the count cells is written here, so values left by the first pass do not
    // survive.
    if (cellColumn) out[(k - first) / step] = CellValue(part[k]);
  }
  return true;
}

bool ReadBetweenBars(std::string_view trimmed, bool dashes, GridRow& row) {
  const Parts found = PartsBetweenBars(trimmed, dashes);
  const std::size_t parts = found.parts.size();
  // Only one, three or nine parts divide the row evenly; each part must then hold exactly its
  // share.
  if (parts > 0 && kRowCells % parts == 0) {
    const std::size_t each = kRowCells / parts;
    bool read = true;
    for (std::size_t k = 0; read && k < parts; ++k) {
      read = ReadPart(found.parts[k], each, dashes, found.framed, row.data() + k * each);
    }
    if (read) return true;
  }
  // Bars that split the row unevenly: the cells alone, as they stand.
  std::size_t cells = 0;
  for (std::string_view part : found.parts) {
    for (char c : part) {
      if (IsBlank(c)) continue;
      if (!IsGridCell(c, dashes) || cells == kRowCells) return false;
      row[cells++] = CellValue(c);
    }
  }
  return cells == kRowCells;
}

// Nine fields split by ',' or ';' (a tenth, empty, after a closing separator).
bool ReadFields(std::string_view trimmed, GridRow& row) {
  // A comma anywhere makes ',' the separator, so a row mixing both splits only on commas.
  const char separator = trimmed.find(',') != std::string_view::npos ? ',' : ';';
  std::size_t field = 0;
  for (std::size_t start = 0; start <= trimmed.size(); ++field) {
    std::size_t end = trimmed.find(separator, start);
    if (end == std::string_view::npos) end = trimmed.size();
    const std::string_view text = Trimmed(trimmed.substr(start, end - start));
    // A tenth field is allowed only when empty and last, as in a row ending in a separator; any
    // other extra field fails.
    const bool closing = field == kRowCells && end == trimmed.size() && text.empty();
    if (!closing && (field >= kRowCells || text.size() > 1 || (text.size() == 1 && !IsGridCell(text[0], true)))) {
      return false;
    }
    if (field < kRowCells) row[field] = text.empty() ? 0 : CellValue(text[0]);
    start = end + 1;
  }
  return field >= kRowCells;
}

LineProblem RowProblem(const TextLine& line, std::string_view trimmed, bool fields) {
  const std::size_t offset = static_cast<std::size_t>(trimmed.data() - line.text.data());
  // With fields the count is separators plus one, e.g. "5,3,1" gives 3; otherwise grid cells, '-'
  // not among them.
  std::size_t cells = fields ? 1 : 0;
  for (std::size_t k = 0; k < trimmed.size(); ++k) {
    const char c = trimmed[k];
    const bool separator = fields && (c == ',' || c == ';');
    cells += fields ? separator : IsGridCell(c, false);
    // Bars are skipped whole so a box-drawing character's later bytes are not reported as strays.
    if (const std::size_t bar = BarAt(trimmed, k, false); bar > 0) {
      k += bar - 1;
    } else if (!separator && !IsBlank(c) && !IsGridCell(c, true)) {
      return StrayCharProblem(line, offset + k);
    }
  }
  return {line.number, 0,
          Fill(cells == 1 ? Tr("Reading", "%1 cell in this row; a grid row needs 9")
                          : Tr("Reading", "%1 cells in this row; a grid row needs 9"),
               {std::to_string(cells)})};
}

}  // namespace

std::variant<RowReading, LineProblem> ReadGridRow(const TextLine& line, std::string_view trimmed) {
  RowReading reading;
  const bool fields = trimmed.find_first_of(",;") != std::string_view::npos;
  if (fields) {
    if (ReadFields(trimmed, reading.cells)) return reading;
  } else {
    // '-' is first read as a line and only on failure as an empty cell: "53--7----" splits into
    // two parts holding three cells, fails, then reads as nine.
    if (ReadBetweenBars(trimmed, false, reading.cells)) return reading;
    reading.dashesAreCells = true;
    if (ReadBetweenBars(trimmed, true, reading.cells)) return reading;
  }
  return RowProblem(line, trimmed, fields);
}

}  // namespace quilvane
