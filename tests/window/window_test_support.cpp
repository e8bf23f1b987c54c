// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Shared support for window tests: the fixture, message and dialog catchers, typing.

#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "game/game_files.h"
#include "solving/solution_count.h"

namespace quilvane::testing {
namespace {

// Looks up a named child of the given type. A missing control stops the whole run with qFatal
// instead of failing one test, so a renamed control shows up at once rather than as a null pointer
// used later.
template <typename Control>
Control* Find(const FmSudoku& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (!control) qFatal("the window has no control named %s", qPrintable(name));
  return control;
}

}  // namespace

WindowControls::WindowControls(const FmSudoku& window)
    : lbInfo(Find<QLabel>(window, "lbInfo")),
      Frame1(Find<QFrame>(window, "Frame1")),
      cdReset(Find<QPushButton>(window, "cdReset")),
      cdValidate(Find<QPushButton>(window, "cdValidate")),
      CdTest(Find<QPushButton>(window, "CdTest")),
      cdSolve(Find<QPushButton>(window, "cdSolve")),
      cdQuit(Find<QPushButton>(window, "cdQuit")),
      statusText(Find<QLabel>(window, "statusText")) {
  for (int index = 0; index < kCellCount; ++index) {
    // Cells are found by the names "V(0)" through "V(80)"; index 10 looks for "V(10)".
    V[index] = Find<CellBox>(window, QStringLiteral("V(%1)").arg(index));
  }
}

// The folders are static, so every call in one run reuses the same two scratch folders, which are
// removed when the program exits. The organisation and application names are set before
// QSettings() so that the default settings object opens in the scratch path; clear() drops
// whatever an earlier test left there.
void UseScratchSettings() {
  static QTemporaryDir folder;
  static QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QCoreApplication::setOrganizationName("QuilvaneTests");
  QCoreApplication::setApplicationName("quilvane-tests");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  QSettings().clear();
}

// The window must exist before WindowControls, which looks up its children. The speed is chosen
// before the window is shown.
void WindowTestCase::OpenWindow() {
  window = std::make_unique<FmSudoku>();
  ui = std::make_unique<WindowControls>(*window);
  if (!speed_.isEmpty()) ChooseSpeed(*window, speed_);
  QVERIFY(ShowActive(*window));
}

// Removes the data folder with everything in it, so the next window starts with no kept game and
// no statistics.
void ForgetKeptFiles() { QDir(DataFolder()).removeRecursively(); }

void WindowTestCase::RestartWindow() {
  // close() goes first so the window handles closing as it would for the player, keeping the game;
  // destroying a widget alone sends it no close event.
  window->close();
  CloseWindow();
  OpenWindow();
}

void WindowTestCase::CloseWindow() {
  // The controls hold raw pointers into the window's children, so they are dropped before the
  // window that owns those children.
  ui.reset();
  window.reset();
}

void ChooseSpeed(const FmSudoku& window, const QString& caption) {
  // Only actions named "speed-…" are considered, so another item with the same caption is never
  // triggered. The first match wins.
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->objectName().startsWith("speed-") && action->text() == caption) return action->trigger();
  }
  qFatal("no speed called %s", qPrintable(caption));
}

char* toString(const SeenMessage& m) {
  // Qt Test uses this to print a SeenMessage when QCOMPARE fails. For example, the empty grid's
  // first verdict prints as "[Quilvane] Gitter nicht vollständig ! (icon 1)".
  return QTest::toString(QStringLiteral("[%1] %2 (icon %3)").arg(m.title, m.text).arg(int(m.icon)));
}

SeenMessage Message(const char* title, const char* text, QMessageBox::Icon icon) {
  // Decoding as UTF-8 lets literals such as "Eingabe prüfen !" compare equal to the box's text.
  return {QString::fromUtf8(title), QString::fromUtf8(text), icon};
}

MessageCatcher::MessageCatcher(std::function<void()> whileShown) : whileShown_(std::move(whileShown)) {
  connect(&poll_, &QTimer::timeout, this, &MessageCatcher::Poll);
  // A modal box runs its own event loop while exec() blocks the caller, and this 2 ms timer keeps
  // firing inside that loop. That is how Poll sees the box.
  poll_.start(2);
}

void MessageCatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // The check against handling_ skips a box that was already answered but is still visible until
  // the click takes effect. When that box is destroyed, the QPointer becomes null, so a later box
  // at the same address is still caught.
  if (!box || !box->isVisible() || box == handling_) return;
  handling_ = box;
  seen.append({box->windowTitle(), box->text(), box->icon()});
  if (whileShown_) whileShown_();
  // A question (such as whether to replace a file) is answered yes.
  QAbstractButton* answer = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
  QTest::mouseClick(answer, Qt::LeftButton);
}

DialogDriver::DialogDriver(std::function<void(QDialog*)> drive) : drive_(std::move(drive)) {
  connect(&poll_, &QTimer::timeout, this, &DialogDriver::Poll);
  poll_.start(2);
}

void DialogDriver::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  // Message boxes are left to MessageCatcher, so both watchers can run together without handing a
  // box to drive_.
  if (!dialog || qobject_cast<QMessageBox*>(dialog) || !dialog->isVisible() || dialog == handling_) return;
  handling_ = dialog;
  // The name is recorded before drive_ runs, so seen keeps the order in which the dialogs opened.
  seen.append(dialog->objectName());
  drive_(dialog);
}

void EnterFileName(QDialog* fileDialog, const QString& path) {
  auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
  if (!name) qFatal("no file name box in %s", qPrintable(fileDialog->objectName()));
  // Pasted rather than typed key by key: the dialog's completer would finish
  // the name half-way through.
  name->selectAll();
  // insert() replaces the selected text with the whole path in a single edit.
  name->insert(path);
  QTest::keyClick(name, Qt::Key_Return);
}

bool ShowActive(FmSudoku& window) {
  window.show();
  window.activateWindow();
  // Returns false when the window does not become active within Qt Test's default wait.
  return QTest::qWaitForWindowActive(&window);
}

void TypePuzzle(const WindowControls& controls, const QString& puzzle81) {
  for (int index = 0; index < kCellCount; ++index) {
    // Only the first 81 characters are read, so the string needs at least that many. '0', '.' and
    // any non-digit leave the cell untouched.
    const QChar c = puzzle81.at(index);
    if (c.isDigit() && c != QChar('0')) QTest::keyClicks(controls.V[index], QString(c));
  }
}

QString ShownGrid(const WindowControls& controls) {
  QString shown;
  // The result is 81 characters long only while each filled cell holds a single character.
  for (const CellBox* cell : controls.V) shown += cell->text().isEmpty() ? QStringLiteral(".") : cell->text();
  return shown;
}

QStringList ShownLooks(const WindowControls& controls) {
  QStringList looks;
  for (const CellBox* cell : controls.V) {
    // Each line looks like "V(0) '7' locked 14pt bold centred"; a font that is not bold adds
    // nothing, and the alignment reads "left" when the text is not centred horizontally.
    looks << QStringLiteral("%1 '%2' %3 %4pt%5 %6")
                 .arg(cell->objectName(), cell->text(), cell->isEnabled() ? "free" : "locked")
                 .arg(cell->font().pointSize())
                 .arg(cell->font().bold() ? " bold" : "")
                 .arg(cell->alignment() & Qt::AlignHCenter ? "centred" : "left");
  }
  // This extra line makes 82 entries in all.
  looks << QStringLiteral("COMPUTER SOLUTION %1").arg(controls.cdSolve->isEnabled() ? "available" : "withdrawn");
  return looks;
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

QAction* MenuItem(const QWidget* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    // remove('&') changes a copy of the text, so "&Rätsel" matches "Rätsel" and the action keeps
    // its caption.
    if (action->text().remove('&') == caption) return action;
  }
  return nullptr;
}

