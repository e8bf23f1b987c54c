// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the saved game: its format, round trips and damaged files.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_reading.h"
#include "puzzle_text/saved_game.h"

namespace quilvane {
namespace {

// Eighty-one characters, one per cell in row order, with '.' for an empty cell and a digit for a
// given; several expected files below are built from this line or its substrings.
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The Wikipedia example's givens, then the cells given here on top.
PuzzleCells Game(const std::map<int, CellContent>& extra) {
  // Value-initialised, so each cell starts at 0 and only the digits of kLine are set below.
  DigitGrid givens{};
  // Reads kCellCount characters, so kLine must be at least that long; '.' becomes 0 and a digit
  // character becomes its value.
  for (int i = 0; i < kCellCount; ++i) givens[i] = kLine[i] == '.' ? 0 : static_cast<std::uint8_t>(kLine[i] - '0');
  PuzzleCells cells = CellsOfGivens(givens);
  // The extras are applied after the givens, so they can replace a given with any kind or text.
  // Keys are row-major indexes: 2 is r1c3, 10 is r2c2 and 72 is r9c1, as the expected files below
  // show.
  for (const auto& [index, content] : extra) cells[index] = content;
  return cells;
}

// Writes with the default facts. On failure the expectation is recorded but the test goes on with
// an empty string, so later checks fail instead of the test stopping here.
std::string Saved(const PuzzleCells& cells) {
  const std::optional<std::string> file = WritePuzzleFile(cells);
  EXPECT_TRUE(file.has_value());
  return file.value_or("");
}

// Requires a clean read with exactly one puzzle and a saved game. On a read error it returns
// default cells, so the caller's comparison fails as well.
PuzzleCells ReadBack(const std::string& file) {
  const auto result = ReadPuzzles(file);
  if (const auto* error = std::get_if<ReadError>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  const PuzzleText& text = std::get<PuzzleText>(result);
  EXPECT_EQ(text.puzzles.size(), 1u);
  EXPECT_TRUE(text.savedGame.has_value());
  return text.savedGame.value_or(PuzzleCells{});
}

// Pins the format: files saved now must open in every later version.
TEST(WritePuzzleFile, WritesTheDocumentedFormat) {
  // Shows each kind, a multi-digit given, non-ASCII text, an empty text, and cell 80 restated as
  // the given it already is in kLine.
  const PuzzleCells cells = Game({{2, {CellKind::Entry, "4"}},
                                  {3, {CellKind::Temporary, "6"}},
                                  {10, {CellKind::Given, "12"}},
                                  {72, {CellKind::Entry, "\xE2\x9C\x93"}},
                                  {73, {CellKind::Temporary, ""}},
                                  {80, {CellKind::Given, "9"}}});
  // Line one equals kLine, since kLine[80] is already '9'. Only cells that line one cannot express
  // get a line, in index order. The restated given on cell 80 gets none, the empty temporary text
  // drops its text field, and each non-ASCII byte becomes '%' plus two uppercase hex digits.
  EXPECT_EQ(Saved(cells), kLine.substr(0, 80) + "9\n" +
                              "# Quilvane saved game, format 1\n"
                              "# entry r1c3 4\n"
                              "# temporary r1c4 6\n"
                              "# given r2c2 12\n"
                              "# entry r9c1 %E2%9C%93\n"
                              "# temporary r9c2\n"
                              "# end\n");
}

// Format 2: the clock and the level right after the header.
TEST(WritePuzzleFile, WritesTheTimeAndLevelInFormatTwo) {
  const PuzzleCells cells = Game({{2, {CellKind::Entry, "4"}}});
  // Passing facts moves the header to format 2. The time is in whole seconds, and time and level
  // come before any cell line.
  EXPECT_EQ(WritePuzzleFile(cells, GameFacts{754, "hard"}), kLine + "\n" +
                                                                "# Quilvane saved game, format 2\n"
                                                                "# time 754\n"
                                                                "# level hard\n"
                                                                "# entry r1c3 4\n"
                                                                "# end\n");
}

// Format 3: a game with help says so, and only such a game is written in it.
TEST(WritePuzzleFile, WritesHelpInFormatThree) {
  const PuzzleCells cells = Game({{2, {CellKind::Entry, "4"}}});
  // The third GameFacts field turns on help; a "# help" line with no value follows the level.
  EXPECT_EQ(WritePuzzleFile(cells, GameFacts{117, "medium", true}), kLine + "\n" +
                                                                         "# Quilvane saved game, format 3\n"
                                                                         "# time 117\n"
                                                                         "# level medium\n"
                                                                         "# help\n"
                                                                         "# entry r1c3 4\n"
                                                                         "# end\n");
}

// What is written and what must come back; the two differ where the writer cannot keep a value.
struct FactsCase {
  std::string name;
  GameFacts written;
  GameFacts read;
};

// Lets gtest show the case name in failure output instead of dumping the struct's bytes.
void PrintTo(const FactsCase& c, std::ostream* out) { *out << c.name; }

class SavedGameFacts : public testing::TestWithParam<FactsCase> {};

TEST_P(SavedGameFacts, ReadBackWithTheCells) {
  // One entry and one temporary, so the cells and the facts are checked together.
  const PuzzleCells cells = Game({{2, {CellKind::Entry, "4"}}, {3, {CellKind::Temporary, "6"}}});
  const std::optional<std::string> file = WritePuzzleFile(cells, GetParam().written);
  ASSERT_TRUE(file.has_value());
  const auto result = ReadPuzzles(*file);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(result));
  const PuzzleText& text = std::get<PuzzleText>(result);
  EXPECT_TRUE(text.savedGame == cells);
  // GameFacts is compared as a whole, so time, level and help must all match.
  EXPECT_EQ(text.facts, GetParam().read);
}

// A capitalised level does not come back; the reader refuses "# level Hard" (see
// LevelCapitalised), so it cannot be on the file. A negative time reads back as 0, and
// 5,000,000,000 as 999,999,999, the largest nine-digit number the reader takes.
INSTANTIATE_TEST_SUITE_P(
    Facts, SavedGameFacts,
    testing::Values(FactsCase{"TimeAndLevel", {754, "expert"}, {754, "expert"}},
                    FactsCase{"NoLevel", {3, ""}, {3, ""}},
                    FactsCase{"Helped", {117, "medium", true}, {117, "medium", true}},
                    FactsCase{"LevelNotLowercase", {3, "Hard"}, {3, ""}},
                    FactsCase{"NegativeTime", {-8, "easy"}, {0, "easy"}},
                    FactsCase{"TimeBeyondTheFormat", {5'000'000'000, ""}, {999'999'999, ""}}),
    [](const auto& info) { return info.param.name; });

// Games saved before the clock open as before, with no time spent.
TEST(ReadSavedGame, FormatOneHasNoFacts) {
  // A format-1 file, written without facts, must give GameFacts{} and not leave facts from some
  // other source.
  const auto result = ReadPuzzles(Saved(Game({{2, {CellKind::Entry, "4"}}})));
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(result));
  EXPECT_EQ(std::get<PuzzleText>(result).facts, GameFacts{});
}

TEST(ReadSavedGame, FactsMayStandAmongTheCells) {
  // Facts may follow cell lines, and spaces before the key and around the value are skipped: "#
  // time   42 " reads as 42 seconds.
  const auto result = ReadPuzzles(kLine + "\n# Quilvane saved game, format 2\n# entry r1c3 4\n# level easy\n"
                                          "# temporary r1c4 6\n#  time   42 \n# end\n");
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(result));
  EXPECT_EQ(std::get<PuzzleText>(result).facts, (GameFacts{42, "easy"}));
}

struct RoundTrip {
  std::string name;
  PuzzleCells cells;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.name; }

class SavedGameRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Each grid below must survive a write and a read unchanged.
TEST_P(SavedGameRoundTrip, ReadsBackTheSameCells) {
  const PuzzleCells& cells = GetParam().cells;
  const std::string file = Saved(cells);
  // Eighty-one cells plus the newline: the file's first line is exactly what PuzzleLine gives for
  // the same cells.
  EXPECT_EQ(file.substr(0, 82), PuzzleLine(cells) + "\n");
  EXPECT_TRUE(ReadBack(file) == cells);
}

// Editors and mail may turn line ends into CRLF or put a byte order mark in front.
TEST_P(SavedGameRoundTrip, SurvivesCrlfAndAByteOrderMark) {
  const PuzzleCells& cells = GetParam().cells;
  // The three UTF-8 byte order mark bytes, placed before the first puzzle line.
  std::string edited = "\xEF\xBB\xBF";
  // Every '\n' in the file becomes "\r\n". This passes for LineEndsInTexts too, so line ends
  // inside texts must be escaped by the writer; otherwise they would be rewritten here and read
  // back changed.
  for (char c : Saved(cells)) edited += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(ReadBack(edited) == cells);
}

// Starts from default cells and gives all of them the same kind and text; this is the largest a
// saved game gets in cell lines.
PuzzleCells EveryCellOfOneKind(CellKind kind, const std::string& text) {
  PuzzleCells cells;
  for (CellContent& cell : cells) cell = {kind, text};
  return cells;
}

// The grids cover an empty board, texts that must be escaped ('#', '%', line ends, a fake header
// and a fake "# end"), non-ASCII and control bytes including NUL, a 100,000-byte text, Empty cells
// that carry text, and every cell of one kind.
INSTANTIATE_TEST_SUITE_P(
    Grids, SavedGameRoundTrip,
    testing::Values(
        RoundTrip{"AllEmpty", PuzzleCells{}},
        RoundTrip{"GivensOnly", Game({})},
        RoundTrip{"EntriesAndTemporaries",
                  Game({{2, {CellKind::Entry, "4"}}, {3, {CellKind::Temporary, "6"}}, {80, {CellKind::Entry, "9"}}})},
        RoundTrip{"LongAndOddTexts", Game({{2, {CellKind::Entry, "12"}},
                                            {3, {CellKind::Entry, "abc"}},
                                            {5, {CellKind::Temporary, " 5 "}},
                                            {6, {CellKind::Entry, std::string(100000, '7')}}})},
        RoundTrip{"GivensThatAreNoOneDigit", Game({{0, {CellKind::Given, "0"}},
                                                   {1, {CellKind::Given, "55"}},
                                                   {4, {CellKind::Given, ""}},
                                                   {9, {CellKind::Given, " 6"}}})},
        RoundTrip{"EmptyTextsOfEveryKind",
                  Game({{2, {CellKind::Entry, ""}}, {3, {CellKind::Temporary, ""}}, {5, {CellKind::Given, ""}}})},
        RoundTrip{"EmptyCellsWithText", Game({{2, {CellKind::Empty, "x"}}, {3, {CellKind::Empty, "%"}}})},
        RoundTrip{"LineEndsInTexts", Game({{2, {CellKind::Entry, "1\n2"}},
                                           {3, {CellKind::Entry, "\r\n"}},
                                           {5, {CellKind::Temporary, "\r"}},
                                           {6, {CellKind::Entry, "\n# end\n"}}})},
        RoundTrip{"CommentsAndEscapesInTexts", Game({{2, {CellKind::Entry, "#"}},
                                                     {3, {CellKind::Entry, "# end"}},
                                                     {5, {CellKind::Entry, "%41"}},
                                                     {6, {CellKind::Entry, "%"}},
                                                     {7, {CellKind::Entry, "entry r1c1 5"}},
                                                     {8, {CellKind::Given, "# Quilvane saved game, format 1"}}})},
        RoundTrip{"NonAscii", Game({{2, {CellKind::Entry, "\xC3\xA9"}},
                                    {3, {CellKind::Temporary, "\xEF\xBC\x95"}},
                                    {5, {CellKind::Entry, "\xF0\x9F\x98\x80"}},
                                    {6, {CellKind::Given, "\xEF\xBB\xBF" "7"}}})},
        RoundTrip{"BytesThatAreNoText", Game({{2, {CellKind::Entry, std::string("\0\xFF\x01\x7F", 4)}},
                                              {3, {CellKind::Entry, "\t \x0B\x0C"}}})},
        RoundTrip{"EveryCellAnEntry", EveryCellOfOneKind(CellKind::Entry, "5")},
        RoundTrip{"EveryCellATemporary", EveryCellOfOneKind(CellKind::Temporary, "1 2")},
        RoundTrip{"EveryCellAGiven", EveryCellOfOneKind(CellKind::Given, "8")}),
    [](const auto& info) { return info.param.name; });

TEST(WritePuzzleFile, GivesNothingWhenTheFileCouldNotBeOpenedAgain) {
  // '%' triples when escaped: 81 cells of 70,000 make about 17 MB.
  EXPECT_FALSE(WritePuzzleFile(EveryCellOfOneKind(CellKind::Entry, std::string(70000, '%'))).has_value());

  // Grown to exactly the limit, the file is written and reads back; one byte more and it is not.
  PuzzleCells cells = EveryCellOfOneKind(CellKind::Entry, std::string(200000, 'a'));
  // About 81 × 200,000 bytes of plain text plus cell names; ASSERT_LT ensures the padding below is
  // a positive amount.
  const std::size_t size = Saved(cells).size();
  ASSERT_LT(size, kMaxPuzzleBytes);
  // 'b' needs no escaping, so each added byte grows the file by exactly one byte and lands it on
  // kMaxPuzzleBytes.
  cells[0].text.append(kMaxPuzzleBytes - size, 'b');
  const std::string atLimit = Saved(cells);
  EXPECT_EQ(atLimit.size(), kMaxPuzzleBytes);
  // A file of exactly the limit must still be readable, so the writer's limit and the reader's
  // agree.
  EXPECT_TRUE(ReadBack(atLimit) == cells);
  // One unescaped byte in another cell puts the file one byte over, and the writer must refuse it.
  cells[40].text += 'c';
  EXPECT_FALSE(WritePuzzleFile(cells).has_value());
  // The text shown to the player when saving fails this way.
  EXPECT_EQ(TooLargeToSaveMessage(),
            "The cells hold too much text to save: the file would be larger than 16 MB, too large to open again");
}

// Only givens of one digit from 1 to 9 reach line one. The "12" and "0" givens, the entry, the
// temporary and the Empty cell with text all become '.': kLine starts "53..7", and here the first
// five cells all read '.'.
TEST(PuzzleLine, OneDigitGivensOnly) {
  const PuzzleCells cells = Game({{0, {CellKind::Given, "12"}},
                                  {1, {CellKind::Entry, "3"}},
                                  {2, {CellKind::Temporary, "4"}},
                                  {3, {CellKind::Empty, "5"}},
                                  {4, {CellKind::Given, "0"}}});
  EXPECT_EQ(PuzzleLine(cells), "....." + kLine.substr(5));
}

struct DamagedCase {
  std::string name;
  std::string extraLines;  // after line 1, the puzzle
  int line;
  std::string message;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedSavedGame : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSavedGame, IsRefusedWithTheLine) {
  // The reader must give a ReadError, not a partly read game.
  const auto result = ReadPuzzles(kLine + "\n" + GetParam().extraLines);
  const auto* error = std::get_if<ReadError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, GetParam().line);
  EXPECT_EQ(error->message, GetParam().message);
}

const std::string kHeader = "# Quilvane saved game, format 1\n";
const std::string kHeader2 = "# Quilvane saved game, format 2\n";
const std::string kHeader3 = "# Quilvane saved game, format 3\n";
// The common start of most damage messages, after the "Line N: " prefix.
const std::string kDamaged = "the saved game is damaged here: ";

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedSavedGame,
    testing::Values(
        DamagedCase{"NewerFormat", "# Quilvane saved game, format 4\n# end\n", 2,
                    "Line 2: this game was saved in format 4, by a newer Quilvane; this version reads formats 1 to 3 only"},
        DamagedCase{"HeaderWithoutFormat", "# Quilvane saved game\n# end\n", 2,
                    "Line 2: " + kDamaged + "the line should read \"# Quilvane saved game, format 2\""},
        DamagedCase{"HeaderWithOddFormat", "# Quilvane saved game, format one\n# end\n", 2,
                    "Line 2: " + kDamaged + "the line should read \"# Quilvane saved game, format 2\""},
        DamagedCase{"UnknownKind", kHeader + "# entry r1c3 4\n# pencil r1c4 5\n# end\n", 4,
                    "Line 4: " + kDamaged + "a cell is given, entry, temporary or empty"},
        DamagedCase{"RowZero", kHeader + "# entry r0c3 4\n# end\n", 3, "Line 3: " + kDamaged + "cells are named r1c1 to r9c9"},
        DamagedCase{"RowTen", kHeader + "# entry r10c3 4\n# end\n", 3, "Line 3: " + kDamaged + "cells are named r1c1 to r9c9"},
        DamagedCase{"ColumnFirst", kHeader + "# entry c3r1 4\n# end\n", 3, "Line 3: " + kDamaged + "cells are named r1c1 to r9c9"},
        DamagedCase{"BadHexDigit", kHeader + "# entry r1c3 %G1\n# end\n", 3,
                    "Line 3: " + kDamaged + "the cell text is not escaped properly"},
        DamagedCase{"EscapeCutShort", kHeader + "# entry r1c3 4%4\n# end\n", 3,
                    "Line 3: " + kDamaged + "the cell text is not escaped properly"},
        DamagedCase{"UnescapedNonAscii", kHeader + "# entry r1c3 \xC3\xA9\n# end\n", 3,
                    "Line 3: " + kDamaged + "the cell text is not escaped properly"},
        DamagedCase{"TooManyFields", kHeader + "# entry r1c3 4 5\n# end\n", 3,
                    "Line 3: " + kDamaged + "a cell line reads \"# KIND rRcC TEXT\""},
        DamagedCase{"NoCell", kHeader + "# entry\n# end\n", 3, "Line 3: " + kDamaged + "a cell line reads \"# KIND rRcC TEXT\""},
        DamagedCase{"BareHash", kHeader + "#\n# end\n", 3, "Line 3: " + kDamaged + "a cell line reads \"# KIND rRcC TEXT\""},
        DamagedCase{"NoHash", kHeader + "entry r1c3 4\n# end\n", 3,
                    "Line 3: " + kDamaged + "every line after the first starts with '#'"},
        DamagedCase{"CellTwice", kHeader + "# entry r1c3 4\n# temporary r1c4 1\n# temporary r1c3 2\n# end\n", 5,
                    "Line 5: " + kDamaged + "cell r1c3 appears twice"},
        DamagedCase{"CellGivenOnLineOne", kHeader + "# entry r1c1 4\n# end\n", 3,
                    "Line 3: " + kDamaged + "cell r1c1 appears twice"},
        DamagedCase{"NoEnd", kHeader + "# entry r1c3 4\n# temporary r1c4 6\n", 4,
                    "Line 4: the saved game stops here, before its closing \"# end\" line; "
                    "the file may have been cut short"},
        DamagedCase{"CutInsideALine", kHeader + "# entry r1c3 4\n# tempor", 4,
                    "Line 4: " + kDamaged + "a cell line reads \"# KIND rRcC TEXT\""},
        DamagedCase{"PuzzleAfterTheEnd", kHeader + "# end\n\n" + kLine + "\n", 5,
                    "Line 5: nothing may follow the end of the saved game on line 3"},
        DamagedCase{"TimeInFormatOne", kHeader + "# time 12\n# end\n", 3,
                    "Line 3: " + kDamaged + "a cell is given, entry, temporary or empty"},
        DamagedCase{"TimeTwice", kHeader2 + "# time 12\n# time 13\n# end\n", 4, "Line 4: " + kDamaged + "time appears twice"},
        DamagedCase{"TimeNotANumber", kHeader2 + "# time 1m\n# end\n", 3,
                    "Line 3: " + kDamaged + "the time is a whole number of seconds, at most nine digits"},
        DamagedCase{"TimeTooLong", kHeader2 + "# time 1234567890\n# end\n", 3,
                    "Line 3: " + kDamaged + "the time is a whole number of seconds, at most nine digits"},
        DamagedCase{"TimeWithoutValue", kHeader2 + "# time\n# end\n", 3,
                    "Line 3: " + kDamaged + "the line reads \"# time SECONDS\" or \"# level NAME\""},
        DamagedCase{"LevelCapitalised", kHeader2 + "# level Easy\n# end\n", 3,
                    "Line 3: " + kDamaged + "a level is named in lowercase letters"},
        DamagedCase{"HelpInFormatTwo", kHeader2 + "# help\n# end\n", 3,
                    "Line 3: " + kDamaged + "a cell line reads \"# KIND rRcC TEXT\""},
        DamagedCase{"HelpTwice", kHeader3 + "# help\n# help\n# end\n", 4, "Line 4: " + kDamaged + "help appears twice"},
        DamagedCase{"HelpWithAValue", kHeader3 + "# help yes\n# end\n", 3,
                    "Line 3: " + kDamaged + "the line reads \"# help\""},
        DamagedCase{"CellLineInFormatTwo", kHeader2 + "# pencil r1c3 4\n# end\n", 3,
                    "Line 3: " + kDamaged + "a cell is given, entry, temporary or empty"},
        DamagedCase{"CommentAfterTheEnd", kHeader + "# entry r1c3 4\n# end\n# more\n", 5,
                    "Line 5: nothing may follow the end of the saved game on line 4"}),
    [](const auto& info) { return info.param.name; });

// What other programs see, and what a tolerant editor may leave behind.
TEST(ReadSavedGame, AcceptsBlankLinesRunsOfBlanksAndLowercaseHex) {
  // Blank lines before, inside and after the game, a tab or runs of spaces between fields,
  // trailing blanks after "end" and lowercase hex are all accepted; "%c3%A9" decodes to the same
  // two bytes as uppercase would.
  const std::string file = kLine + "\n" + kHeader + "\n#\tentry  r1c3   %c3%A9\n\n#  end  \n\n";
  PuzzleCells expected = Game({{2, {CellKind::Entry, "\xC3\xA9"}}});
  EXPECT_TRUE(ReadBack(file) == expected);
}

TEST(ReadSavedGame, FirstPuzzleIsLineOne) {
  // The saved file is also a puzzle file: its first line is read as an ordinary puzzle.
  const auto result = ReadPuzzles(Saved(Game({{2, {CellKind::Entry, "4"}}, {10, {CellKind::Given, "12"}}})));
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(result));
  const FoundPuzzle& puzzle = std::get<PuzzleText>(result).puzzles.at(0);
  EXPECT_EQ(puzzle.line, 1);
  // Cell 0 keeps kLine's given 5, and cell 2 holds an entry, which is not a given, so it reads as
  // 0.
  EXPECT_EQ(puzzle.givens[0], 5);
  EXPECT_EQ(puzzle.givens[2], 0);
  EXPECT_EQ(puzzle.givens[10], 0);  // "12" is no one-digit given
}

}  // namespace
}  // namespace quilvane
