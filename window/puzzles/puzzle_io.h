// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puzzle text in and out of files and other sources, with messages that name them.

#include <QByteArray>
#include <QString>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_text.h"

// Puzzle text in and out of files: only regular files read, never more than
// the reader takes, and saves that either replace the file whole or leave it
// as it was. The reading functions may run on any thread.
namespace quilvane {

using PuzzleRead = std::variant<PuzzleText, QString>;

// The puzzles in a file, or a message for the user that names the file and
// says what is wrong and where. A pipe, a device or a socket is refused at
// once, without waiting for it to give anything.
PuzzleRead ReadPuzzleFile(const QString& path, const ReadProgress& progress = {});

// The puzzles in text from elsewhere (the clipboard, the command line, a
// drop); `source` names it in the message ("The clipboard", ...).
PuzzleRead ReadPuzzleBytes(const QByteArray& bytes, const QString& source, const ReadProgress& progress = {});

// How a command-line argument is taken: as a file's name when such a file
// exists or when it cannot be a puzzle (at least 81 of digits, empty-cell
// marks, separators and line ends); otherwise as the puzzle itself.
bool NamesAFile(const QString& argument);

// A file's name as messages quote it: “puzzle.txt”.
QString QuotedFileName(const QString& path);

// Writes the cells in that form, a game with its clock and level when
// given; an empty text on success, else why it failed.
QString SavePuzzleFile(const QString& path, const PuzzleCells& cells, SaveForm form = SaveForm::Game,
                       const std::optional<GameFacts>& facts = std::nullopt);

// Replaces the file whole with the bytes, or leaves it as it was: an empty
// text on success, else why it failed.
QString SaveTextFile(const QString& path, const std::string& bytes);

}  // namespace quilvane
