// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of reading puzzle text: every form read, every refusal worded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "puzzle_text/puzzle_reading.h"

namespace quilvane {
namespace {

// The Wikipedia example puzzle, one line and as nine rows.
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kRows =
    "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n...419..5\n....8..79\n";
const std::string kBoxed =
    "+-------+-------+-------+\n"
    "| 5 3 . | . 7 . | . . . |\n"
    "| 6 . . | 1 9 5 | . . . |\n"
    "| . 9 8 | . . . | . 6 . |\n"
    "+-------+-------+-------+\n"
    "| 8 . . | . 6 . | . . 3 |\n"
    "| 4 . . | 8 . 3 | . . 1 |\n"
    "| 7 . . | . 2 . | . . 6 |\n"
    "+-------+-------+-------+\n"
    "| . 6 . | . . . | 2 8 . |\n"
    "| . . . | 4 1 9 | . . 5 |\n"
    "| . . . | . 8 . | . 7 9 |\n"
    "+-------+-------+-------+\n";
// The same framed by hand, with '-' for every empty cell.
const std::string kBoxedDashes =
    "+---+---+---+\n"
    "|53-|-7-|---|\n"
    "|6--|195|---|\n"
    "|-98|---|-6-|\n"
    "+---+---+---+\n"
    "|8--|-6-|--3|\n"
    "|4--|8-3|--1|\n"
    "|7--|-2-|--6|\n"
    "+---+---+---+\n"
    "|-6-|---|28-|\n"
    "|---|419|--5|\n"
    "|---|-8-|-79|\n"
    "+---+---+---+\n";
// Platinum Blonde, for lists; written with every empty mark a line allows.
const std::string kOther = "_*-0...12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...";
// What kOther reads as: its four different empty marks at the start all become '.'.
const std::string kOtherAsRead = ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...";
// 81 empty cells, which is what AsLine gives for a puzzle without givens.
const std::string kEmpty(81, '.');

// Row r of a one-line puzzle, its nine cells joined by `between`, each
// written through `cell` (a character to its text).
template <typename Cell>
std::string RowOf(const std::string& line, int r, const std::string& between, Cell cell) {
  // Builds row r from line[9r] to line[9r+8], putting between only before the second and later
  // cells; with a space and AsIs, row 1 of kLine becomes "6 . . 1 9 5 . . .".
  std::string row;
  for (int c = 0; c < 9; ++c) row += (c > 0 ? between : "") + cell(line[9 * r + c]);
  return row;
}

// Writes a cell as its own character, '.' included.
std::string AsIs(char c) { return std::string(1, c); }

// As Simple Sudoku prints a puzzle, indented, with its name below.
std::string SimpleSudokuFrame(const std::string& line) {
  std::string text = "  *-----------*\n";
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) text += "  |---+---+---|\n";
    const std::string row = RowOf(line, r, "", AsIs);
    text += "  |" + row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6, 3) + "|\n";
  }
  return text + "  *-----------*\n\n  Simple Sudoku\n  Version 4.2n\n";
}

// One box-drawn cell a part, three columns wide, blanks for empty cells.
std::string BoxDrawn(const std::string& line) {
  // Each cell is three columns wide, with '.' written as a blank; a different separator follows
  // every third cell, and a different rule line follows every third row.
  const auto cell = [](char c) { return std::string(" ") + (c == '.' ? ' ' : c) + " "; };
  std::string text = "\u250F\u2501\u2501\u2501\u252F\u2501\u2501\u2501\u2513\n";
  for (int r = 0; r < 9; ++r) {
    std::string row = "\u2503";
    for (int c = 0; c < 9; ++c) row += cell(line[9 * r + c]) + (c % 3 == 2 ? "\u2503" : "\u2502");
    text += row + "\n" + (r % 3 == 2 ? "\u2523\u2501\u2501\u2501\u254B\n" : "\u2520\u2500\u2500\u2500\u253C\n");
  }
  return text;
}

