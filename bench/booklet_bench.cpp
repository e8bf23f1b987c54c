// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How long a booklet of new puzzles takes, per level: the puzzles made one
// after another as Print New Puzzles makes them (with their solutions),
// then the PDF written, four to a page with the solutions at the end.
//
//   booklet_bench [--count N] [--levels easy,medium,hard,expert]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "printing/booklet_making.h"
#include "printing/booklet_pdf.h"
#include "printing/print_request.h"

using namespace quilvane;

namespace {

struct Options {
  int count = kMostPuzzles;
  std::vector<Level> levels{kLevels.begin(), kLevels.end()};
};

Options ReadOptions(const QStringList& arguments) {
  Options options;
  for (qsizetype index = 1; index + 1 < arguments.size(); index += 2) {
    if (arguments[index] == "--count") options.count = arguments[index + 1].toInt();
    if (arguments[index] != "--levels") continue;
    options.levels.clear();
    for (const QString& name : arguments[index + 1].split(',')) {
      if (const std::optional<Level> level = LevelNamed(name)) options.levels.push_back(*level);
    }
  }
  return options;
}

// False when a puzzle came without its solution or the PDF was not written.
bool Measure(Level level, int count, const QString& folder) {
  const std::atomic<bool> never = false;
  QElapsedTimer clock;
  clock.start();
  const auto puzzles = MakeNumberedPuzzles(std::vector<Level>(static_cast<std::size_t>(count), level), never);
  const qint64 makingMs = clock.restart();
  if (!puzzles) return false;
  for (const NumberedPuzzle& puzzle : *puzzles) {
    if (!puzzle.solution) return false;
  }
  const QString pdf = QStringLiteral("%1/%2.pdf").arg(folder).arg(static_cast<int>(level));
  if (!WriteBookletPdf(pdf, BookletOf(*puzzles, 4, true)).isEmpty()) return false;
  const qint64 writingMs = clock.elapsed();
  std::printf("%-7s %4d puzzles  made in %7.2f s (%6.1f ms a puzzle)  PDF written in %5.2f s  total %7.2f s\n",
              LevelName(level).data(), count, makingMs / 1000.0, static_cast<double>(makingMs) / count,
              writingMs / 1000.0, (makingMs + writingMs) / 1000.0);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts, and no display needed
  QGuiApplication app(argc, argv);
  const Options options = ReadOptions(QCoreApplication::arguments());
  QTemporaryDir folder;
  for (const Level level : options.levels) {
    if (!Measure(level, options.count, folder.path())) {
      std::fprintf(stderr, "booklet_bench: the %s booklet failed\n", LevelName(level).data());
      return 1;
    }
  }
  return 0;
}
