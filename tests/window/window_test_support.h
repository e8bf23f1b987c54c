// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What window tests share: the fixture, finding controls, catching messages and dialogs.

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "board/cell_box.h"
#include "board/player_board.h"
#include "fm_sudoku.h"

class QAccessibleInterface;

// What window tests, and benchmarks that drive the real window, share.
namespace quilvane::testing {

// The window's controls, found by their object names as a test tool would.
struct WindowControls {
  explicit WindowControls(const FmSudoku& window);

  std::array<CellBox*, kCellCount> V{};
  QLabel* lbInfo;
  QFrame* Frame1;
  QPushButton* cdReset;
  QPushButton* cdValidate;
  QPushButton* CdTest;
  QPushButton* cdSolve;
  QPushButton* cdQuit;
  QLabel* statusText;  // the status line below the client area
};

// Keeps the settings and the data folder (kept game, statistics) the window
// saves in scratch folders of this test run.
void UseScratchSettings();
// Empties the scratch data folder: no kept game, no statistics.
void ForgetKeptFiles();

// A Qt Test class whose every test function gets a fresh window, shown and
// active, with its controls in `ui`; settings in a scratch folder. A class
// with set-up of its own defines init() and calls OpenWindow() first.
class WindowTestCase : public QObject {
  Q_OBJECT

 protected:
  // speed: the "Search" > "Speed" to choose first; empty keeps the saved one.
  explicit WindowTestCase(QString speed = {}) : speed_(std::move(speed)) {}
  void OpenWindow();
  void CloseWindow();
  // Closes the window as the player would (it keeps the game), then opens a
  // fresh one on the same data folder: the program started again.
  void RestartWindow();

  std::unique_ptr<FmSudoku> window;
  std::unique_ptr<WindowControls> ui;

 private slots:
  void initTestCase() { UseScratchSettings(); }
  void init() {
    ForgetKeptFiles();
    OpenWindow();
  }
  void cleanup() { CloseWindow(); }

 private:
  QString speed_;
};

// Chooses "Search" > "Speed" > caption, as the menu would.
void ChooseSpeed(const FmSudoku& window, const QString& caption);

struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  bool operator==(const SeenMessage&) const = default;
};
char* toString(const SeenMessage& message);
SeenMessage Message(const char* title, const char* text, QMessageBox::Icon icon);

// Watches for the window's modal message boxes while it lives: records each
// one's title, text and icon, then dismisses it by clicking its OK button
// (or Yes, for a question).
class MessageCatcher : public QObject {
 public:
  // whileShown runs with the box on screen, before it is dismissed.
  explicit MessageCatcher(std::function<void()> whileShown = {});
  QList<SeenMessage> seen;

 private:
  void Poll();

  QTimer poll_;
  QPointer<QMessageBox> handling_;  // boxes live on the stack: the next may reuse the address
  std::function<void()> whileShown_;
};

// Watches for modal dialogs other than message boxes (file dialogs, the
// puzzle picker) while it lives, and hands each one, once, to `drive`, which
// works it as a person would: types, clicks, presses Enter or Escape.
class DialogDriver : public QObject {
 public:
  explicit DialogDriver(std::function<void(QDialog*)> drive);
  QStringList seen;  // the dialogs' object names, in order

 private:
  void Poll();

  QTimer poll_;
  QPointer<QDialog> handling_;
  std::function<void(QDialog*)> drive_;
};

// In a file dialog: types the path as the file name and presses Enter.
void EnterFileName(QDialog* fileDialog, const QString& path);

// Shows the window and waits until it is the active one, as a desktop would make it.
bool ShowActive(FmSudoku& window);

// Types each digit of an 81-character puzzle ('.' for empty) into its cell
// with real key presses.
void TypePuzzle(const WindowControls& controls, const QString& puzzle81);

// The 81 cell texts as a person reads them, '.' for an empty cell.
QString ShownGrid(const WindowControls& controls);

// Every cell as a person sees it (text, locked, small or full size, where it
// sits) and whether COMPUTER SOLUTION is available, one line per cell.
QStringList ShownLooks(const WindowControls& controls);

void Click(QPushButton* button);

// The item of a menu bar or menu whose caption, without '&', is `caption`.
QAction* MenuItem(const QWidget* menu, const QString& caption);

// Clicks through the menus where they are drawn: the menu bar's item, then
// each item of `path` in the menu the last one opened. True when every item
// was found and its menu opened.
bool ClickMenus(FmSudoku& window, const QStringList& path);

// Chooses "View" > "Player's Board" through the menus and returns the board,
// shown and focused; nullptr when that failed.
PlayerBoard* ShowPlayersBoard(FmSudoku& window);

// Qt's offscreen platform may leave a closed menu the active window, even a
// while after it closed; a desktop hands activation back to the window, and
// the focus to `focus`. Waits for both; false when they never came.
bool WindowActiveAgain(FmSudoku& window, QWidget* focus);

// Clicks the middle of a cell of the player's board.
void ClickCell(PlayerBoard* board, int index, Qt::MouseButton button = Qt::LeftButton);

// The board's cell as a screen reader sees it.
QAccessibleInterface* AccessibleCell(PlayerBoard* board, int index);

// The 81 numbers the player's board reports to screen readers, '.' for none.
QString AccessibleGrid(PlayerBoard* board);

// Presses Ctrl+1 in `keys` and waits for the new Easy puzzle, made off the
// window's thread; returns its givens as the locked cells show them (all
// empty when none came).
DigitGrid NewEasyPuzzle(const WindowControls& controls, QWidget* keys);
// The one solution of `givens`; all empty when it has none or several.
DigitGrid OneSolution(const DigitGrid& givens);
// Clicks each free cell of the player's board and types its digit of the
// solution, but for the cell `except` (-1: none).
void TypeSolutionOnBoard(PlayerBoard* board, const DigitGrid& givens, int except = -1);
// Whether a shared object whose path holds `name` is mapped into this process.
bool Mapped(const char* name);

// A grid holding an 81-character puzzle ('.' for empty) as a screenshot of
// another program would show it; the player's entries, in the same form,
// in blue where given.
QImage DrawnGrid(const QString& puzzle, const QString& entries = QString());

}  // namespace quilvane::testing
