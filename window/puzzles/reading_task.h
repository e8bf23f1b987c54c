// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reading puzzles and pictures on a worker thread while the window goes on.

#include <QtGlobal>
#include <functional>
#include <optional>

#include "pictures/picture_reader.h"
#include "puzzles/puzzle_io.h"

class QWidget;

namespace quilvane {

// Inputs larger than this show a progress dialog while they are read.
inline constexpr qint64 kProgressBytes = qint64{1} << 20;
// A picture read for longer than this shows that it is being read, with Cancel.
inline constexpr int kPictureMomentMs = 300;

// Runs `read` on a worker thread; the window's events go on meanwhile. For
// more than kProgressBytes (and no more than the reader takes, kMaxPuzzleBytes)
// a window-modal progress dialog (object name
// "ReadingProgress") shows how far the reading is and can cancel it. Nothing
// when cancelled, when the program quits meanwhile, or when another reading
// is still under way (one at a time).
std::optional<PuzzleRead> ReadOffTheWindowThread(const std::function<PuzzleRead(const ReadProgress&)>& read,
                                                 qint64 bytes, QWidget* parent);

// The same for a picture: after kPictureMomentMs a window-modal dialog
// ("ReadingProgress") says it is being read and offers Cancel, which drops
// the reading at once (it ends on its own, unseen). `read` must own what it
// reads.
std::optional<pictures::PictureReading> ReadPictureOffTheWindowThread(
    const std::function<pictures::PictureReading()>& read, QWidget* parent);

}  // namespace quilvane
