// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The program's entry: the command line first, then the window.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <variant>

#include "fm_sudoku.h"
#include "printing/print_command.h"
#include "printing/print_request.h"
#include "puzzles/puzzle_io.h"
#include "toolkit/font_preload.h"
#include "toolkit/lazy_icon_style.h"
#include "toolkit/translations.h"

namespace {

// Names, and the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
void SetNames() {
  QCoreApplication::setOrganizationName("Quilvane");  // where the settings are kept
  QCoreApplication::setApplicationName("quilvane");
  QCoreApplication::setApplicationVersion(QUILVANE_VERSION);
  quilvane::InstallTranslations(QLocale::system());
}

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate("main", "Enter, check and solve 9 x 9 Sudoku puzzles."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      QCoreApplication::translate("main", "FILE | PUZZLE"),
      QCoreApplication::translate("main", "A puzzle file to open, or a puzzle of 81 cells ('.' or 0 for an empty cell)."),
      QCoreApplication::translate("main", "[FILE | PUZZLE]"));
  quilvane::DescribePrintOptions(parser);
}

// Whether Qt will find somewhere to show the window: a platform named, or
// an X or Wayland display.
bool HasDisplay(const QStringList& arguments) {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || arguments.contains("-platform") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Without a display only the command line can answer: why the argument
// cannot be read, or that there is nowhere to show the window.
int ExitWithoutDisplay(const QStringList& positional) {
  if (!positional.isEmpty()) {
    const QString& argument = positional.constFirst();
    const quilvane::PuzzleRead read = quilvane::NamesAFile(argument)
                                          ? quilvane::ReadPuzzleFile(argument)
                                           : quilvane::ReadPuzzleBytes(argument.toUtf8(), QCoreApplication::translate("main", "The puzzle on the command line"));
    if (const QString* problem = std::get_if<QString>(&read)) {
      std::fprintf(stderr, "quilvane: %s\n", qPrintable(QString(*problem).replace("\n\n", " ")));
      return 1;
    }
  }
  std::fprintf(stderr, "quilvane: %s\n",
               qPrintable(QCoreApplication::translate(
                   "main", "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)")));
  return 1;
}

// What the command line asks before any window: an answer with its exit
// status, or a booklet to print; neither when the window is wanted.
struct EarlyAnswer {
  std::optional<int> exitCode;
  std::optional<quilvane::PrintRequest> print;
};

// Also when its value is missing, which leaves the option unset.
bool AsksToPrint(const QStringList& arguments) {
  return std::any_of(arguments.begin(), arguments.end(),
                     [](const QString& argument) { return argument.startsWith("--print-pdf"); });
}

int Refuse(const QString& problem) {
  std::fprintf(stderr, "quilvane: %s\n", qPrintable(problem));
  return 1;
}

// --help, --version and --print-pdf need no display; what follows does.
// Parsed with a core application, which opens no connection to a display.
EarlyAnswer AnswerWithoutWindow(int argc, char* argv[]) {
  // With no argument there is nothing to answer before the window.
  if (argc < 2 && HasDisplay({})) return {};
  int coreArgc = argc;
  QCoreApplication core(coreArgc, argv);
  SetNames();
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (parser.isSet("help")) parser.showHelp(0);
  if (parser.isSet("version")) parser.showVersion();
  const auto print = quilvane::ReadPrintRequest(parser);
  // Printing reports its own errors: the window's parse will not run.
  if (!parsed && (print || AsksToPrint(QCoreApplication::arguments()))) return {Refuse(parser.errorText()), std::nullopt};
  if (print) {
    if (const QString* problem = std::get_if<QString>(&*print)) return {Refuse(*problem), std::nullopt};
    return {std::nullopt, std::get<quilvane::PrintRequest>(*print)};
  }
  // Other errors are reported once the window's own parse runs.
  if (!HasDisplay(QCoreApplication::arguments())) return {ExitWithoutDisplay(parser.positionalArguments()), std::nullopt};
  return {};
}

// A booklet from the terminal: Qt's offscreen platform gives the fonts and
// the PDF writer with no display at all.
int PrintWithoutWindow(int argc, char* argv[], const quilvane::PrintRequest& request) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  SetNames();
  return quilvane::RunPrintRequest(request);
}

}  // namespace

int main(int argc, char* argv[]) {
  const EarlyAnswer early = AnswerWithoutWindow(argc, argv);
  if (early.exitCode) return *early.exitCode;
  if (early.print) return PrintWithoutWindow(argc, argv, *early.print);
  quilvane::FontPreload fonts;
  QApplication app(argc, argv);
  QApplication::setStyle(new quilvane::LazyIconStyle);  // before the menu bar is made
  SetNames();
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(app);

  fonts.Wait();
  quilvane::FmSudoku window;
  window.CentreOnScreen();
  window.show();
  if (!parser.positionalArguments().isEmpty()) {
    // Once the window is up, so that a message about the puzzle shows in front of it.
    const QString argument = parser.positionalArguments().constFirst();
    QTimer::singleShot(0, &window, [&window, argument] { window.OpenArgument(argument); });
  }
  return QApplication::exec();
}
