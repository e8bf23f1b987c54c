/*
 * Tests validation on a MemoryWindow. ValidateGrid reports whether the entries are free of
 * repeats, and RunValidateCommand also shows the input-error box or enables the computer-solution
 * button. Each full-size, non-empty cell is taken as a given: it is locked, and its text goes as
 * typed into the 81-entry working list, where free cells get "0". Validation also locks givens
 * when it fails. The cases show that entries compare by the number they read, that a given reading
 * 0 can clash with the placeholders, that out-of-range readings raise no error, and that temporary
 * numbers are neither locked nor checked.
 */
#include <gtest/gtest.h>

#include "memory_window.h"
#include "validation.h"

namespace quilvane {
namespace {

// The only message validation shows; a passing run shows none.
const RecordedMessage kInputError{"Input Error!", MessageIcon::Critical, "Quilvane"};

TEST(ValidateGrid, EmptyGridValidatesAndEnablesComputerSolution) {
  MemoryWindow window;
  RunValidateCommand(window);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_TRUE(window.cdSolveEnabled);
  // The list holds one entry per cell even when every cell is empty.
  ASSERT_EQ(window.working.Count(), 81);
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_EQ(window.working.Text(index), "0");
    EXPECT_TRUE(window.cells[index].enabled);
  }
}

TEST(ValidateGrid, LocksGivensAndListsTheirTextsAsTyped) {
  MemoryWindow window;
  window.Type(0, "5");
  window.Type(40, " 7");
  window.Type(80, "9");
  EXPECT_TRUE(ValidateGrid(window));
  EXPECT_EQ(window.working.Text(0), "5");
  // The text goes in as typed, leading space included.
  EXPECT_EQ(window.working.Text(40), " 7");
  EXPECT_EQ(window.working.Text(1), "0");
  for (int index = 0; index < kCellCount; ++index) {
    // Exactly the three typed cells are locked, and the other 78 stay free.
    const bool given = index == 0 || index == 40 || index == 80;
    EXPECT_EQ(window.cells[index].enabled, !given) << index;
  }
}

struct RepeatCase {
  const char* name;
  int first;
  int second;
};

void PrintTo(const RepeatCase& repeat, std::ostream* out) { *out << repeat.name; }

class ValidateRepeat : public testing::TestWithParam<RepeatCase> {};

TEST_P(ValidateRepeat, ReportsInputErrorAndLocksBothCells) {
  MemoryWindow window;
  window.Type(GetParam().first, "4");
  window.Type(GetParam().second, "4");
  RunValidateCommand(window);
  EXPECT_EQ(window.messages, std::vector{kInputError});
  // Both cells of the repeat end up locked, even though validation fails.
  EXPECT_FALSE(window.cells[GetParam().first].enabled);
  EXPECT_FALSE(window.cells[GetParam().second].enabled);
  EXPECT_FALSE(window.cdSolveEnabled);
  EXPECT_EQ(window.working.Count(), 81);
}

INSTANTIATE_TEST_SUITE_P(Peers, ValidateRepeat,
                         testing::Values(RepeatCase{"Row", 9, 17}, RepeatCase{"Column", 2, 74},
                                         RepeatCase{"Box", 60, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidateGrid, FailureLeavesAnEnabledComputerSolutionEnabled) {
  MemoryWindow window;
  RunValidateCommand(window);
  ASSERT_TRUE(window.cdSolveEnabled);
  window.Type(0, "1");
  window.Type(1, "1");
  RunValidateCommand(window);
  EXPECT_EQ(window.messages, std::vector{kInputError});
  // A failed run does not take back a button that an earlier run enabled.
  EXPECT_TRUE(window.cdSolveEnabled);
}

TEST(ValidateGrid, TemporaryNumberIsNeitherGivenNorChecked) {
  MemoryWindow window;
  window.Type(0, "3");
  window.cells[1].text = "3";
  window.cells[1].fontSize = kSmallPoints;
  EXPECT_TRUE(ValidateGrid(window));
  EXPECT_TRUE(window.cells[1].enabled);
  // The temporary cell gets the placeholder 0 in the list, and its text is left alone.
  EXPECT_EQ(window.working.Text(1), "0");
  EXPECT_EQ(window.cells[1].text, "3");
}

TEST(ValidateGrid, GivenZeroInCellZeroAlwaysFails) {
  MemoryWindow window;
  window.Type(0, "0");
  EXPECT_FALSE(ValidateGrid(window));
  // Cell 0 reads 0 and so do its empty peers' placeholders, so it repeats one of them.
  EXPECT_FALSE(window.cells[0].enabled);
}

TEST(ValidateGrid, GivenZeroClashesOnlyWithPeersThatReadZero) {
  // Every peer of cell 80 holds a distinct number, so nothing reads 0 beside it.
  MemoryWindow window;
  // Readings of 100 and up are distinct and never 0, so no peer clashes with cell 80.
  for (int index : PeersOf(80)) window.Type(index, std::to_string(100 + index));
  window.Type(80, "0");
  EXPECT_TRUE(ValidateGrid(window));

  window.Type(79, "");  // an empty peer before it: its placeholder reads 0
  EXPECT_FALSE(ValidateGrid(window));
}

TEST(ValidateGrid, TextWithoutANumberIsAGivenReadingZero) {
  MemoryWindow window;
  window.Type(0, "abc");  // the placeholders after it read 0 too
  EXPECT_FALSE(ValidateGrid(window));
  EXPECT_FALSE(window.cells[0].enabled);
  // The list keeps the text itself, not the number it reads.
  EXPECT_EQ(window.working.Text(0), "abc");
}

TEST(ValidateGrid, OutOfRangeNumbersAreNotLookedAt) {
  MemoryWindow window;
  window.Type(0, "10");
  window.Type(1, "-1");
  window.Type(2, "99999999999");
  RunValidateCommand(window);
  EXPECT_TRUE(window.messages.empty());
  // 10, -1 and the huge number raise no error and leave the button enabled.
  EXPECT_TRUE(window.cdSolveEnabled);
}

TEST(ValidateGrid, AgainTakesEntriesTypedSinceAsGivens) {
  MemoryWindow window;
  window.Type(0, "1");
  ASSERT_TRUE(ValidateGrid(window));
  window.Type(50, "2");
  EXPECT_TRUE(ValidateGrid(window));
  EXPECT_FALSE(window.cells[50].enabled);
  EXPECT_EQ(window.working.Text(50), "2");
  // The second run rebuilds the list instead of adding to it, so it stays at 81.
  EXPECT_EQ(window.working.Count(), 81);
}

}  // namespace
}  // namespace quilvane
