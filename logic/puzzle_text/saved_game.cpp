// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Writes and reads the saved game.

#include "puzzle_text/saved_game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "puzzle_text/cell_text_escape.h"
#include "puzzle_text/puzzle_lines.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// A header is any trimmed line that starts with this mark; CheckHeader then expects kFormatLead
// and the format number straight after it, with nothing else on the line.
constexpr std::string_view kMark = "# Quilvane saved game";
constexpr std::string_view kFormatLead = ", format ";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kTime = "time";
constexpr std::string_view kLevel = "level";
constexpr std::string_view kHelp = "help";
// Nine digits and kMaxSeconds describe the same range, so every time the writer clamps to
// kMaxSeconds reads back through WholeNumber with kMaxTimeDigits.
constexpr std::size_t kMaxTimeDigits = 9;
constexpr std::int64_t kMaxSeconds = 999'999'999;
constexpr std::size_t kMaxLevelLength = 16;

struct KindName {
  CellKind kind;
  std::string_view name;
};
// One table serves both directions: NameOf for writing and KindNamed for reading, so a kind listed
// here round-trips under the same name.
constexpr std::array<KindName, 4> kKindNames = {{{CellKind::Empty, "empty"},
                                                 {CellKind::Given, "given"},
                                                 {CellKind::Entry, "entry"},
                                                 {CellKind::Temporary, "temporary"}}};

// A kind missing from kKindNames gives an empty name.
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

// Names a cell 1-based for the file, e.g. the cell at row 0, column 2 becomes "r1c3".
std::string CellTag(int index) {
  return "r" + std::to_string(RowOf(index) + 1) + "c" + std::to_string(ColumnOf(index) + 1);
}

// Inverse of CellTag: exactly four characters, lowercase letters, digits 1-9. "r3c5" gives
// IndexOf(2, 4); "R3C5" and "r10c1" are refused.
std::optional<int> CellTagged(std::string_view name) {
  const bool wellFormed = name.size() == 4 && name[0] == 'r' && name[2] == 'c' && name[1] >= '1' &&
                          name[1] <= '9' && name[3] >= '1' && name[3] <= '9';
  if (!wellFormed) return std::nullopt;
  return IndexOf(name[1] - '1', name[3] - '1');
}

ReadError Damaged(int line, std::string_view why) {
  return LineError(line, Fill(Tr("Reading", "the saved game is damaged here: %1"), {why}));
}

// The format named on the header line: 1, 2 or 3.
std::variant<int, ReadError> CheckHeader(const TextLine& header) {
  // The caller has matched kMark already (IsSavedGameHeader), so cutting it off is in range. For
  // "# Quilvane saved game, format 2" rest is ", format 2" and the result is 2; "format 12" gets
  // the newer-version message, and "format x" or a missing lead reads as damaged.
  std::string_view rest = Trimmed(header.text).substr(kMark.size());
  if (rest.substr(0, kFormatLead.size()) == kFormatLead) {
    const std::string_view format = rest.substr(kFormatLead.size());
    if (format == "1" || format == "2" || format == "3") return format[0] - '0';
    if (!format.empty() && format.find_first_not_of("0123456789") == std::string_view::npos) {
      return LineError(header.number, Fill(Tr("Reading", "this game was saved in format %1, by a newer Quilvane; "
                                                         "this version reads formats 1 to 3 only"),
                                           {format}));
    }
  }
  return Damaged(header.number, Tr("Reading", "the line should read \"# Quilvane saved game, format 2\""));
}

// Used both when reading a level and when writing, so the writer never writes a level the reader
// would refuse: one to kMaxLevelLength letters a-z.
bool IsLevelName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxLevelLength &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// What a format 2 or 3 file says beyond the cells, each at most once.
struct FactsRead {
  // The flags are kept apart from the values so a second line is refused even when the first
  // carried a default value such as time 0.
  GameFacts facts;
  bool time = false;
  bool level = false;
  bool help = false;
};

// "# help" (format 3): the game had help.
std::optional<ReadError> ReadHelpLine(int number, const std::vector<std::string_view>& fields, FactsRead& read) {
  if (read.help) return Damaged(number, Tr("Reading", "help appears twice"));
  if (fields.size() != 1) return Damaged(number, Tr("Reading", "the line reads \"# help\""));
  read.help = read.facts.helped = true;
  return std::nullopt;
}

