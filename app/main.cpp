// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The program's entry: the command line first, then the window.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "fm_sudoku.h"
#include "puzzles/puzzle_io.h"
#include "toolkit/lazy_icon_style.h"

namespace {

void SetNames() {
  QCoreApplication::setOrganizationName("Quilvane");  // where the settings are kept
  QCoreApplication::setApplicationName("quilvane");
  QCoreApplication::setApplicationVersion(QUILVANE_VERSION);
}

void DescribeCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription("Enter, check and solve 9 x 9 Sudoku puzzles.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("FILE | PUZZLE",
                               "A puzzle file to open, or a puzzle of 81 cells ('.' or 0 for an empty cell).",
                               "[FILE | PUZZLE]");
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
    // As the window takes it: a file, unless it is no file and long enough to be a puzzle.
    const bool file = QFileInfo::exists(argument) || argument.size() < 81;
    const quilvane::PuzzleRead read = file ? quilvane::ReadPuzzleFile(argument)
                                           : quilvane::ReadPuzzleBytes(argument.toUtf8(), "The puzzle on the command line");
    if (const QString* problem = std::get_if<QString>(&read)) {
      std::fprintf(stderr, "quilvane: %s\n", qPrintable(QString(*problem).replace("\n\n", " ")));
      return 1;
    }
  }
  std::fprintf(stderr, "quilvane: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
  return 1;
}

// --help and --version need no display; what follows does. Parsed with a
// core application, which opens no connection to a display.
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
  int coreArgc = argc;
  QCoreApplication core(coreArgc, argv);
  SetNames();
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.parse(QCoreApplication::arguments());  // errors are reported once the window's own parse runs
  if (parser.isSet("help")) parser.showHelp(0);
  if (parser.isSet("version")) parser.showVersion();
  if (!HasDisplay(QCoreApplication::arguments())) return ExitWithoutDisplay(parser.positionalArguments());
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> code = AnswerWithoutWindow(argc, argv)) return *code;
  QApplication app(argc, argv);
  QApplication::setStyle(new quilvane::LazyIconStyle);  // before the menu bar is made
  SetNames();
  QCommandLineParser parser;
  DescribeCommandLine(parser);
  parser.process(app);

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
