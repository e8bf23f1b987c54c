// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Each save form's exact text, and that it reads back as the same puzzle.

#include <gtest/gtest.h>

#include <variant>

#include "puzzle_text/puzzle_forms.h"
#include "puzzle_text/puzzle_reading.h"

namespace quilvane {
namespace {

const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// The puzzle with a game under way: an entry, a temporary number and a
// given that is no single digit, none of which a puzzle form can carry.
PuzzleCells GameUnderWay() {
  PuzzleCells cells;
  for (int i = 0; i < 81; ++i) {
    if (kLine[i] != '.') cells[i] = {CellKind::Given, std::string(1, kLine[i])};
  }
  cells[2] = {CellKind::Entry, "4"};
  cells[3] = {CellKind::Temporary, "6"};
  cells[5] = {CellKind::Given, "12"};
  return cells;
}

struct FormCase {
  std::string name;
  SaveForm form;
  std::string text;  // empty: only checked to read back
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class WritesForm : public testing::TestWithParam<FormCase> {};

TEST_P(WritesForm, ExactTextThatReadsBack) {
  const std::optional<std::string> text = WritePuzzleAs(GameUnderWay(), GetParam().form);
  ASSERT_TRUE(text.has_value());
  if (!GetParam().text.empty()) EXPECT_EQ(*text, GetParam().text);
  const auto read = ReadPuzzles(*text);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(read)) << std::get<ReadError>(read).message;
  const PuzzleText& puzzles = std::get<PuzzleText>(read);
  ASSERT_EQ(puzzles.puzzles.size(), 1u);
  EXPECT_EQ(CellsOfGivens(puzzles.puzzles[0].givens), CellsOfGivens(std::get<PuzzleText>(ReadPuzzles(kLine)).puzzles[0].givens));
  EXPECT_EQ(puzzles.savedGame.has_value(), GetParam().form == SaveForm::Game);
  if (puzzles.savedGame) EXPECT_EQ(*puzzles.savedGame, GameUnderWay());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WritesForm,
    testing::Values(FormCase{"Game", SaveForm::Game, ""},
                    FormCase{"PuzzleLine", SaveForm::PuzzleLine, kLine + "\n"},
                    FormCase{"SudoCue", SaveForm::SudoCue,
                             "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n.6....28.\n"
                             "...419..5\n....8..79\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quilvane
