// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ReadPuzzles on arbitrary bytes, and saved games of arbitrary grids.
//
// The input serves twice:
//  - as a file: reading must not crash, must give puzzles on non-decreasing lines
//    within the text or an error on a line within it, must not change when
//    '\n' becomes "\r\n" or a byte order mark is put in front, and every
//    puzzle read must save and read back as the same cells (a saved game's
//    time and level too, in format 2; for UTF-16 the lines are counted in
//    the decoded text, and the two changes are not made, as they would
//    change the encoding itself);
//  - as a grid, read byte by byte (a spent input reads 0): per cell one byte,
//    kind = byte % 4 and length = byte / 4 % 8, then that many bytes of text;
//    saving then reading must give the grid back exactly.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz_checks.h"
#include "puzzle_text/puzzle_reading.h"
#include "puzzle_text/saved_game.h"
#include "puzzle_text/text_decoding.h"

namespace {

using quilvane::fuzzing::Require;
using quilvane::fuzzing::LineCount;

using quilvane::CellContent;
using quilvane::CellKind;
using quilvane::PuzzleCells;
using quilvane::PuzzleText;
using quilvane::ReadError;

constexpr std::size_t kMaxPuzzlesRoundTripped = 32;

bool SameOutcome(const std::variant<PuzzleText, ReadError>& a, const std::variant<PuzzleText, ReadError>& b) {
  if (a.index() != b.index()) return false;
  if (const auto* error = std::get_if<ReadError>(&a)) {
    const auto& other = std::get<ReadError>(b);
    return error->line == other.line && error->message == other.message;
  }
  const auto& x = std::get<PuzzleText>(a);
  const auto& y = std::get<PuzzleText>(b);
  return x.savedGame == y.savedGame && x.facts == y.facts &&
         std::equal(x.puzzles.begin(), x.puzzles.end(), y.puzzles.begin(), y.puzzles.end(),
                    [](const auto& p, const auto& q) { return p.givens == q.givens && p.line == q.line; });
}

// The digits that line 1 of a saved game of these cells shows.
quilvane::DigitGrid LineDigits(const PuzzleCells& cells) {
  const std::string line = quilvane::PuzzleLine(cells);
  Require(line.size() == 81, "PuzzleLine is not 81 characters long");
  quilvane::DigitGrid digits{};
  for (int i = 0; i < 81; ++i) digits[i] = line[i] == '.' ? 0 : static_cast<std::uint8_t>(line[i] - '0');
  return digits;
}

void RequireRoundTrip(const PuzzleCells& cells) {
  const std::optional<std::string> file = quilvane::WritePuzzleFile(cells);
  Require(file.has_value(), "a small grid was too large to save");
  const auto reread = quilvane::ReadPuzzles(*file);
  const auto* text = std::get_if<PuzzleText>(&reread);
  Require(text != nullptr, "a saved game does not read back");
  Require(text->savedGame == cells, "a saved game reads back as other cells");
  Require(text->puzzles.size() == 1 && text->puzzles[0].line == 1, "a saved game is not one puzzle on line 1");
  Require(text->puzzles[0].givens == LineDigits(cells), "line 1 of a saved game reads as other givens");

  const auto line = quilvane::ReadPuzzles(quilvane::PuzzleLine(cells));
  const auto* lineText = std::get_if<PuzzleText>(&line);
  Require(lineText != nullptr && !lineText->savedGame && lineText->puzzles.size() == 1 &&
              lineText->puzzles[0].givens == LineDigits(cells),
          "PuzzleLine does not read back as its givens");
}

// Format 2 keeps the clock and the level beside the cells.
void RequireFactsRoundTrip(const PuzzleCells& cells, const quilvane::GameFacts& facts) {
  const std::optional<std::string> file = quilvane::WritePuzzleFile(cells, facts);
  Require(file.has_value(), "a small grid with its facts was too large to save");
  const auto reread = quilvane::ReadPuzzles(*file);
  const auto* text = std::get_if<PuzzleText>(&reread);
  Require(text != nullptr && text->savedGame == cells, "a format 2 saved game does not read back");
  Require(text->facts == facts, "a format 2 saved game reads back with other facts");
}

bool IsUtf16(std::string_view bytes) { return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"); }

// Lines as the reader counts them: in the decoded text, byte order mark aside.
int DecodedLineCount(std::string_view bytes) {
  const auto decoded = quilvane::DecodeText(bytes);
  const auto* text = std::get_if<quilvane::DecodedText>(&decoded);
  return text == nullptr ? 0 : LineCount(text->Text());
}

void CheckSaneReading(const std::variant<PuzzleText, ReadError>& result, std::string_view bytes) {
  const int lines = DecodedLineCount(bytes);
  if (const auto* error = std::get_if<ReadError>(&result)) {
    Require(!error->message.empty(), "an error without a message");
    Require(error->line >= 0 && error->line <= lines, "an error on a line outside the text");
    return;
  }
  const auto& text = std::get<PuzzleText>(result);
  Require(!text.puzzles.empty(), "a reading without puzzles and without an error");
  Require(text.skipped >= 0 && (text.skipped == 0 || (text.firstSkipped.line >= 1 && text.firstSkipped.line <= lines &&
                                                       !text.firstSkipped.what.empty())),
          "a skipped line outside the text or without a reason");
  int previous = 0;
  for (const auto& puzzle : text.puzzles) {
    // An XML collection may hold several games on one line.
    Require(puzzle.line >= std::max(previous, 1) && puzzle.line <= lines, "puzzle lines out of order or outside the text");
    previous = puzzle.line;
    for (std::uint8_t digit : puzzle.givens) Require(digit <= 9, "a given outside 0..9");
  }
  if (!text.savedGame) return;
  Require(text.puzzles.size() == 1, "a saved game with more than one puzzle");
  for (int i = 0; i < 81; ++i) {
    const std::uint8_t digit = text.puzzles[0].givens[i];
    if (digit == 0) continue;
    Require((*text.savedGame)[i] == CellContent{CellKind::Given, std::string(1, static_cast<char>('0' + digit))},
            "a saved game's cells differ from its line 1");
  }
}

void CheckEquivalentForms(const std::variant<PuzzleText, ReadError>& result, std::string_view bytes) {
  if (IsUtf16(bytes)) return;
  if (bytes.find('\r') == std::string_view::npos && bytes.find('\n') != std::string_view::npos) {
    std::string crlf;
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Require(SameOutcome(quilvane::ReadPuzzles(crlf), result), "CRLF line ends change the reading");
  }
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) != kByteOrderMark) {
    Require(SameOutcome(quilvane::ReadPuzzles(std::string(kByteOrderMark) + std::string(bytes)), result),
            "a byte order mark changes the reading");
  }
}

PuzzleCells GridFromBytes(std::string_view bytes) {
  std::size_t at = 0;
  auto next = [&] { return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at++]) : std::uint8_t{0}; };
  PuzzleCells cells;
  for (CellContent& cell : cells) {
    const std::uint8_t b = next();
    cell.kind = static_cast<CellKind>(b % 4);
    for (int k = b / 4 % 8; k > 0; --k) cell.text += static_cast<char>(next());
  }
  return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto result = quilvane::ReadPuzzles(bytes);
  CheckSaneReading(result, bytes);
  CheckEquivalentForms(result, bytes);
  if (const auto* text = std::get_if<PuzzleText>(&result)) {
    if (text->savedGame) {
      RequireRoundTrip(*text->savedGame);
      RequireFactsRoundTrip(*text->savedGame, text->facts);
    }
    const std::size_t count = std::min(text->puzzles.size(), kMaxPuzzlesRoundTripped);
    for (std::size_t k = 0; k < count; ++k) RequireRoundTrip(quilvane::CellsOfGivens(text->puzzles[k].givens));
  }
  RequireRoundTrip(GridFromBytes(bytes));
  return 0;
}