// Three cells a part, spaced, a blank for an empty cell, double rules.
std::string DoubleRuled(const std::string& line) {
  // With a space between cells, a row is 17 characters long, with cells at 0, 2 up to 16;
  // five-character substrings at 0, 6 and 12 take the three groups of three and leave out the
  // spaces at 5 and 11.
  const auto cell = [](char c) { return std::string(1, c == '.' ? ' ' : c); };
  std::string text = "\u2554\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2566\n";
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) text += "\u255E\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u256A\n";
    const std::string row = RowOf(line, r, " ", cell);
    text += "\u2551 " + row.substr(0, 5) + " \u2551 " + row.substr(6, 5) + " \u2551 " + row.substr(12, 5) + " \u2551\n";
  }
  return text;
}

// Each line closed by a ';' too, as some spreadsheets write them.
std::string Semicolons(std::string text) {
  // Inserts ';' before each newline. The search resumes at at + 2 because the insert moved that
  // newline to at + 1, so starting there would find the same newline again and never end.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, ";");
  return text;
}

// Starts with the byte order mark for the chosen byte order and widens each character to two bytes
// with a zero high byte, so the result is proper UTF-16 only for ASCII input.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) text += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return text;
}

// Returns a copy with every from character replaced by to.
std::string Replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// Each '.' becomes the next of the marks, round and round.
std::string CycledMarks(std::string text, const std::string& marks) {
  // marks must not be empty, or the modulo divides by zero. With "0*_." the first '.' becomes '0'
  // and the fifth becomes '0' again.
  std::size_t next = 0;
  for (char& c : text) {
    if (c == '.') c = marks[next++ % marks.size()];
  }
  return text;
}

// Puts end after every line, the last one included.
std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Writes givens in kLine's form, '.' for 0 and the digit otherwise, so read results can be
// compared as strings.
std::string AsLine(const DigitGrid& givens) {
  std::string line;
  for (std::uint8_t digit : givens) line += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return line;
}

// The Wikipedia puzzle with its last row emptied, so that one row is all empty cells.
const std::string kLastRowEmpty = kLine.substr(0, 72) + std::string(9, '.');

// Nine lines of nine cells joined by between, with each '.' written as empty; with "," and ' '
// this gives spreadsheet rows whose empty cells are blanks between commas.
std::string GridOf(const std::string& line, const std::string& between, char empty) {
  std::string text;
  for (int r = 0; r < 9; ++r) {
    text += RowOf(line, r, between, [empty](char c) { return std::string(1, c == '.' ? empty : c); }) + "\n";
  }
  return text;
}

const std::string kOpenSudoku =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opensudoku>\n  <name>Two games</name>\n"
    "  <!-- <game data=\"123\"/> -->\n"
    " <game data=\"" + Replaced(kLine, '.', '0') + "\"/>\n"
    " <game level='x' data='" + Replaced(kOther, '.', '0').replace(0, 4, "0000") + "' />\n"
    " <game data=\"12345\"/>\n</opensudoku>\n";

// line is the 1-based line the puzzle starts on.
struct Expected {
  int line;
  std::string puzzle;  // '.' for empty
  std::string title = {};
};

