// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The command line's printing: quilvane --print-pdf OUT.pdf [--count N]
// [--level LEVEL] [--per-page K] [--solutions] [FILE], read with Qt Core
// alone, before any display is asked for.

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "generating/puzzle_generator.h"

class QCommandLineParser;

namespace quilvane {

inline constexpr int kDefaultCount = 6;
inline constexpr int kDefaultPerPage = 2;
inline constexpr Level kDefaultLevel = Level::Medium;

struct PrintRequest {
  QString output;             // the PDF to write
  QString source;             // FILE (or a puzzle as text); empty for new puzzles
  std::optional<int> count;   // new puzzles to make, or the first of FILE's to print
  std::vector<Level> levels;  // of new puzzles, in turn; never empty without FILE
  int perPage = kDefaultPerPage;
  bool solutions = false;
};

// Adds --print-pdf and its companions to the program's options.
void DescribePrintOptions(QCommandLineParser& parser);

// Nothing when printing was not asked for (and none of its options given);
// otherwise the request, or a message saying what is wrong with it. A
// positional argument is FILE.
std::optional<std::variant<PrintRequest, QString>> ReadPrintRequest(const QCommandLineParser& parser);

// The level named (any case): easy, medium, hard or expert.
std::optional<Level> LevelNamed(const QString& name);

}  // namespace quilvane
