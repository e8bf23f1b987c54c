// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The logic's texts through a lent translator, and templates filled in after translation.

#include "text/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_reading.h"

namespace quilvane {
namespace {

// One Fill case: a pattern, up to three arguments and the expected text.
struct FillCase {
  const char* name;
  const char* pattern;
  std::vector<std::string> arguments;
  const char* filled;
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

// Fill takes its arguments as a braced list, so each count needs its own call. Cases are kept to
// at most three arguments, and the default branch passes only the first three.
TEST_P(FillTest, FillsEachMarkerOnce) {
  const FillCase& c = GetParam();
  std::string pattern = c.pattern;
  switch (c.arguments.size()) {
    case 0: EXPECT_EQ(Fill(pattern, {}), c.filled); break;
    case 1: EXPECT_EQ(Fill(pattern, {c.arguments[0]}), c.filled); break;
    case 2: EXPECT_EQ(Fill(pattern, {c.arguments[0], c.arguments[1]}), c.filled); break;
    default: EXPECT_EQ(Fill(pattern, {c.arguments[0], c.arguments[1], c.arguments[2]}), c.filled); break;
  }
}

// The cases pin down four rules: a filled-in argument is not scanned again, so "%2" stays literal;
// a marker without an argument stays as written; %0 and a bare % are plain text; and markers may
// repeat or come in any order.
INSTANTIATE_TEST_SUITE_P(
    Templates, FillTest,
    ::testing::Values(FillCase{"InOrder", "Line %1, column %2", {"3", "7"}, "Line 3, column 7"},
                      FillCase{"Reordered", "Spalte %2, Zeile %1", {"3", "7"}, "Spalte 7, Zeile 3"},
                      FillCase{"Repeated", "%1 and %1", {"x"}, "x and x"},
                      FillCase{"ArgumentWithMarker", "%1 then %2", {"%2", "b"}, "%2 then b"},
                      FillCase{"MarkerWithoutArgument", "%1 of %3", {"a", "b"}, "a of %3"},
                      FillCase{"PercentSigns", "100% sure, %0 and %", {"x"}, "100% sure, %0 and %"},
                      FillCase{"Ninth", "%1%2%3", {"a", "b", "c"}, "abc"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// A language of our own: a few of the reading texts, reordered.
std::string Testish(const char* context, const char* source) {
  // Maps three English reading templates to reordered ones; any other text falls back to the
  // source.
  static const std::map<std::string, std::string> texts{
      {"Line %1, column %2", "Spalte %2 in Zeile %1"},
      {"%1: %2", "%1 -- %2"},
      {"%1 is not a digit or an empty-cell mark", "%1 ist keine Ziffer"},
  };
  // Every text asked for in this test comes from the Reading context.
  EXPECT_STREQ(context, "Reading");
  const auto found = texts.find(source);
  return found != texts.end() ? found->second : source;
}

class TranslatorTest : public ::testing::Test {
 protected:
  // The translator is global, so each test sets it back to none and cannot leak into the others.
  void TearDown() override { SetTranslator(nullptr); }
};

TEST_F(TranslatorTest, WithoutTranslatorTheTextIsAsWritten) {
  EXPECT_EQ(Tr("Reading", "Line %1, column %2"), "Line %1, column %2");
}

// The template is translated first and filled after, so a translation may
// move the line and column around.
TEST_F(TranslatorTest, ReadErrorsAreTranslatedThenFilled) {
  // One 81-character line whose x sits at column 41, counting from 1 after 40 dots.
  const std::string text = std::string(40, '.') + "x" + std::string(40, '.') + "\n";
  const auto english = ReadPuzzles(text);
  ASSERT_TRUE(std::holds_alternative<ReadError>(english));
  EXPECT_EQ(std::get<ReadError>(english).message, "Line 1, column 41: 'x' is not a digit or an empty-cell mark");
  SetTranslator(&Testish);
  const auto translated = ReadPuzzles(text);
  ASSERT_TRUE(std::holds_alternative<ReadError>(translated));
  // The position and problem templates are each translated and filled, then joined through the
  // translated "%1: %2", so the column comes before the line.
  EXPECT_EQ(std::get<ReadError>(translated).message, "Spalte 41 in Zeile 1 -- 'x' ist keine Ziffer");
  SetTranslator(nullptr);
  // Setting the translator back to none restores the English message exactly.
  EXPECT_EQ(std::get<ReadError>(ReadPuzzles(text)).message, std::get<ReadError>(english).message);
}

}  // namespace
}  // namespace quilvane