bool ClickMenus(FmSudoku& window, const QStringList& path) {
  QWidget* menu = window.menuBar();
  for (const QString& caption : path) {
    QAction* item = menu ? MenuItem(menu, caption) : nullptr;
    if (!item) return false;
    // A menu bar and a menu each lay out their own items, so the item's centre comes from
    // whichever kind `menu` is. A leaf item has no menu, so any further caption in the path
    // returns false on the next pass.
    const QPoint at = qobject_cast<QMenuBar*>(menu) ? window.menuBar()->actionGeometry(item).center()
                                                    : static_cast<QMenu*>(menu)->actionGeometry(item).center();
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    menu = item->menu();
    if (menu && !QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
  }
  return true;
}

PlayerBoard* ShowPlayersBoard(FmSudoku& window) {
  if (!ClickMenus(window, {"View", "Player's Board"})) return nullptr;
  auto* board = window.findChild<PlayerBoard*>("playerBoard");
  if (!board || !WindowActiveAgain(window, board) || !board->isVisible()) return nullptr;
  return board;
}

bool WindowActiveAgain(FmSudoku& window, QWidget* focus) {
  // The window is shown again only when it is not already the active one.
  if (QApplication::activeWindow() != &window && !ShowActive(window)) return false;
  return QTest::qWaitFor([focus] { return focus->hasFocus(); });
}

void ClickCell(PlayerBoard* board, int index, Qt::MouseButton button) {
  QTest::mouseClick(board, button, {}, board->CellRect(index).center());
}

QAccessibleInterface* AccessibleCell(PlayerBoard* board, int index) {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(board);
  return grid ? grid->child(index) : nullptr;
}

QString AccessibleGrid(PlayerBoard* board) {
  QString shown;
  for (int index = 0; index < kCellCount; ++index) {
    const QString value = AccessibleCell(board, index)->text(QAccessible::Value);
    shown += value.isEmpty() ? QStringLiteral(".") : value;
  }
  return shown;
}

// Ctrl+1 goes to `keys`. The wait ends at the first cell that is not empty, for at most 30000 ms.
// The givens are then read from the locked cells.
DigitGrid NewEasyPuzzle(const WindowControls& controls, QWidget* keys) {
  keys->setFocus();
  QTest::keyClick(keys, Qt::Key_1, Qt::ControlModifier);
  DigitGrid givens{};
  if (!QTest::qWaitFor([&] { return ShownGrid(controls) != QString(kCellCount, '.'); }, 30000)) return givens;
  for (int index = 0; index < kCellCount; ++index) {
    if (!controls.V[index]->isEnabled()) givens[index] = static_cast<std::uint8_t>(controls.V[index]->text().toInt());
  }
  return givens;
}

DigitGrid OneSolution(const DigitGrid& givens) {
  DigitGrid solution{};
  // CountSolutions fills `solution`. Any result but exactly one gives back an all-zero grid.
  if (CountSolutions(givens, &solution) != SolutionCount::One) return {};
  return solution;
}

void TypeSolutionOnBoard(PlayerBoard* board, const DigitGrid& givens, int except) {
  const DigitGrid solution = OneSolution(givens);
  for (int index = 0; index < kCellCount; ++index) {
    if (givens[index] != 0 || index == except) continue;
    ClickCell(board, index);
    // Qt::Key_0 to Qt::Key_9 are consecutive codes, so the digit 7 becomes Qt::Key_7.
    QTest::keyClick(board, static_cast<Qt::Key>(Qt::Key_0 + solution[index]));
  }
}

bool Mapped(const char* name) {
  // Reads the Linux process map. The name counts when it appears anywhere in the file's text.
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
  return maps.readAll().contains(name);
}

QImage DrawnGrid(const QString& puzzle, const QString& entries) {
  constexpr int kCell = 40, kMargin = 24;
  // The image is 9 × 40 + 2 × 24 = 408 pixels square, and every third grid line is drawn 3 pixels
  // thick.
  QImage image(9 * kCell + 2 * kMargin, 9 * kCell + 2 * kMargin, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int line = 0; line <= 9; ++line) {
    painter.setPen(QPen(Qt::black, line % 3 == 0 ? 3 : 1));
    const int at = kMargin + line * kCell;
    painter.drawLine(at, kMargin, at, kMargin + 9 * kCell);
    painter.drawLine(kMargin, at, kMargin + 9 * kCell, at);
  }
  painter.setFont(QFont("DejaVu Sans", 18));
  for (int index = 0; index < 81; ++index) {
    const bool entry = !entries.isEmpty() && entries[index] != '.';
    if (puzzle[index] == '.' && !entry) continue;
    // Index 40 is column 4, row 4, so its cell starts at x = y = 24 + 4 × 40 = 184. An entry takes
    // the place of the puzzle's digit in its cell and is drawn in blue.
    const QRect cell(kMargin + index % 9 * kCell, kMargin + index / 9 * kCell, kCell, kCell);
    painter.setPen(entry ? QColor(30, 90, 200) : QColor(Qt::black));
    painter.drawText(cell, Qt::AlignCenter, (entry ? entries : puzzle).mid(index, 1));
  }
  return image;
}

}  // namespace quilvane::testing