// One accepted input and the puzzles it must give, in order; an empty summary means only the count
// is expected.
struct ReadCase {
  std::string name;
  std::string input;
  std::vector<Expected> puzzles;
  std::string summary = {};  // ReadingSummary, when it says more than the count
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadsPuzzles : public testing::TestWithParam<ReadCase> {};

// Reads the input and requires no error, then checks each puzzle's start line, cells and title,
// and finally the summary.
TEST_P(ReadsPuzzles, EveryPuzzleWithItsLine) {
  const auto result = ReadPuzzles(GetParam().input);
  const auto* error = std::get_if<ReadError>(&result);
  // gtest builds the streamed message only when the assertion fails, so error->message is read
  // only when error is not null.
  ASSERT_EQ(error, nullptr) << error->message;
  const PuzzleText& text = std::get<PuzzleText>(result);
  // None of these inputs holds a saved game.
  EXPECT_FALSE(text.savedGame.has_value());
  const std::vector<Expected>& expected = GetParam().puzzles;
  ASSERT_EQ(text.puzzles.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(text.puzzles[k].line, expected[k].line) << "puzzle " << k;
    EXPECT_EQ(AsLine(text.puzzles[k].givens), expected[k].puzzle) << "puzzle " << k;
    EXPECT_EQ(text.puzzles[k].title, expected[k].title) << "puzzle " << k;
  }
  // The default summary is the bare count, "1 puzzle" or "N puzzles"; a case states its own
  // summary when the reading skipped lines or mixed forms.
  const std::string count = std::to_string(expected.size()) + (expected.size() == 1 ? " puzzle" : " puzzles");
  EXPECT_EQ(ReadingSummary(text), GetParam().summary.empty() ? count : GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadsPuzzles,
    testing::Values(
        ReadCase{"OneLine", kLine, {{1, kLine}}},
        ReadCase{"OneLineWithLineEnd", kLine + "\n", {{1, kLine}}},
        ReadCase{"EmptyMarkZero", Replaced(kLine, '.', '0'), {{1, kLine}}},
        ReadCase{"EmptyMarkDash", Replaced(kLine, '.', '-'), {{1, kLine}}},
        ReadCase{"EmptyMarkStar", Replaced(kLine, '.', '*'), {{1, kLine}}},
        ReadCase{"EmptyMarkUnderscore", Replaced(kLine, '.', '_'), {{1, kLine}}},
        ReadCase{"EmptyMarksMixed", kOther, {{1, kOtherAsRead}}},
        ReadCase{"EightyOneDashesAreAnEmptyPuzzle", std::string(81, '-'), {{1, kEmpty}}},
        ReadCase{"BlanksAndTabsAround", " \t " + kLine + "\t \n", {{1, kLine}}},
        ReadCase{"NineLines", kRows, {{1, kLine}}},
        ReadCase{"NineLinesZeroStarUnderscoreDot", CycledMarks(kRows, "0*_."), {{1, kLine}}},
        ReadCase{"NineLinesBoxed", kBoxed, {{2, kLine}}},
        ReadCase{"NineLinesTabsAndDashes", Replaced(Replaced(kBoxed, ' ', '\t'), '|', '-'), {{2, kLine}}},
        ReadCase{"NineLinesBlankAndCommentLinesBetween",
                 "# from the newspaper\n\n53..7....\n6..195...\n.98....6.\n\n8...6...3\n# middle\n4..8.3..1\n"
                 "7...2...6\n\n  \n.6....28.\n...419..5\n....8..79\n",
                 {{3, kLine}}},
        ReadCase{"ManyWithComments",
                 "# two puzzles\n" + kLine + "\n\n# the second\n" + kOther + "\n# done\n",
                 {{2, kLine}, {5, kOtherAsRead}}},
        ReadCase{"ManyCrlf", Joined({"# list", kLine, "", kOther}, "\r\n"), {{2, kLine}, {4, kOtherAsRead}}},
        ReadCase{"ManyCrOnly", Joined({kLine, "#", kOther}, "\r"), {{1, kLine}, {3, kOtherAsRead}}},
        ReadCase{"ManyMixedLineEnds", kLine + "\r\n\r" + kOther + "\n\n" + kLine, {{1, kLine}, {3, kOtherAsRead}, {5, kLine}}},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF" + kLine + "\r\n", {{1, kLine}}},
        ReadCase{"ByteOrderMarkBeforeGrid", "\xEF\xBB\xBF" + kBoxed, {{2, kLine}}},
        ReadCase{"SeparatorLinesBetweenLinePuzzles", kLine + "\n------+-------+------\n" + kOther,
                 {{1, kLine}, {3, kOtherAsRead}}},
        ReadCase{"GridsAndLinesMixed", kRows + kOther + "\n" + kBoxed,
                 {{1, kLine}, {10, kOtherAsRead}, {12, kLine}},
                 "3 puzzles; read both as one-line puzzles and as nine-line grids"},
        ReadCase{"IndentedComment", kLine + "\n   # a note with x and 123\n", {{1, kLine}}},
        ReadCase{"SimpleSudokuFrame", SimpleSudokuFrame(kLine), {{2, kLine}}},
        ReadCase{"BoxDrawnBlankCells", BoxDrawn(kLine), {{2, kLine}}},
        ReadCase{"DoubleRuledBlankCells", DoubleRuled(kLastRowEmpty), {{2, kLastRowEmpty}}},
        ReadCase{"AsciiFrameBlankCells", "+---+---+---+\n" + Replaced(SimpleSudokuFrame(kLine).substr(16), '.', ' '),
                 {{2, kLine}}},
        ReadCase{"DashesForEmptyCells", GridOf(kLastRowEmpty, "", '-'), {{1, kLastRowEmpty}}},
        ReadCase{"SpacedDashesForEmptyCells", GridOf(kLastRowEmpty, " ", '-'), {{1, kLastRowEmpty}}},
        ReadCase{"FramedDashesForEmptyCells", kBoxedDashes, {{2, kLine}}},
        ReadCase{"NineDashesBetweenGridsDrawALine", "---------\n" + kRows + "---------\n" + kRows,
                 {{2, kLine}, {12, kLine}}},
        ReadCase{"SpreadsheetRows", GridOf(kLastRowEmpty, ",", ' '), {{1, kLastRowEmpty}}},
        ReadCase{"SpreadsheetRowsSemicolonsClosing", Semicolons(GridOf(kLine, ";", ' ')), {{1, kLine}}},
        ReadCase{"TitleLineFirst",
                 "Gordon F. Royle, A collection of 49,151 distinct Sudoku con?gurations with 17 entries\n" +
                     Replaced(kLine, '.', '0') + "\n" + kOther + "\n",
                 {{2, kLine}, {3, kOtherAsRead}}},
        ReadCase{"TitledGrids", "Grid 01\n" + Replaced(kRows, '.', '0') + "Grid 02\n" + kRows,
                 {{2, kLine, "Grid 01"}, {12, kLine, "Grid 02"}}},
        ReadCase{"SectionLine", "[Puzzle]\n" + kRows, {{2, kLine, "[Puzzle]"}}},
        ReadCase{"TextAfterTheCells", kLine + " #Easy\n" + kOther + "  7.2\n", {{1, kLine}, {2, kOtherAsRead}}},
        ReadCase{"HashColumnAndRating", "00015097c6c3 " + Replaced(kLine, '.', '0') + "  7.2\n" +
                                            "000274921f39 " + kOther + "  7.1\n",
                 {{1, kLine}, {2, kOtherAsRead}}},
        ReadCase{"TextBeforeThePuzzle", "Grid 01: " + kLine, {{1, kLine}}},
        ReadCase{"ShortLineInAList", kLine + "\n" + kLine + "\n" + kLine.substr(0, 40) + "\n" + kOther,
                 {{1, kLine}, {2, kLine}, {4, kOtherAsRead}},
                 "3 puzzles; line 3 skipped: 40 cells; a puzzle line needs 81"},
        ReadCase{"StrayLetterInAList", kLine + "\n" + kLine.substr(0, 13) + "x" + kLine.substr(14) + "\n" + kOther,
                 {{1, kLine}, {3, kOtherAsRead}},
                 "2 puzzles; line 2 skipped: column 14: 'x' is not a digit or an empty-cell mark"},
        ReadCase{"OneRowAtTheEnd", kRows + "123456789\n", {{1, kLine}},
                 "1 puzzle; line 10 skipped: the grid that starts here has 1 row; a grid needs 9"},
        ReadCase{"PuzzleLineInsideAGrid", "53..7....\n" + kLine + "\n" + kLine.substr(0, 5) + "\n", {{2, kLine}},
                 "1 puzzle; 2 skipped, the first on line 1: the grid that starts here has 1 row; a grid needs 9"},
        ReadCase{"Utf16LittleEndian", Utf16(kBoxed, false), {{2, kLine}}},
        ReadCase{"Utf16BigEndianCrlf", Utf16(Joined({"# list", kLine, kOther}, "\r\n"), true),
                 {{2, kLine}, {3, kOtherAsRead}}},
        ReadCase{"OpenSudoku", kOpenSudoku, {{5, kLine}, {6, kOtherAsRead}},
                 "2 puzzles; line 7 skipped: this game's data is not 81 digits"},
        // The marker counts only straight after the first puzzle line.
        ReadCase{"SavedGameMarkerElsewhereIsAComment",
                 kLine + "\n" + kOther + "\n# Quilvane saved game, format 1\n# entry r1c3 4\n",
                 {{1, kLine}, {2, kOtherAsRead}}}),
    [](const auto& info) { return info.param.name; });

// One refused input, with the line the error names (0 when the error concerns the whole input) and
// the exact message.
struct ErrorCase {
  std::string name;
  std::string input;
  int line;
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class RefusesInput : public testing::TestWithParam<ErrorCase> {};

// Requires an error, then checks its line and its exact wording.
TEST_P(RefusesInput, SaysWhatAndWhere) {
  const auto result = ReadPuzzles(GetParam().input);
  const auto* error = std::get_if<ReadError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, GetParam().line);
  EXPECT_EQ(error->message, GetParam().message);
}

// The message for input that holds neither form of puzzle at all.
const std::string kNoPuzzle = "No puzzle found: there is no line of 81 cells and no grid of nine rows";
const std::string kNotText = "This is not a text file";

INSTANTIATE_TEST_SUITE_P(
    BadInput, RefusesInput,
    testing::Values(
        ErrorCase{"Nothing", "", 0, kNoPuzzle},
        ErrorCase{"OnlyCommentsAndBlanks", "# nothing\n\n   \n\t\n# here\n", 0, kNoPuzzle},
        ErrorCase{"OnlySeparators", "------+-------+------\n| | |\n", 0, kNoPuzzle},
        // Nine dashes between the boxes' rows, in a grid that marks empty
        // cells with dashes: rulings, or rows of empty cells?
        ErrorCase{"NineDashesMayBeRowsOrRulings",
                  "53--7----\n6--195---\n-98----6-\n---------\n8---6---3\n4--8-3--1\n7---2---6\n---------\n"
                  "-6----28-\n---419--5\n----8--79\n",
                  4,
                  "Line 4: nine dashes may be a row of empty cells or a ruling line, so the grid's rows are not "
                  "plain; write its empty cells as '.' or '0'"},
        ErrorCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", 0, kNoPuzzle},
        ErrorCase{"EightyCells", "# short\n\n\n" + kLine.substr(0, 80) + "\n", 4,
                  "Line 4: 80 cells; a puzzle line needs 81"},
        ErrorCase{"EightyTwoCells", kLine + "7", 1, "Line 1: 82 cells; a puzzle line needs 81"},
        ErrorCase{"StrayLetter", "# x\n" + kLine.substr(0, 13) + "x" + kLine.substr(14), 2,
                  "Line 2, column 14: 'x' is not a digit or an empty-cell mark"},
        ErrorCase{"StrayLetterAfterTab", "\t" + kLine.substr(0, 40) + "?" + kLine.substr(41), 1,
                  "Line 1, column 42: '?' is not a digit or an empty-cell mark"},
        ErrorCase{"StrayAfterByteOrderMark", "\xEF\xBB\xBF" + kLine.substr(0, 4) + "x" + kLine.substr(5), 1,
                  "Line 1, column 5: 'x' is not a digit or an empty-cell mark"},
        ErrorCase{"SpaceInsideALine", kLine.substr(0, 30) + " " + kLine.substr(30), 1,
                  "Line 1, column 31: a space is not a digit or an empty-cell mark"},
        ErrorCase{"ControlCharacter", kLine.substr(0, 9) + "\x01" + kLine.substr(10), 1,
                  "Line 1, column 10: the control character U+0001 is not a digit or an empty-cell mark"},
        ErrorCase{"WideDigit", kLine.substr(0, 20) + "\xEF\xBC\x95" + kLine.substr(21), 1,
                  "Line 1, column 21: '\xEF\xBC\x95' (U+FF15) is not a digit or an empty-cell mark"},
        ErrorCase{"StrayInGridRow", "53..7....\n6..1x5...\n", 2,
                  "Line 2, column 5: 'x' is not a digit or an empty-cell mark"},
        ErrorCase{"RowOfEight", "53..7....\n6..195..\n.98....6.\n", 2, "Line 2: 8 cells in this row; a grid row needs 9"},
        ErrorCase{"BoxedRowOfEight", Replaced(kBoxed, '1', '|'), 3, "Line 3: 8 cells in this row; a grid row needs 9"},
        ErrorCase{"SevenRows", "# grid\n" + kRows.substr(0, 70), 2,
                  "Line 2: the grid that starts here has 7 rows; a grid needs 9"},
        ErrorCase{"NulByte", kLine + std::string(1, '\0'), 0, kNotText},
        ErrorCase{"InvalidByte", "\xFF" + kLine, 0, kNotText},
        ErrorCase{"OverlongSlash", kLine + "\n# \xC0\xAF\n", 0, kNotText},
        ErrorCase{"Surrogate", "# \xED\xA0\x80\n" + kLine, 0, kNotText},
        ErrorCase{"CutMultiByteCharacter", kLine + "\n# caf\xC3", 0, kNotText},
        ErrorCase{"Utf16Short", Utf16("53", false), 1, "Line 1: 2 cells in this row; a grid row needs 9"},
        ErrorCase{"Utf16OddLength", Utf16(kLine, false) + "x", 0, kNotText},
        ErrorCase{"Utf16LoneSurrogate", Utf16(kLine, false) + std::string("\x00\xD8", 2), 0, kNotText},
        ErrorCase{"Utf16WithoutMark", Utf16(kLine, false).substr(2), 0, kNotText},
        ErrorCase{"OnlyWords", "Gordon F. Royle, 17 entries\nSimple Sudoku\n", 1,
                  "Line 1, column 1: 'G' is not a digit or an empty-cell mark"},
        ErrorCase{"DamagedLineAfterATitle", "Grid 01\n" + kLine.substr(0, 79) + "\n", 2,
                  "Line 2: 79 cells; a puzzle line needs 81"},
        ErrorCase{"TwoPuzzlesOnALine", kLine + "," + kOther, 1,
                  "Line 1: 2 runs of 81 cells; which one is the puzzle is not plain"},
        ErrorCase{"HashColumnBeforeEightyCells", "000274921f39 " + kLine.substr(1) + " 7.1", 1,
                  "Line 1: 80 cells; a puzzle line needs 81"},
        ErrorCase{"SpreadsheetRowOfTen", "5,3,,,7,,,,,1\n", 1, "Line 1: 10 cells in this row; a grid row needs 9"},
        ErrorCase{"OpenSudokuWithoutGames", "<?xml version=\"1.0\"?>\n<opensudoku><name>x</name></opensudoku>", 0,
                  "No puzzle found: this OpenSudoku collection holds no game"},
        ErrorCase{"OpenSudokuDamagedGame", "<opensudoku>\n\n <game data=\"" + kLine + "\"/>\n</opensudoku>", 3,
                  "Line 3: this game's data is not 81 digits"},
        ErrorCase{"OpenSudokuUnclosedQuote", "<opensudoku>\n<game data=\"0000", 2,
                  "Line 2: this game's data is not 81 digits"}),
    [](const auto& info) { return info.param.name; });

TEST(ReadPuzzles, RefusesMoreThanTheLimitAndTakesTheLimit) {
  // Puzzle lines, then one comment filling up to the exact limit.
  std::string file;
  std::size_t lines = 0;
  // Each line adds 82 bytes. The loop stops once at most 200 bytes are left, and the line before
  // that left more than 200, so between 119 and 200 bytes remain for the padding comment.
  for (; file.size() + 200 < kMaxPuzzleBytes; ++lines) file += kLine + "\n";
  // The comment holds no puzzle, so exactly lines puzzles are expected.
  file += "#" + std::string(kMaxPuzzleBytes - file.size() - 1, 'x');
  ASSERT_EQ(file.size(), kMaxPuzzleBytes);
  const auto taken = ReadPuzzles(file);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(taken));
  EXPECT_EQ(std::get<PuzzleText>(taken).puzzles.size(), lines);

  file += "x";
  const auto refused = ReadPuzzles(file);
  ASSERT_TRUE(std::holds_alternative<ReadError>(refused));
  EXPECT_EQ(std::get<ReadError>(refused).line, 0);
  EXPECT_EQ(std::get<ReadError>(refused).message, "The file is larger than 16 MB");
}

// As large as the biggest public collection: 49,151 puzzles under a header.
TEST(ReadPuzzles, TakesACollectionOfSudoku17Size) {
  std::string file = "# 49151 puzzles\r\n";
  for (int k = 0; k < 49151; ++k) file += (k % 2 == 0 ? kLine : kOther) + "\r\n";
  const auto result = ReadPuzzles(file);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(result));
  const std::vector<FoundPuzzle>& puzzles = std::get<PuzzleText>(result).puzzles;
  ASSERT_EQ(puzzles.size(), 49151u);
  EXPECT_EQ(puzzles.back().line, 49152);
  EXPECT_EQ(AsLine(puzzles.back().givens), kLine);
  EXPECT_EQ(AsLine(puzzles[49149].givens), kOtherAsRead);  // odd: the other one
}

