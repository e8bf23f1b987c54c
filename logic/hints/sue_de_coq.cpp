// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Sue de Coq, by trying every choice of meeting cells, line cells and box
// cells as bit masks over short lists of empty cells.

#include "hints/sue_de_coq.h"

#include <array>
#include <bit>

#include "hints/hint_wording.h"
#include "hints/loss_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// A short list of empty cells and the digits of each choice of them.
struct Choices {
  // The empty cells of the area, in the order CellsIn gives them; bit k of a choice mask stands
  // for cells[k], so a list of n cells has 2^n choices.
  std::vector<int> cells;
  std::vector<DigitMask> digits;  // by choice mask

  // Keeps list order, so the cells a choice returns are in the same order as in cells.
  std::vector<int> Chosen(unsigned choice) const {
    std::vector<int> chosen;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      if (choice & (1u << k)) chosen.push_back(cells[k]);
    }
    return chosen;
  }
};

// Each choice's digits are built from a smaller choice: the choice with its lowest bit cleared,
// plus the candidates of that lowest cell. For choice 6 (binary 110) the lowest bit is 1, so
// digits[6] = digits[4] | candidates of cells[1]. Since choice & (choice - 1) is always less than
// choice, that entry is already filled.
Choices ChoicesOf(const CandidateGrid& grid, const CellSet& area) {
  Choices choices;
  for (const int cell : CellsIn(area)) {
    if (grid.values[cell] == 0) choices.cells.push_back(cell);
  }
  // digits[0], the empty choice, stays 0. The three meeting cells give at most 8 entries, and the
  // six cells of a line or box outside the meeting give at most 64.
  choices.digits.assign(1u << choices.cells.size(), 0);
  for (unsigned choice = 1; choice < choices.digits.size(); ++choice) {
    const int lowest = std::countr_zero(choice);
    choices.digits[choice] = choices.digits[choice & (choice - 1)] | grid.candidates[choices.cells[lowest]];
  }
  return choices;
}

// One Sue de Coq: the meeting cells, the line's and the box's, and the
// units they lie in.
struct SueDeCoqShape {
  // box is 0..8 and its unit is 18 + box; line is a unit index, 0..8 for rows and 9..17 for
  // columns, as the row/column wording below assumes.
  int box;
  int line;
  std::vector<int> meeting;
  std::vector<int> lineCells;
  std::vector<int> boxCells;
  DigitMask meetingDigits;
  DigitMask lineDigits;
  DigitMask boxDigits;
};

// Every digit the box part lacks goes from the rest of the line: the line's own digits and those
// only the meeting cells hold. Likewise, every digit the line part lacks goes from the rest of the
// box. Cells of the shape itself are kept out through used, and the result is sorted.
std::vector<Elimination> ClearOf(const CandidateGrid& grid, const SueDeCoqShape& shape) {
  const CellSet used = SetOf(shape.meeting) | SetOf(shape.lineCells) | SetOf(shape.boxCells);
  const DigitMask all = shape.meetingDigits | shape.lineDigits | shape.boxDigits;
  std::vector<Elimination> cleared;
  const auto clear = [&](int unit, DigitMask digits) {
    for (DigitMask rest = digits; rest != 0; rest &= rest - 1) {
      for (const Elimination& gone : ClearDigit(grid, UnitSet(unit) & ~used, std::countr_zero(rest) + 1)) {
        cleared.push_back(gone);
      }
    }
  };
  clear(shape.line, static_cast<DigitMask>(all & ~shape.boxDigits));
  clear(18 + shape.box, static_cast<DigitMask>(all & ~shape.lineDigits));
  SortEliminations(cleared);
  return cleared;
}

std::string SueDeCoqReason(const SueDeCoqShape& shape, const std::vector<Elimination>& cleared) {
  const std::string lineName = UnitName(kUnits[shape.line]);
  const std::string boxName = UnitName(kUnits[18 + shape.box]);
  const DigitMask all = shape.meetingDigits | shape.lineDigits | shape.boxDigits;
  // WithMeeting lets a shape through only when its cells equal its digits in number. With at least
  // two meeting cells, one line cell and one box cell, the count is 4..9, so the four empty
  // entries of kCounts are never read.
  const std::size_t count = shape.meeting.size() + shape.lineCells.size() + shape.boxCells.size();
  // In words, so the count never runs into the digits after it.
  constexpr std::array<const char*, 10> kCounts{"", "", "", "", QUILVANE_TR_NOOP("Hints", "four"),
                                                QUILVANE_TR_NOOP("Hints", "five"), QUILVANE_TR_NOOP("Hints", "six"),
                                                QUILVANE_TR_NOOP("Hints", "seven"), QUILVANE_TR_NOOP("Hints", "eight"),
                                                QUILVANE_TR_NOOP("Hints", "nine")};
  // The wording is picked by line < 9, so rows and columns read differently.
  const std::string pattern =
      shape.line < 9 ? Tr("Hints", "Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the row and %6 in the box, "
                                   "these %7 cells hold the %7 digits %8, each once; so %9")
                     : Tr("Hints", "Sue de Coq where %1 meets %2: %3 hold %4; with %5 in the column and %6 in the "
                                   "box, these %7 cells hold the %7 digits %8, each once; so %9");
  // "row 3, column 7 (1 or 4)": cells with the digits they hold.
  const auto holding = [](const std::vector<int>& cells, DigitMask digits) {
    return Fill(Tr("Hints", "%1 (%2)"), {CellSeries(cells), DigitList(digits, "or")});
  };
  // The box's name fills %1 and the line's %2, matching "where %1 meets %2".
  return Fill(pattern, {boxName, lineName, CellSeries(shape.meeting), DigitList(shape.meetingDigits, "or"),
                        holding(shape.lineCells, shape.lineDigits), holding(shape.boxCells, shape.boxDigits),
                        Tr("Hints", kCounts[count]), DigitList(all, "and"), LossWords(cleared)});
}

