// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The program's start: the command line, the window, the event loop.

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "fm_sudoku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Quilvane");  // where the settings are kept
  QApplication::setApplicationName("quilvane");
  QApplication::setApplicationVersion(QUILVANE_VERSION);

  QCommandLineParser parser;
  parser.setApplicationDescription("Enter, check and solve 9 x 9 Sudoku puzzles.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("FILE | PUZZLE",
                               "A puzzle file to open, or a puzzle of 81 cells ('.' or 0 for an empty cell).",
                               "[FILE | PUZZLE]");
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