// "# time SECONDS", "# level NAME" or, from format 3, "# help"; nothing when
// the line is none of them.
std::optional<std::optional<ReadError>> ReadFactLine(int number, int format,
                                                     const std::vector<std::string_view>& fields, FactsRead& read) {
  // The nested optional has three outcomes: an empty outer means the line is no fact, so
  // ReadGameLine goes on to read it as a cell; an empty inner means the fact was read; a set inner
  // is the error. Before format 3, "# help" is no fact and fails as a cell line of unknown kind.
  if (format >= 3 && fields[0] == kHelp) return ReadHelpLine(number, fields, read);
  const bool time = fields[0] == kTime, level = fields[0] == kLevel;
  if (!time && !level) return std::nullopt;
  bool& seen = time ? read.time : read.level;
  if (seen) return Damaged(number, Fill(Tr("Reading", "%1 appears twice"), {fields[0]}));
  // Marked seen before the field count is checked; a malformed line returns an error anyway, so
  // this only matters for a well-formed repeat.
  seen = true;
  if (fields.size() != 2) {
    return Damaged(number, Tr("Reading", "the line reads \"# time SECONDS\" or \"# level NAME\""));
  }
  if (level) {
    if (!IsLevelName(fields[1])) return Damaged(number, Tr("Reading", "a level is named in lowercase letters"));
    read.facts.level = std::string(fields[1]);
    return std::optional<ReadError>();
  }
  const std::optional<std::int64_t> seconds = WholeNumber(fields[1], kMaxTimeDigits);
  if (!seconds) return Damaged(number, Tr("Reading", "the time is a whole number of seconds, at most nine digits"));
  read.facts.seconds = *seconds;
  return std::optional<ReadError>();
}

// One "# KIND rRcC TEXT" line into cells; listed marks the cells already set.
std::optional<ReadError> ReadCellLine(const TextLine& line, const std::vector<std::string_view>& fields,
                                      PuzzleCells& cells, std::array<bool, kCellCount>& listed) {
  // Two fields are a cell with no text, as the writer leaves an empty text out; a third field
  // carries the escaped text.
  if (fields.size() < 2 || fields.size() > 3) {
    return Damaged(line.number, Tr("Reading", "a cell line reads \"# KIND rRcC TEXT\""));
  }
  const std::optional<CellKind> kind = KindNamed(fields[0]);
  if (!kind) return Damaged(line.number, Tr("Reading", "a cell is given, entry, temporary or empty"));
  const std::optional<int> cell = CellTagged(fields[1]);
  if (!cell) return Damaged(line.number, Tr("Reading", "cells are named r1c1 to r9c9"));
  std::optional<std::string> text = UnescapeCellText(fields.size() == 3 ? fields[2] : std::string_view());
  if (!text) return Damaged(line.number, Tr("Reading", "the cell text is not escaped properly"));
  if (listed[*cell]) return Damaged(line.number, Fill(Tr("Reading", "cell %1 appears twice"), {CellTag(*cell)}));
  listed[*cell] = true;
  cells[*cell] = CellContent{*kind, std::move(*text)};
  return std::nullopt;
}

// The caller passes non-empty lines only, so front() is defined. Fields are split on blanks, so
// "#end" and "#   end" close the game too.
bool IsEndLine(std::string_view trimmed) {
  if (trimmed.front() != '#') return false;
  const std::vector<std::string_view> fields = FieldsOf(trimmed.substr(1), 4);
  return fields.size() == 1 && fields[0] == kEnd;
}

// After "# end" only blank lines may come.
std::optional<ReadError> CheckNothingFollows(LineCursor& lines, int endLine) {
  TextLine line;
  while (lines.Next(line)) {
    if (Trimmed(line.text).empty()) continue;
    return LineError(line.number, Fill(Tr("Reading", "nothing may follow the end of the saved game on line %1"),
                                       {std::to_string(endLine)}));
  }
  return std::nullopt;
}

