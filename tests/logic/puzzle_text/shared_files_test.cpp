// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Real puzzle files that other people and programs wrote, read as they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_reading.h"

namespace quilvane {
namespace {

// count is the number of puzzles expected, firstLine the line the first puzzle is found on, and
// the last two are written in the same '.'/digit form that AsLine makes.
struct SharedFile {
  std::string name;
  std::size_t count;
  int firstLine;
  std::string firstTitle;
  std::string firstPuzzle;  // '.' for empty, as written down from the file by hand
  std::string lastPuzzle;
};

void PrintTo(const SharedFile& file, std::ostream* out) { *out << file.name; }

// Turns givens back into the 81-character form, so the results can be compared with puzzles copied
// by hand; digits are taken as 0 to 9.
std::string AsLine(const DigitGrid& givens) {
  std::string line;
  for (std::uint8_t digit : givens) line += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return line;
}

class ReadsSharedFile : public testing::TestWithParam<SharedFile> {};

TEST_P(ReadsSharedFile, EveryPuzzleAndNothingSkipped) {
  // QUILVANE_SHARED_PUZZLE_FILES names the folder that holds the shared files.
  const std::filesystem::path path = std::filesystem::path(QUILVANE_SHARED_PUZZLE_FILES) / GetParam().name;
  // A missing file skips its case instead of failing, so the suite runs without the collection.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not here";
  // Binary mode keeps the bytes as written, CRs included, so the reader sees what other programs
  // produced.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto result = ReadPuzzles(bytes);
  const auto* error = std::get_if<ReadError>(&result);
  // gtest streams the message only on failure, and only then is error non-null, so error->message
  // is read only when an error exists.
  ASSERT_EQ(error, nullptr) << error->message;
  const PuzzleText& text = std::get<PuzzleText>(result);
  ASSERT_EQ(text.puzzles.size(), GetParam().count);
  // No line may be skipped as unreadable; on failure the reader's own summary says which lines
  // were skipped.
  EXPECT_EQ(text.skipped, 0) << ReadingSummary(text);
  // A file must not be read as a mix of puzzle forms, and it must not be read as a saved game.
  EXPECT_FALSE(text.mixedForms);
  EXPECT_FALSE(text.savedGame.has_value());
  EXPECT_EQ(text.puzzles.front().line, GetParam().firstLine);
  EXPECT_EQ(text.puzzles.front().title, GetParam().firstTitle);
  EXPECT_EQ(AsLine(text.puzzles.front().givens), GetParam().firstPuzzle);
  EXPECT_EQ(AsLine(text.puzzles.back().givens), GetParam().lastPuzzle);
}

INSTANTIATE_TEST_SUITE_P(
    PuzzleFiles, ReadsSharedFile,
    testing::Values(
        SharedFile{"top95_itai.txt", 95, 1, "",
                   "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
                   "3...8.......7....51..............36...2..4....7...........6.13..452...........8.."},
        SharedFile{"ajlopez_problems04.txt", 1465, 1, "",
                   "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
                   "....7...1..6.....5......4...9....5..6.81.5..........8731..9....76..2....2..31...9"},
        SharedFile{"sudoku17_royle.txt", 49151, 2, "",
                   ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
                   ".6....3..4..7............8......8.125..6............5..82...7.....5..6......1...."},
        SharedFile{"hodoku_easy.txt", 2055, 1, "",
                   ".5......3........2..4..786..9.3....8.2786.....35.2........81.25..39.........7....",
                   "8.....4...6...1..973.....2..9.47...8......71...2........1..8........6..7....9.156"},
        SharedFile{"easy.opensudoku", 2055, 11, "",
                   ".5......3........2..4..786..9.3....8.2786.....35.2........81.25..39.........7....",
                   "8.....4...6...1..973.....2..9.47...8......71...2........1..8........6..7....9.156"},
        SharedFile{"nyt-easy-2026-02-05.sdk", 1, 6, "",
                   "..78.3.29892..53..1.3.79.8..8.65.2.372....9......2.8.6..84.261.2...1..98.51.....2",
                   "..78.3.29892..53..1.3.79.8..8.65.2.372....9......2.8.6..84.261.2...1..98.51.....2"},
        SharedFile{"nyt-hard-2026-02-04.sdk", 1, 6, "",
                   "7.4....3......6....1.3...9..5....2.....7.8....8654.......6....1.45...6..1..9....8",
                   "7.4....3......6....1.3...9..5....2.....7.8....8654.......6....1.45...6..1..9....8"},
        SharedFile{"sudoku-exchange-diabolical-head.txt", 6, 1, "",
                   ".83.2..9....8..1...293....8....987...7.....6...674....3....698...2..5....1..3.54.",
                   "....3....56.749.83...8.2..............16.85...9.3.7.4.3...9...6.7.1.3.5...5...8.."},
        SharedFile{"euler_p096_first5.txt", 5, 2, "Grid 01",
                   "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
                   ".2.81.74.7....31...9...28.5..9.4..874..2.8..316..3.2..3.27...6...56....8.76.51.9."}),
    [](const auto& info) {
      // gtest allows only letters, digits and '_' in names. The extension is cut at the first '.',
      // and other characters become '_', so "sudoku-exchange-diabolical-head.txt" becomes
      // "sudoku_exchange_diabolical_head".
      std::string name = info.param.name.substr(0, info.param.name.find('.'));
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace quilvane
