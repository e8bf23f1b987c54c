// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The texts of the Help menu.

#include "help/help_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "hints/technique.h"
#include "toolkit/qt_text.h"

namespace quilvane::help {

// One translatable rich-text string under the context "Help"; menu paths write > as &gt; because
// the text is HTML.
QString HowToPlay() {
  return QCoreApplication::translate("Help",
      "<p><b>Enter a puzzle.</b> Click a cell and type its number, or take one from the Puzzle menu: "
      "a new puzzle at one of four levels, a file, or the clipboard.</p>"
      "<p><b>VALIDATE THE GRID</b> locks every cell that holds a number (the givens) and reports "
      "\"Input Error!\" if a number repeats in a row, column or box. The status line then says how many "
      "solutions the puzzle has and, with one, the hardest step the hints need for it.</p>"
      "<p><b>Temporary numbers.</b> Double-click a cell to show its number small, as a pencil mark: every "
      "check ignores it. Double clicks alternate between small and full size, whichever cells they hit.</p>"
      "<p><b>TEST YOUR SOLUTION</b> judges the grid as it stands. <b>Search &gt; Hint</b> tells you what "
      "to do next and why, from singles to forcing chains, and rings the pattern in orange and the cells "
      "that lose a candidate in blue.</p>"
      "<p><b>COMPUTER SOLUTION</b> fills the free cells by trying 1 to 9 in each and stepping back when a "
      "cell runs out. Search &gt; Speed sets how fast you watch it. <b>RESET</b> empties the grid; "
      "<b>QUIT</b> ends the program.</p>"
      "<p><b>The Player's Board</b> (View menu) keeps real pencil marks: Shift+digit, or N for marking "
      "mode, or a right click on a free cell. Edit &gt; Fill In All Marks writes every candidate. Hints "
      "there work on your marks, one step at a time, and Edit &gt; Apply Hint does what the hint says. "
      "A clock shows the time spent on the puzzle; <b>P</b> pauses it, hiding the grid, and nothing "
      "changes until you go on. The game ends as soon as the grid is solved, with a card that tells "
      "your time and your best.</p>"
      "<p><b>Help, honestly counted.</b> A hint that tells a digit outright, Edit &gt; Check, View &gt; "
      "Show Mistakes and the computer's solution all count as help: such a game still ends, but earns "
      "no best time. Help &gt; Statistics shows, for each level, the puzzles played and solved, the best "
      "and average times and your streaks. Your game is kept when you close the window and comes back "
      "with Puzzle &gt; Resume Last Game.</p>");
}

// The shortcuts named here must match those the menus set, for example Ctrl+Shift+H and Ctrl+K in
// EditMenu and both Ctrl+Shift+Z and Ctrl+Y for redo.
QString Keyboard() {
  return QCoreApplication::translate("Help",
      "<p><b>Tab</b> moves through the cells row by row, then COMPUTER SOLUTION (when available), RESET, "
      "QUIT, VALIDATE THE GRID and TEST YOUR SOLUTION. <b>Space</b> or <b>Enter</b> presses the focused "
      "button.</p>"
      "<p><b>Up</b> and <b>Down</b> move to the free cell above or below. <b>Left</b> and <b>Right</b> move "
      "the caret, and past the ends of a cell's text to the previous or next free cell. Each move selects "
      "the cell's text, so a digit typed replaces it.</p>"
      "<p>Only the digits 1 to 9 are expected in a cell: any other character brings up the warning "
      "\"Ceck Input !\", and takes effect once you dismiss it.</p>"
      "<p>On the <b>Player's Board</b> (View menu) no key is warned about. Click a cell or use the "
      "<b>arrows</b>, <b>Home</b> and <b>End</b> to select it; a digit replaces its number; <b>Backspace</b>, "
      "<b>Delete</b>, <b>0</b> and <b>Space</b> clear it. <b>Shift+digit</b> toggles a mark, <b>N</b> switches "
      "marking mode (digits then toggle marks), a right click opens a picker of marks, and <b>P</b> pauses "
      "the clock, hiding the grid until you press it again.</p>"
      "<p><b>Ctrl+1</b> to <b>Ctrl+4</b>: a new puzzle, Easy to Expert. <b>Ctrl+O</b> open, <b>Ctrl+Shift+O</b> "
      "read one from a picture, <b>Ctrl+S</b> save, <b>Ctrl+Shift+C</b> copy the puzzle, <b>Ctrl+Shift+V</b> "
      "paste one (text or a picture), <b>Ctrl+P</b> print. <b>Ctrl+H</b>: a hint; <b>Ctrl+Shift+H</b>: "
      "apply it; <b>Ctrl+K</b>: check how many numbers are wrong.</p>"
      "<p><b>Ctrl+Z</b> undo, <b>Ctrl+Shift+Z</b> or <b>Ctrl+Y</b> redo, in a cell too. <b>Ctrl+R</b>: resume "
      "the last game.</p>");
}

// Read from the rating itself, so the list is always the one the hints use.
QString LevelsAndTechniques() {
  // The opening paragraph comes before one paragraph per level.
  QString text = QCoreApplication::translate(
      "Help",
      "<p>New puzzles and the status line's rating use one scale: a puzzle's level is that of the hardest "
      "step the hints need for it. Puzzle &gt; Practise a Technique makes a puzzle whose hardest step is "
      "the one you choose.</p>");
  // Levels appear in kLevels order, each listing the techniques TechniquesOf gives it, as the text
  // says, on top of what the levels below need.
  for (Level level : kLevels) {
    QStringList names;
    // Names are HTML-escaped because the result is rich text and a name may hold characters such
    // as < or &.
    for (Technique technique : TechniquesOf(level)) names << ToQString(TechniqueName(technique)).toHtmlEscaped();
    // A level that TechniquesOf gives no technique is described as needing singles only.
    const QString needs = names.isEmpty()
                              ? QCoreApplication::translate("Help", "singles only (naked and hidden)")
                              : QCoreApplication::translate("Help", "what the levels below need, and %1")
                                    .arg(names.join(QCoreApplication::translate("Help", ", ")));
    // For example "<p><b>CAPTION</b>: what the levels below need, and A, B.</p>".
    text += QStringLiteral("<p><b>%1</b>: %2.</p>").arg(LevelCaption(level), needs);
  }
  return text;
}

// The version fills %1 after translation, so each translation must keep the placeholder;
// QUILVANE_VERSION has to be defined when this is built.
QString About() {
  return QCoreApplication::translate("Help",
             "<p><b>Quilvane %1</b></p>"
             "<p>Enter, check and solve 9 &times; 9 Sudoku puzzles.</p>"
             "<p>Free software under the GNU General Public License, version 3 or (at your option) any later "
             "version (GPL-3.0-or-later). It comes with no warranty.</p>"
             "<p>New puzzles are made with qqwing, by Stephen Ostermiller (GPL-2.0-or-later), and rated by "
             "Quilvane's own hints.</p>")
      .arg(QUILVANE_VERSION);
}

}  // namespace quilvane::help
