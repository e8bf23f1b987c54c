// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reading the printing options of the command line, each value checked with a message that names it.

#include "printing/print_request.h"

#include <QCoreApplication>
#include <QCommandLineParser>

#include "printing/booklet.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// The option names without their dashes. DescribePrintOptions registers them, and every check and
// message below refers back to them, so a rename here reaches the help text, the checks and the
// messages together.
const QString kPrintPdf = QStringLiteral("print-pdf");
const QString kCount = QStringLiteral("count");
const QString kLevel = QStringLiteral("level");
const QString kPerPage = QStringLiteral("per-page");
const QString kSolutions = QStringLiteral("solutions");

using Reading = std::variant<PrintRequest, QString>;

// Curly quotes around what the user typed, so a blank or empty value still shows in a message as a
// visible pair of quotes.
QString Quoted(const QString& value) { return QStringLiteral("\u201c%1\u201d").arg(value); }

// Base ten only, with surrounding spaces ignored: " 4 " gives 4, while "4x" and "0x4" give
// nothing. The range is left to the caller.
std::optional<int> WholeNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// --level may be given more than once, each time one level or several
// joined by commas.
std::variant<std::vector<Level>, QString> ReadLevels(const QStringList& values) {
  // Levels are kept in the order given, repeats included, so "--level easy,easy --level hard"
  // yields easy, easy, hard. With no --level the list stays empty, and ReadSource decides what
  // that means. The first piece that names no level stops the reading, and the message quotes that
  // piece.
  std::vector<Level> levels;
  for (const QString& value : values) {
    for (const QString& name : value.split(',')) {
      const std::optional<Level> level = LevelNamed(name.trimmed());
      if (!level) return QCoreApplication::translate("PrintCommand", "--level takes easy, medium, hard or expert, not %1").arg(Quoted(name));
      levels.push_back(*level);
    }
  }
  return levels;
}

// An absent --count leaves count empty, while an absent --per-page keeps kDefaultPerPage. --count
// is checked before --per-page, so when both are bad only --count is reported.
std::optional<QString> ReadNumbers(const QCommandLineParser& parser, PrintRequest& request) {
  if (parser.isSet(kCount)) {
    const QString text = parser.value(kCount);
    request.count = WholeNumber(text);
    // For example, "--count 0" and "--count abc" both give this message, with the text quoted as
    // it was typed.
    if (!request.count || *request.count < 1 || *request.count > kMostPuzzles) {
      return QCoreApplication::translate("PrintCommand", "--count takes a number from 1 to %1, not %2").arg(kMostPuzzles).arg(Quoted(text));
    }
  }
  if (parser.isSet(kPerPage)) {
    const QString text = parser.value(kPerPage);
    const std::optional<int> perPage = WholeNumber(text);
    if (!perPage || !IsPerPageChoice(*perPage)) {
      return QCoreApplication::translate("PrintCommand", "--per-page takes 1, 2, 4 or 6, not %1").arg(Quoted(text));
    }
    request.perPage = *perPage;
  }
  return std::nullopt;
}

// A source file's puzzles are printed as they are: levels belong to new ones.
std::optional<QString> ReadSource(const QCommandLineParser& parser, PrintRequest& request) {
  // With no positional argument the request is for new puzzles.
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) return QCoreApplication::translate("PrintCommand", "--print-pdf prints one FILE at a time, not %1").arg(positional.size());
  if (positional.isEmpty()) {
    // Filling in kDefaultLevel here keeps the header's rule that levels is never empty without
    // FILE.
    if (request.levels.empty()) request.levels = {kDefaultLevel};
    return std::nullopt;
  }
  request.source = positional.constFirst();
  // The shell can pass an empty argument, which counts as a FILE that has no name.
  if (request.source.isEmpty()) return QCoreApplication::translate("PrintCommand", "--print-pdf was given an empty FILE name");
  // This relies on ReadRequest storing the levels before calling ReadSource. --level together with
  // FILE is refused rather than ignored.
  if (!request.levels.empty()) return QCoreApplication::translate("PrintCommand", "--level is for new puzzles; the puzzles of FILE are printed as they are");
  return std::nullopt;
}

