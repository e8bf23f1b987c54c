// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Cell sets and candidate look-ups that the techniques past the basic ones
// share: who sees whom, where a digit may go, and turning "these cells lose
// this digit" into eliminations.

#include <array>
#include <vector>

#include "cells/candidates.h"
#include "cells/puzzle_givens.h"
#include "hints/hint_types.h"

namespace quilvane {

// The cell's 20 peers.
const CellSet& PeerSet(int cell);
// kUnits[unit]'s nine cells.
const CellSet& UnitSet(int unit);
// The cells that see every cell of `cells` (none of `cells` among them).
CellSet SeenByAll(const CellSet& cells);
// Empty cells that may still hold digit.
CellSet PlacesOf(const CandidateGrid& grid, int digit);
// PlacesOf for every digit at once, for searches that ask again and again
// (index 0 unused).
std::array<CellSet, 10> PlacesByDigit(const CandidateGrid& grid);
std::vector<int> CellsIn(const CellSet& cells);
CellSet SetOf(const std::vector<int>& cells);
// Each target still holding digit loses it; in index order.
std::vector<Elimination> ClearDigit(const CandidateGrid& grid, const CellSet& targets, int digit);
// In index order, digits ascending, no repeats.
void SortEliminations(std::vector<Elimination>& eliminations);
// The cells of the eliminations, in index order, once each.
std::vector<int> LosingCells(const std::vector<Elimination>& eliminations);
// Fills the cell and takes the digit from its peers' candidates.
void PlaceDigit(CandidateGrid& grid, int cell, int digit);
bool HasEmptyCell(const CandidateGrid& grid);
// Adds the candidate unless it is marked already, in any role: a candidate
// keeps the first role a step gives it.
void AddMarked(std::vector<MarkedCandidate>& marked, const MarkedCandidate& candidate);
// What is false when at least one of two candidates, or groups of one
// digit's places, is true. One digit: that digit wherever a cell sees every
// cell of both. Two digits, one cell each: the cell's other digits when it
// is one cell; each digit in the other's cell when they are peers.
std::vector<Elimination> FalseIfEitherHolds(const CandidateGrid& grid, int digitA, const CellSet& a, int digitB,
                                            const CellSet& b);
// Takes each eliminated candidate away.
void RemoveCandidates(CandidateGrid& grid, const std::vector<Elimination>& eliminations);
// The candidates among digits of each cell, cell by cell in the order given,
// digits ascending: a pattern as a board shows it.
std::vector<MarkedCandidate> CandidatesAmong(const CandidateGrid& grid, const std::vector<int>& cells,
                                             DigitMask digits, CandidateRole role = CandidateRole::Pattern);
// The first unit (rows, columns, boxes) holding every one of the cells; -1
// for none.
int CommonUnit(const CellSet& cells);

}  // namespace quilvane