// One line between the header and "# end": a cell, or from format 2 a fact.
std::optional<ReadError> ReadGameLine(const TextLine& line, std::string_view trimmed, int format, SavedGame& game,
                                      FactsRead& facts, std::array<bool, kCellCount>& listed) {
  // The puzzle line was taken by the caller before the header, so every line here must be a
  // comment line.
  if (trimmed.front() != '#') return Damaged(line.number, Tr("Reading", "every line after the first starts with '#'"));
  const std::vector<std::string_view> fields = FieldsOf(trimmed.substr(1), 4);
  // Format 1 never looks at facts, so "# time 5" there fails as an unknown cell kind. A bare "#"
  // has no fields and is refused by ReadCellLine.
  if (format >= 2 && !fields.empty()) {
    if (std::optional<std::optional<ReadError>> fact = ReadFactLine(line.number, format, fields, facts)) {
      return *fact;
    }
  }
  return ReadCellLine(line, fields, game.cells, listed);
}

}  // namespace

// A prefix match only: any format number passes here, and CheckHeader decides whether it can be
// read.
bool IsSavedGameHeader(std::string_view trimmed) { return trimmed.substr(0, kMark.size()) == kMark; }

std::variant<SavedGame, ReadError> ReadSavedGame(const TextLine& header, LineCursor& lines,
                                                 const DigitGrid& firstLine) {
  const std::variant<int, ReadError> format = CheckHeader(header);
  if (const ReadError* error = std::get_if<ReadError>(&format)) return *error;
  SavedGame game{CellsOfGivens(firstLine), {}};
  FactsRead facts;
  std::array<bool, kCellCount> listed{};
  for (int i = 0; i < kCellCount; ++i) listed[i] = firstLine[i] != 0;
  TextLine line;
  while (lines.Next(line)) {
    const std::string_view trimmed = Trimmed(line.text);
    if (trimmed.empty()) continue;
    if (IsEndLine(trimmed)) {
      if (std::optional<ReadError> error = CheckNothingFollows(lines, line.number)) return *error;
      game.facts = std::move(facts.facts);
      return game;
    }
    // format holds an int here, since an error would have returned above.
    if (auto error = ReadGameLine(line, trimmed, std::get<int>(format), game, facts, listed)) return *error;
  }
  // The input ran out before "# end"; the error points at the last line read.
  return LineError(lines.LinesRead(), Tr("Reading", "the saved game stops here, before its closing \"# end\" line; "
                                                  "the file may have been cut short"));
}

namespace {

// Line 1, the header naming the format, then lines.
std::optional<std::string> WriteGame(const PuzzleCells& cells, std::string_view format, const std::string& facts) {
  const std::string firstLine = PuzzleLine(cells);
  std::string file = firstLine + '\n';
  file += std::string(kMark) + std::string(kFormatLead) + std::string(format) + '\n' + facts;
  for (int i = 0; i < kCellCount; ++i) {
    const CellContent& cell = cells[i];
    const bool saidAll = firstLine[i] != '.' || (cell.kind == CellKind::Empty && cell.text.empty());
    if (saidAll) continue;
    file += "# " + std::string(NameOf(cell.kind)) + " " + CellTag(i);
    if (!cell.text.empty()) file += " " + EscapeCellText(cell.text);
    file += '\n';
    // Checked per cell so a grid of huge texts stops growing at the first cell past the limit; the
    // check after "# end" covers the closing line and files with no cell lines.
    if (file.size() > kMaxPuzzleBytes) return std::nullopt;  // stop before building more
  }
  file += "# " + std::string(kEnd) + "\n";
  if (file.size() > kMaxPuzzleBytes) return std::nullopt;
  return file;
}

}  // namespace

std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells) { return WriteGame(cells, "1", {}); }

// A game without help stays in format 2, which older versions read.
std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells, const GameFacts& facts) {
  // Clamping puts negative times at 0 and huge ones at kMaxSeconds, so the file always passes the
  // reader's nine-digit check. A help line selects format 3; without it the file stays in format
  // 2.
  std::string lines = "# " + std::string(kTime) + " " + std::to_string(std::clamp<std::int64_t>(facts.seconds, 0, kMaxSeconds)) + "\n";
  if (IsLevelName(facts.level)) lines += "# " + std::string(kLevel) + " " + facts.level + "\n";
  if (facts.helped) lines += "# " + std::string(kHelp) + "\n";
  return WriteGame(cells, facts.helped ? "3" : "2", lines);
}

std::string TooLargeToSaveMessage() {
  // kMaxPuzzleBytes is 16 << 20, so the shift gives 16 and the message says 16 MB.
  return Fill(Tr("Reading", "The cells hold too much text to save: the file would be larger than %1 MB, too large to "
                            "open again"),
              {std::to_string(kMaxPuzzleBytes >> 20)});
}

}  // namespace quilvane
