// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The command line's booklet: puzzles made or read, written as a PDF, and a word on standard output.

#include "printing/print_command.h"

#include <QCoreApplication>
#include <cstdio>

#include "printing/booklet_making.h"
#include "printing/booklet_pdf.h"
#include "puzzles/puzzle_io.h"

namespace quilvane {
namespace {

using Puzzles = std::variant<std::vector<NumberedPuzzle>, QString>;

// Runs the booklet from the command line. RunPrintRequest gets puzzles from NewPuzzles when the
// request has no source, and from PuzzlesOfSource otherwise. It then builds the booklet with
// BookletOf, writes it with WriteBookletPdf and prints a one-line summary. Puzzles holds either
// the puzzles or a problem text; any problem goes to standard error through Complain, and the exit
// status is 1.
void Complain(const QString& text) {
  // Blank lines inside a message become spaces, so each complaint stays on one line of standard
  // error.
  std::fprintf(stderr, "quilvane: %s\n", qPrintable(QString(text).replace("\n\n", " ")));
}

Puzzles NewPuzzles(const PrintRequest& request) {
  // Nothing sets this flag, so generation always runs to the end.
  const std::atomic<bool> never = false;
  std::optional<std::vector<NumberedPuzzle>> made =
      MakeNumberedPuzzles(LevelsInTurn(request.count.value_or(kDefaultCount), request.levels), never);
  if (!made) return QCoreApplication::translate("PrintCommand", "the new puzzles could not be made");
  return std::move(*made);
}

// Every puzzle the source holds, or its first `count`: never more than a
// booklet takes without saying so.
Puzzles PuzzlesOfSource(const PrintRequest& request) {
  // The source is read as a file when it names one, and otherwise as puzzle text given on the
  // command line itself.
  const PuzzleRead read = NamesAFile(request.source)
                              ? ReadPuzzleFile(request.source)
                              : ReadPuzzleBytes(request.source.toUtf8(), QCoreApplication::translate("PrintCommand", "The puzzle on the command line"));
  if (const QString* problem = std::get_if<QString>(&read)) return *problem;
  const PuzzleText& text = std::get<PuzzleText>(read);
  // Skipped entries are reported but are not an error; the readable puzzles are still printed.
  if (text.skipped > 0) Complain(QStringLiteral("%1: %2").arg(request.source, QString::fromStdString(ReadingSummary(text))));
  const auto found = static_cast<int>(text.puzzles.size());
  // This limit applies only when --count is absent; when it is given, the min of found and count
  // below decides how many are taken.
  if (!request.count && found > kMostPuzzles) {
    return QCoreApplication::translate("PrintCommand", "%1 holds %2 puzzles; --count N prints the first N (at most %3)")
        .arg(request.source, QString::fromStdString(WithThousands(text.puzzles.size())))
        .arg(kMostPuzzles);
  }
  std::vector<NumberedPuzzle> puzzles;
  // Takes min(found, count): a count of 5 on a source of 3 puzzles gives 3, numbered 1 to 3.
  for (int index = 0; index < std::min(found, request.count.value_or(found)); ++index) {
    puzzles.push_back(NumberedFromFile(index + 1, text.puzzles[static_cast<std::size_t>(index)].givens));
    // A puzzle without a single solution is only warned about; it is still printed, just without a
    // solution.
    if (request.solutions && !puzzles.back().solution) {
      Complain(QCoreApplication::translate("PrintCommand", "puzzle %1 has no single solution; none is printed for it").arg(index + 1));
    }
  }
  return puzzles;
}

}  // namespace

int RunPrintRequest(const PrintRequest& request) {
  Puzzles puzzles = request.source.isEmpty() ? NewPuzzles(request) : PuzzlesOfSource(request);
  if (const QString* problem = std::get_if<QString>(&puzzles)) {
    Complain(*problem);
    return 1;
  }
  const Booklet booklet = BookletOf(std::get<std::vector<NumberedPuzzle>>(puzzles), request.perPage, request.solutions);
  if (const QString problem = WriteBookletPdf(request.output, booklet); !problem.isEmpty()) {
    Complain(problem);
    return 1;
  }
  // The pages include solution pages: 7 puzzles at 4 a page, each with a solution, give 2 + 2 = 4
  // pages.
  const std::size_t count = booklet.puzzles.size();
  const std::size_t pages = PagesOf(booklet).size();
  const QString puzzlesWritten = count == 1 ? QCoreApplication::translate("PrintCommand", "%1 puzzle").arg(count)
                                            : QCoreApplication::translate("PrintCommand", "%1 puzzles").arg(count);
  const QString pagesWritten = pages == 1 ? QCoreApplication::translate("PrintCommand", "%1 page").arg(pages)
                                          : QCoreApplication::translate("PrintCommand", "%1 pages").arg(pages);
  // The wording with solutions is used as soon as at least one solution was printed.
  const QString summary = booklet.solutions.empty()
                              ? QCoreApplication::translate("PrintCommand", "Wrote %1 on %2 to %3.")
                              : QCoreApplication::translate("PrintCommand", "Wrote %1 with solutions on %2 to %3.");
  std::printf("%s\n", qPrintable(summary.arg(puzzlesWritten, pagesWritten, request.output)));
  return 0;
}

}  // namespace quilvane
