// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reading puzzles on a worker thread while the window goes on.

#include <QtGlobal>
#include <functional>
#include <optional>

#include "puzzles/puzzle_io.h"

class QWidget;

namespace quilvane {

// Inputs larger than this show a progress dialog while they are read.
inline constexpr qint64 kProgressBytes = qint64{1} << 20;

// Runs `read` on a worker thread; the window's events go on meanwhile. For
// more than kProgressBytes (and no more than the reader takes, kMaxPuzzleBytes)
// a window-modal progress dialog (object name
// "ReadingProgress") shows how far the reading is and can cancel it. Nothing
// when cancelled, when the program quits meanwhile, or when another reading
// is still under way (one at a time).
std::optional<PuzzleRead> ReadOffTheWindowThread(const std::function<PuzzleRead(const ReadProgress&)>& read,
                                                 qint64 bytes, QWidget* parent);

}  // namespace quilvane
