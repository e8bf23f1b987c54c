// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// COMPUTER SOLUTION: validation, range and repeat checks, and the visible backtracking search.

#include "grid/grid_model.h"
#include "grid/window_services.h"

namespace quilvane {

enum class SearchEnd {
  Rejected,    // a number out of 0..9 or a repeat: the user was told, nothing searched
  Solved,      // every free cell holds the first solution in search order
  NoSolution,  // the search stepped back before cell 0
  Stopped,     // an event during the search asked it to stop
};

// Validates the grid again, checks every entry's range and repeats, then runs
// a depth-first search over the cells in index order, trying 1..9 in each free
// (enabled) cell and showing every try. The window gets a turn for its events
// at every step, moves over givens included.
SearchEnd SolveGrid(Grid& grid, WindowServices& window);

// COMPUTER SOLUTION: solves, then withdraws the button until the next
// successful validation. A search stopped by another command leaves the
// button as that command set it.
SearchEnd RunSolveCommand(Grid& grid, WindowServices& window);

// Gives back the free cells a stopped search had written (its tries and the
// "0" of cells it stepped back out of) as they were before its first try,
// temporary numbers included, with "0" in the working list, so that the
// command that stopped it works on the user's puzzle. A search that ended by
// itself keeps what it wrote: it leaves nothing to take back.
void TakeBackTries(Grid& grid);

// How far a search has got: its free cells, and how many hold a try 1..9.
struct SearchProgress {
  int filled = 0;
  int free = 0;
};
SearchProgress ProgressOf(const Grid& grid);

}  // namespace quilvane