// Checks run in a fixed order: the output name, then the numbers, then the levels, then the
// source. Only the first problem found is reported.
Reading ReadRequest(const QCommandLineParser& parser) {
  PrintRequest request;
  request.output = parser.value(kPrintPdf);
  // Catches "--print-pdf" given with an empty value.
  if (request.output.isEmpty()) return QCoreApplication::translate("PrintCommand", "--print-pdf needs the name of the PDF file to write");
  request.solutions = parser.isSet(kSolutions);
  if (std::optional<QString> problem = ReadNumbers(parser, request)) return *problem;
  std::variant<std::vector<Level>, QString> levels = ReadLevels(parser.values(kLevel));
  if (QString* problem = std::get_if<QString>(&levels)) return *problem;
  request.levels = std::get<std::vector<Level>>(levels);
  if (std::optional<QString> problem = ReadSource(parser, request)) return *problem;
  return request;
}

}  // namespace

// The options must be registered before the parser reads the arguments, or ReadPrintRequest finds
// none of them set. The help text takes its numbers from kMostPuzzles, kDefaultCount and
// kDefaultPerPage, so it stays in step with the checks.
void DescribePrintOptions(QCommandLineParser& parser) {
  parser.addOption({kPrintPdf,
                    QCoreApplication::translate("PrintCommand",
                                                "Write a booklet of puzzles to the PDF file OUT, with no display "
                                                "needed: new puzzles, or the puzzles of FILE."),
                    QCoreApplication::translate("PrintCommand", "OUT")});
  parser.addOption({kCount, QCoreApplication::translate("PrintCommand",
                                                     "With --print-pdf: how many new puzzles (1 to %1, %2 unless "
                                                     "given), or the first N puzzles of FILE.").arg(kMostPuzzles).arg(kDefaultCount),
                    "N"});
  parser.addOption({kLevel,
                    QCoreApplication::translate("PrintCommand",
                                                "With --print-pdf: the level of the new puzzles: easy, medium "
                                                "(unless given), hard or expert; several, joined by commas or "
                                                "given again, take turns."),
                    QCoreApplication::translate("PrintCommand", "LEVEL")});
  parser.addOption({kPerPage, QCoreApplication::translate("PrintCommand", "With --print-pdf: puzzles to a page: 1, 2, 4 or 6 (%1 unless given).")
                                  .arg(kDefaultPerPage), "K"});
  parser.addOption({kSolutions, QCoreApplication::translate("PrintCommand", "With --print-pdf: the solutions at the end.")});
}

// A companion given without --print-pdf is an error rather than ignored. Only the first one, in
// the order listed, is named, e.g. "--count goes with --print-pdf OUT.pdf".
std::optional<std::variant<PrintRequest, QString>> ReadPrintRequest(const QCommandLineParser& parser) {
  if (!parser.isSet(kPrintPdf)) {
    for (const QString& companion : {kCount, kLevel, kPerPage, kSolutions}) {
      if (parser.isSet(companion)) return QCoreApplication::translate("PrintCommand", "--%1 goes with --print-pdf OUT.pdf").arg(companion);
    }
    return std::nullopt;
  }
  return ReadRequest(parser);
}

// A linear search through kLevels, ignoring case, so "EXPERT" and "Expert" both match. Nothing is
// trimmed here; ReadLevels trims each piece first.
std::optional<Level> LevelNamed(const QString& name) {
  for (const Level level : kLevels) {
    if (name.compare(ToQString(LevelName(level)), Qt::CaseInsensitive) == 0) return level;
  }
  return std::nullopt;
}

}  // namespace quilvane
