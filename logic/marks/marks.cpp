// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Pencil marks held as a cell's small text.

#include "marks/marks.h"

#include "grid/numeric_reading.h"

namespace quilvane {

void SetMarks(Grid& grid, int index, DigitMask marks) {
  Cell& cell = grid.Edit(index);
  cell.text = MarksText(marks);
  // An empty cell takes the full-size look back, so that a number typed into
  // it on the classic board counts.
  SetSmall(cell, marks != 0);
}

int EntryDigit(const Cell& cell) {
  if (!HoldsEntry(cell)) return 0;
  const int value = ReadNumber(cell.text);
  return value >= 1 && value <= 9 ? value : 0;
}

std::optional<DigitMask> ReadMarks(std::string_view text) {
  DigitMask marks = 0;
  char last = '0';
  for (const char c : text) {
    if (c <= last || c > '9') return std::nullopt;  // also catches repeats and disorder
    marks |= DigitBit(c - '0');
    last = c;
  }
  return marks;
}

std::string MarksText(DigitMask marks) {
  std::string text;
  for (int digit = 1; digit <= 9; ++digit) {
    if (marks & DigitBit(digit)) text += static_cast<char>('0' + digit);
  }
  return text;
}

std::optional<DigitMask> MarksOf(const Cell& cell) {
  if (HoldsEntry(cell)) return std::nullopt;
  return ReadMarks(cell.text);
}

bool ToggleMark(Grid& grid, int index, int digit) {
  const std::optional<DigitMask> marks = MarksOf(grid[index]);
  if (!grid[index].enabled || !marks) return false;
  SetMarks(grid, index, *marks ^ DigitBit(digit));
  return true;
}

void RemoveMarkFromPeers(Grid& grid, int index, int digit) {
  for (const int peer : PeersOf(index)) {
    const std::optional<DigitMask> marks = MarksOf(grid[peer]);
    if (grid[peer].enabled && marks && (*marks & DigitBit(digit))) {
      SetMarks(grid, peer, *marks & ~DigitBit(digit));
    }
  }
}

DigitMask AllowedDigits(const Grid& grid, int index) {
  DigitMask marks = kAllDigits;
  for (const int peer : PeersOf(index)) {
    if (const int digit = EntryDigit(grid[peer])) marks &= ~DigitBit(digit);
  }
  return marks;
}

void FillInAllMarks(Grid& grid) {
  for (int index = 0; index < kCellCount; ++index) {
    if (!grid[index].enabled || HoldsEntry(grid[index])) continue;
    SetMarks(grid, index, AllowedDigits(grid, index));
  }
}

}  // namespace quilvane
