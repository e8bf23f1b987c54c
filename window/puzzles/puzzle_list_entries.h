// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the puzzle picker lists, apart from the dialog that shows it.

#include <QString>
#include <QStringList>

#include "puzzle_text/puzzle_text.h"

namespace quilvane {

// One line a puzzle: its number, its line and its title, or its first cells
// when it has none.
QStringList PuzzleListEntries(const PuzzleText& text);

// "This file holds 1,464 puzzles; line 60 skipped: 80 cells; a puzzle line needs 81."
QString PuzzleListHeading(const PuzzleText& text);

}  // namespace quilvane