// Progress comes in order and within the text; answering false stops the reading.
TEST(ReadPuzzles, ReportsProgressAndStopsWhenAsked) {
  std::string list;
  for (int k = 0; k < 10000; ++k) list += kLine + "\n";
  std::vector<std::size_t> reported;
  // The callback gets the bytes done so far and the total; returning true lets the reading go on.
  const auto whole = ReadPuzzles(list, [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, list.size());
    reported.push_back(done);
    return true;
  });
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(whole));
  EXPECT_EQ(std::get<PuzzleText>(whole).puzzles.size(), 10000u);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  // The last report comes before the end of the text.
  EXPECT_LT(reported.back(), list.size());

  int calls = 0;
  // The first call returns true (1 < 2) and the second false (2 < 2); the reading must stop there
  // with kReadingStopped and make no third call.
  const auto stopped = ReadPuzzles(list, [&](std::size_t, std::size_t) { return ++calls < 2; });
  ASSERT_TRUE(std::holds_alternative<ReadError>(stopped));
  EXPECT_EQ(std::get<ReadError>(stopped).message, kReadingStopped);
  EXPECT_EQ(calls, 2);
}

// Nonzero digits become givens holding their digit as text, and zeros become the default empty
// content; cells 0 and 80 check both ends of the grid.
TEST(CellsOfGivens, GivensHoldTheirDigitAndTheRestIsEmpty) {
  DigitGrid givens{};
  givens[0] = 5;
  givens[80] = 9;
  const PuzzleCells cells = CellsOfGivens(givens);
  EXPECT_EQ(cells[0], (CellContent{CellKind::Given, "5"}));
  EXPECT_EQ(cells[80], (CellContent{CellKind::Given, "9"}));
  for (int i = 1; i < 80; ++i) EXPECT_EQ(cells[i], CellContent{}) << i;
}

}  // namespace
}  // namespace quilvane
