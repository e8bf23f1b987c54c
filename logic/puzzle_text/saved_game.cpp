// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Writes and reads the saved game.

#include "puzzle_text/saved_game.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_text/cell_text_escape.h"
#include "puzzle_text/puzzle_lines.h"

namespace quilvane {
namespace {

constexpr std::string_view kMark = "# Quilvane saved game";
constexpr std::string_view kFormatLead = ", format ";
constexpr std::string_view kFormat = "1";
constexpr std::string_view kEnd = "end";

struct KindName {
  CellKind kind;
  std::string_view name;
};
constexpr std::array<KindName, 4> kKindNames = {{{CellKind::Empty, "empty"},
                                                 {CellKind::Given, "given"},
                                                 {CellKind::Entry, "entry"},
                                                 {CellKind::Temporary, "temporary"}}};

std::string_view NameOf(CellKind kind) {
  for (const KindName& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  return {};
}

std::optional<CellKind> KindNamed(std::string_view name) {
  for (const KindName& entry : kKindNames) {
    if (entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

std::string CellTag(int index) {
  return "r" + std::to_string(RowOf(index) + 1) + "c" + std::to_string(ColumnOf(index) + 1);
}

std::optional<int> CellTagged(std::string_view name) {
  const bool wellFormed = name.size() == 4 && name[0] == 'r' && name[2] == 'c' && name[1] >= '1' &&
                          name[1] <= '9' && name[3] >= '1' && name[3] <= '9';
  if (!wellFormed) return std::nullopt;
  return IndexOf(name[1] - '1', name[3] - '1');
}

// At most four: enough to tell a line with too many fields.
std::vector<std::string_view> FieldsOf(std::string_view text) {
  std::vector<std::string_view> fields;
  while (fields.size() < 4) {
    text = Trimmed(text);
    if (text.empty()) break;
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return fields;
}

ReadError Damaged(int line, std::string_view why) {
  return LineError(line, "the saved game is damaged here: " + std::string(why));
}

std::optional<ReadError> CheckHeader(const TextLine& header) {
  std::string_view rest = Trimmed(header.text).substr(kMark.size());
  if (rest.substr(0, kFormatLead.size()) == kFormatLead) {
    const std::string_view format = rest.substr(kFormatLead.size());
    if (format == kFormat) return std::nullopt;
    if (!format.empty() && format.find_first_not_of("0123456789") == std::string_view::npos) {
      return LineError(header.number, "this game was saved in format " + std::string(format) +
                                          ", by a newer Quilvane; this version reads format 1 only");
    }
  }
  return Damaged(header.number, "the line should read \"# Quilvane saved game, format 1\"");
}

// One "# KIND rRcC TEXT" line into cells; listed marks the cells already set.
std::optional<ReadError> ReadCellLine(const TextLine& line, std::string_view trimmed, PuzzleCells& cells,
                                      std::array<bool, kCellCount>& listed) {
  if (trimmed.front() != '#') return Damaged(line.number, "every line after the first starts with '#'");
  const std::vector<std::string_view> fields = FieldsOf(trimmed.substr(1));
  if (fields.size() < 2 || fields.size() > 3) {
    return Damaged(line.number, "a cell line reads \"# KIND rRcC TEXT\"");
  }
  const std::optional<CellKind> kind = KindNamed(fields[0]);
  if (!kind) return Damaged(line.number, "a cell is given, entry, temporary or empty");
  const std::optional<int> cell = CellTagged(fields[1]);
  if (!cell) return Damaged(line.number, "cells are named r1c1 to r9c9");
  std::optional<std::string> text = UnescapeCellText(fields.size() == 3 ? fields[2] : std::string_view());
  if (!text) return Damaged(line.number, "the cell text is not escaped properly");
  if (listed[*cell]) return Damaged(line.number, "cell " + CellTag(*cell) + " appears twice");
  listed[*cell] = true;
  cells[*cell] = CellContent{*kind, std::move(*text)};
  return std::nullopt;
}

bool IsEndLine(std::string_view trimmed) {
  if (trimmed.front() != '#') return false;
  const std::vector<std::string_view> fields = FieldsOf(trimmed.substr(1));
  return fields.size() == 1 && fields[0] == kEnd;
}

// After "# end" only blank lines may come.
std::optional<ReadError> CheckNothingFollows(LineCursor& lines, int endLine) {
  TextLine line;
  while (lines.Next(line)) {
    if (Trimmed(line.text).empty()) continue;
    return LineError(line.number, "nothing may follow the end of the saved game on line " + std::to_string(endLine));
  }
  return std::nullopt;
}

}  // namespace

bool IsSavedGameHeader(std::string_view trimmed) { return trimmed.substr(0, kMark.size()) == kMark; }

std::variant<PuzzleCells, ReadError> ReadSavedGame(const TextLine& header, LineCursor& lines,
                                                   const DigitGrid& firstLine) {
  if (std::optional<ReadError> error = CheckHeader(header)) return *error;
  PuzzleCells cells = CellsOfGivens(firstLine);
  std::array<bool, kCellCount> listed{};
  for (int i = 0; i < kCellCount; ++i) listed[i] = firstLine[i] != 0;
  TextLine line;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (IsEndLine(trimmed)) {
      if (std::optional<ReadError> error = CheckNothingFollows(lines, line.number)) return *error;
      return cells;
    }
    if (std::optional<ReadError> error = ReadCellLine(line, trimmed, cells, listed)) return *error;
  }
  return LineError(lines.LinesRead(), "the saved game stops here, before its closing \"# end\" line; "
                                      "the file may have been cut short");
}

std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells) {
  const std::string firstLine = PuzzleLine(cells);
  std::string file = firstLine + '\n';
  file += std::string(kMark) + std::string(kFormatLead) + std::string(kFormat) + '\n';
  for (int i = 0; i < kCellCount; ++i) {
    const CellContent& cell = cells[i];
    const bool saidAll = firstLine[i] != '.' || (cell.kind == CellKind::Empty && cell.text.empty());
    if (saidAll) continue;
    file += "# " + std::string(NameOf(cell.kind)) + " " + CellTag(i);
    if (!cell.text.empty()) file += " " + EscapeCellText(cell.text);
    file += '\n';
    if (file.size() > kMaxPuzzleBytes) return std::nullopt;  // stop before building more
  }
  file += "# " + std::string(kEnd) + "\n";
  if (file.size() > kMaxPuzzleBytes) return std::nullopt;
  return file;
}

std::string TooLargeToSaveMessage() {
  return "The cells hold too much text to save: the file would be larger than " +
         std::to_string(kMaxPuzzleBytes >> 20) + " MB, too large to open again";
}

}  // namespace quilvane