// The pattern runs meeting cells, then line cells, then box cells. Every candidate of each of
// those cells is marked with its part's role.
EliminationStep SueDeCoqStep(const CandidateGrid& grid, const SueDeCoqShape& shape,
                             std::vector<Elimination> cleared) {
  std::vector<int> pattern = shape.meeting;
  pattern.insert(pattern.end(), shape.lineCells.begin(), shape.lineCells.end());
  pattern.insert(pattern.end(), shape.boxCells.begin(), shape.boxCells.end());
  std::vector<MarkedCandidate> candidates;
  const auto mark = [&](const std::vector<int>& cells, CandidateRole role) {
    for (const int cell : cells) {
      for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
        candidates.push_back({cell, std::countr_zero(rest) + 1, role});
      }
    }
  };
  mark(shape.meeting, CandidateRole::Pattern);
  mark(shape.lineCells, CandidateRole::ColourA);
  mark(shape.boxCells, CandidateRole::ColourB);
  // The reason is worded before cleared is moved into the step on the next line; doing it
  // afterwards would word an empty list.
  std::string reason = SueDeCoqReason(shape, cleared);
  return {Technique::SueDeCoq, kUnits[shape.line], kUnits[18 + shape.box], shape.meetingDigits, pattern,
          std::move(cleared), std::move(reason), std::move(candidates), {}};
}

// Line and box cells for one choice of meeting cells: as many cells in all
// as digits, the line's digits and the box's apart.
std::optional<EliminationStep> WithMeeting(const CandidateGrid& grid, SueDeCoqShape shape, const Choices& line,
                                           const Choices& box) {
  // shape arrives by value, so each try may overwrite its line and box fields. The first pair of
  // choices whose eliminations are not empty wins.
  const int meetingCount = static_cast<int>(shape.meeting.size());
  for (unsigned l = 1; l < line.digits.size(); ++l) {
    const DigitMask lineDigits = line.digits[l];
    // Line cells sharing no digit with the meeting cells would be locked on their own.
    if ((lineDigits & shape.meetingDigits) == 0) continue;
    for (unsigned b = 1; b < box.digits.size(); ++b) {
      const DigitMask boxDigits = box.digits[b];
      // The box part must share no digit with the line part and at least one with the meeting
      // cells.
      if ((boxDigits & lineDigits) != 0 || (boxDigits & shape.meetingDigits) == 0) continue;
      const DigitMask all = shape.meetingDigits | lineDigits | boxDigits;
      // Cells and digits must match in number. For example, two meeting cells holding 1,2,3,4, one
      // line cell holding 1,2 and one box cell holding 3,4 make four cells and four digits, so
      // this passes. The rest of the line then loses 1 and 2, and the rest of the box loses 3 and
      // 4.
      if (std::popcount(all) != meetingCount + std::popcount(l) + std::popcount(b)) continue;
      shape.lineCells = line.Chosen(l);
      shape.boxCells = box.Chosen(b);
      shape.lineDigits = lineDigits;
      shape.boxDigits = boxDigits;
      std::vector<Elimination> cleared = ClearOf(grid, shape);
      if (!cleared.empty()) return SueDeCoqStep(grid, shape, std::move(cleared));
    }
  }
  return std::nullopt;
}

// The meeting is the three cells the box and line share, of which at least two must be empty. The
// line and box parts are drawn from the six cells of each outside it.
std::optional<EliminationStep> AtMeeting(const CandidateGrid& grid, int box, int line) {
  const CellSet boxCells = UnitSet(18 + box);
  const CellSet lineCells = UnitSet(line);
  const Choices meeting = ChoicesOf(grid, boxCells & lineCells);
  if (meeting.cells.size() < 2) return std::nullopt;
  const Choices lineRest = ChoicesOf(grid, lineCells & ~boxCells);
  const Choices boxRest = ChoicesOf(grid, boxCells & ~lineCells);
  for (unsigned choice = 1; choice < meeting.digits.size(); ++choice) {
    const int count = std::popcount(choice);
    // A meeting choice needs two or more cells and at least two more digits than cells: two cells
    // need four digits, three cells need five.
    if (count < 2 || std::popcount(meeting.digits[choice]) < count + 2) continue;
    // The line's and box's digits start at 0, and WithMeeting fills them.
    SueDeCoqShape shape{box, line, meeting.Chosen(choice), {}, {}, meeting.digits[choice], 0, 0};
    if (auto step = WithMeeting(grid, shape, lineRest, boxRest)) return step;
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindSueDeCoq(const CandidateGrid& grid) {
  for (int box = 0; box < 9; ++box) {
    for (const int firstLine : {box / 3 * 3, 9 + box % 3 * 3}) {
      for (int line = firstLine; line < firstLine + 3; ++line) {
        if (auto step = AtMeeting(grid, box, line)) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
