// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puzzle text in and out of files and other sources, with messages that name them.

#include <QByteArray>
#include <QString>
#include <string>
#include <variant>

#include "puzzle_text/puzzle_reading.h"

// Puzzle text in and out of files: never more read than the reader takes,
// and saves that either replace the file whole or leave it as it was.
namespace quilvane {

// The puzzles in a file, or a message for the user that names the file and
// says what is wrong and where.
std::variant<PuzzleText, QString> ReadPuzzleFile(const QString& path);

// The puzzles in text from elsewhere (the clipboard, the command line, a
// drop); `source` names it in the message ("The clipboard", ...).
std::variant<PuzzleText, QString> ReadPuzzleBytes(const QByteArray& bytes, const QString& source);

// A file's name as messages quote it: “puzzle.txt”.
QString QuotedFileName(const QString& path);

// Writes the saved game, with its time and level; an empty text on success,
// else why it failed.
QString SavePuzzleFile(const QString& path, const PuzzleCells& cells, const GameFacts& facts);

// Replaces the file whole with the bytes, or leaves it as it was: an empty
// text on success, else why it failed.
QString SaveTextFile(const QString& path, const std::string& bytes);

}  // namespace quilvane
