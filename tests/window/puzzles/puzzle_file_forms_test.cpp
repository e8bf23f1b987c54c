// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Puzzle files as people have them, through the real window: real files,
// refused special files, reading off the window's thread, save forms and Open Recent.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "puzzles.h"
#include "puzzles/reading_task.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// The reference puzzle as an 81-character givens string. Each drawn, framed or UTF-16 form below
// is built from it, so every successful open must show exactly this string.
const QString kWikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);

// The build must define QUILVANE_SHARED_PUZZLE_FILES as a string literal, because it is joined to
// "/" at compile time. The returned path may not exist, and sharedFilesOpen then skips.
QString SharedFile(const QString& name) { return QStringLiteral(QUILVANE_SHARED_PUZZLE_FILES "/") + name; }

// The Wikipedia puzzle as Simple Sudoku prints it, indented, with its name below.
QByteArray SimpleSudokuFrame() {
  // The two leading spaces on every line check that indentation before the frame is accepted.
  QByteArray text = "  *-----------*\n";
  for (int row = 0; row < 9; ++row) {
    // A separator row goes before rows 3 and 6, so the nine cell rows fall into three bands of
    // three.
    if (row == 3 || row == 6) text += "  |---+---+---|\n";
    const QByteArray cells = kWikipedia.mid(9 * row, 9).toLatin1();
    // Each row splits its nine characters into three boxes. For a row starting "53..7....", this
    // gives "  |53.|.7.|...|".
    text += "  |" + cells.mid(0, 3) + "|" + cells.mid(3, 3) + "|" + cells.mid(6, 3) + "|\n";
  }
  // The two text lines after the closing border check that trailing text below a grid does not
  // stop it being read.
  return text + "  *-----------*\n  Simple Sudoku\n  Version 4.2n\n";
}

// Each cell in a box of its own, a blank for an empty one.
QByteArray BoxDrawn() {
  // The top border is the only full border line. Each cell row below is followed by a short
  // partial line, not a complete separator.
  QString text = "\u250C\u2500\u2500\u2500\u252C\u2500\u2500\u2500\u2510\n";
  for (int row = 0; row < 9; ++row) {
    text += "\u2503";
    for (int column = 0; column < 9; ++column) {
      const QChar cell = kWikipedia[9 * row + column];
      // A '.' becomes a blank inside its box. Columns 2, 5 and 8 (column % 3 == 2) close with a
      // different bar from the other columns.
      text += QStringLiteral(" %1 ").arg(cell == '.' ? QChar(' ') : cell) + (column % 3 == 2 ? "\u2503" : "\u2502");
    }
    text += "\n\u251C\u2500\u2500\u2500\u253C\n";
  }
  return text.toUtf8();
}

// Turns ASCII text into little-endian UTF-16 with a leading FF FE byte order mark: each byte is
// followed by a zero byte. This only holds for ASCII input, which is all it is given.
QByteArray Utf16(const QByteArray& ascii) {
  QByteArray text("\xFF\xFE", 2);
  for (char c : ascii) text += QByteArray(1, c) + QByteArray(1, '\0');
  return text;
}

}  // namespace

// Drives the real window through its Open, picker, progress and Save dialogs. Files are written
// into one temporary folder per run.
class PuzzleFileFormsTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void sharedFilesOpen_data();
  void sharedFilesOpen();
  void drawnGridsAndUtf16Open_data();
  void drawnGridsAndUtf16Open();
  void aBadLineInAListIsSkippedAndSaid();
  void pipesAndDevicesAreRefusedAtOnce();
  void largeReadingShowsProgressAndCancels();
  void smallReadingShowsNoProgress();
  void saveOffersEachForm_data();
  void saveOffersEachForm();
  void openRecentListsTheLastTenFiles();

 private:
  // Writes the bytes under the temporary folder and returns the full path. Any failure to open or
  // fully write ends the run with qFatal, since later checks would be meaningless.
  QString write(const QString& name, const QByteArray& bytes);
  void openThroughDialog(const QString& path, const std::function<void(QDialog*)>& other = {});

  // Shared by every slot and data row. WriteOnly truncates, so a reused name such as "drawn.txt"
  // is simply replaced by each row's bytes.
  QTemporaryDir folder;
};

QString PuzzleFileFormsTest::write(const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

// Puzzle > Open Puzzle... by its shortcut; `other` works any further dialog.
void PuzzleFileFormsTest::openThroughDialog(const QString& path, const std::function<void(QDialog*)>& other) {
  // The first dialog must be the open dialog, which is answered with the path. Any later dialog,
  // such as the picker or progress, goes to `other`. Without `other` it is left to the driver.
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "OpenPuzzleDialog") return EnterFileName(dialog, path);
    if (other) other(dialog);
  });
  // The shortcut is sent to the centre cell, which checks that Ctrl+O works while a cell has
  // focus.
  QTest::keyClick(ui->V[40], Qt::Key_O, Qt::ControlModifier);
  // This fails if no dialog appeared or the first one was not the file dialog.
  QVERIFY(!driver.seen.isEmpty() && driver.seen.constFirst() == "OpenPuzzleDialog");
}

void PuzzleFileFormsTest::sharedFilesOpen_data() {
  QTest::addColumn<QString>("file");
  // A non-empty heading means the picker must appear. firstEntry is then the start of its first
  // item: the entry number, the file line it came from, then the puzzle.
  QTest::addColumn<QString>("heading");  // empty: one puzzle, loaded at once
  QTest::addColumn<QString>("firstEntry");
  QTest::addColumn<QString>("firstPuzzle");
  QTest::newRow("top95") << "top95_itai.txt" << "This file holds 95 puzzles." << "1 (line 1): 4.....8.5.3.........."
                         << "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
  QTest::newRow("top1465 CRLF") << "ajlopez_problems04.txt" << "This file holds 1,465 puzzles." << "1 (line 1): 4...3......"
                                << "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
  QTest::newRow("sudoku17 with a title") << "sudoku17_royle.txt" << "This file holds 49,151 puzzles."
                                         << "1 (line 2): .......1.4........."
                                         << ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...";
  QTest::newRow("HoDoKu #Easy") << "hodoku_easy.txt" << "This file holds 2,055 puzzles." << "1 (line 1): .5......3"
                                << ".5......3........2..4..786..9.3....8.2786.....35.2........81.25..39.........7....";
  QTest::newRow("OpenSudoku") << "easy.opensudoku" << "This file holds 2,055 puzzles." << "1 (line 11): .5......3"
                              << ".5......3........2..4..786..9.3....8.2786.....35.2........81.25..39.........7....";
  // A single-puzzle file: no picker, so heading and entry stay empty and the grid is checked
  // directly.
  QTest::newRow("SudoCue") << "nyt-hard-2026-02-04.sdk" << "" << ""
                           << "7.4....3......6....1.3...9..5....2.....7.8....8654.......6....1.45...6..1..9....8";
  QTest::newRow("hash column") << "sudoku-exchange-diabolical-head.txt" << "This file holds 6 puzzles."
                               << "1 (line 1): .83.2..9."
                               << ".83.2..9....8..1...293....8....987...7.....6...674....3....698...2..5....1..3.54.";
  QTest::newRow("titled grids") << "euler_p096_first5.txt" << "This file holds 5 puzzles." << "1 (line 2): Grid 01"
                                << "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
}

void PuzzleFileFormsTest::sharedFilesOpen() {
  QFETCH(QString, file);
  QFETCH(QString, heading);
  QFETCH(QString, firstEntry);
  QFETCH(QString, firstPuzzle);
  // Skips the row rather than failing when the shared collection is absent.
  if (!QFileInfo::exists(SharedFile(file))) QSKIP("the shared puzzle files are not here");
  MessageCatcher catcher;
  QString shownHeading;
  QString shownEntry;
  openThroughDialog(SharedFile(file), [&](QDialog* dialog) {
    // Only the picker is answered. Other dialogs, such as reading progress for a big file, are
    // left alone.
    if (dialog->objectName() != "PuzzlePicker") return;  // the progress of a large file
    shownHeading = dialog->findChild<QLabel*>("puzzleListHeading")->text();
    shownEntry = dialog->findChild<QListWidget*>("puzzleList")->item(0)->text();
    // Return accepts the current item, expected to be the first, whose puzzle must match
    // firstPuzzle.
    QTest::keyClick(dialog->findChild<QListWidget*>("puzzleList"), Qt::Key_Return);
  });
  // Polled, because the grid may be filled only after the dialog closes and events run.
  QTRY_COMPARE(ShownGrid(*ui), firstPuzzle);
  QVERIFY(catcher.seen.isEmpty());
  // The picker adds " Choose one:" to the count sentence. With no picker, shownHeading stays a
  // null QString and must equal QString().
  QCOMPARE(shownHeading, heading.isEmpty() ? QString() : heading + " Choose one:");
  if (!firstEntry.isEmpty()) QVERIFY2(shownEntry.startsWith(firstEntry), qPrintable(shownEntry));
}

void PuzzleFileFormsTest::drawnGridsAndUtf16Open_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("Simple Sudoku frame") << SimpleSudokuFrame();
  QTest::newRow("box drawing, blank cells") << BoxDrawn();
  QTest::newRow("UTF-16 with a byte order mark") << Utf16(SimpleSudokuFrame());
  // Dots become dashes. Newlines go in from the highest offset down, so each insert leaves the
  // lower offsets valid: after inserting at 72, offset 63 still starts row 8. The result is nine
  // lines of nine under a "[Puzzle]" line.
  QTest::newRow("GNU dashes") << "[Puzzle]\n" + kWikipedia.toLatin1().replace('.', '-').insert(72, '\n').insert(63, '\n')
                                                .insert(54, '\n').insert(45, '\n').insert(36, '\n').insert(27, '\n')
                                                .insert(18, '\n').insert(9, '\n');
}

void PuzzleFileFormsTest::drawnGridsAndUtf16Open() {
  QFETCH(QByteArray, bytes);
  MessageCatcher catcher;
  // No handler for further dialogs, so the single puzzle must load straight away.
  openThroughDialog(write("drawn.txt", bytes));
  QCOMPARE(ShownGrid(*ui), kWikipedia);
  QVERIFY(catcher.seen.isEmpty());
  // Polled, since the solution count can reach the status line after the grid is shown.
  QTRY_COMPARE(ui->statusText->text(), QString("Opened \u201cdrawn.txt\u201d. This puzzle has exactly one solution"));
}

// One line of 80 cells in a list of 1,465: the rest are offered, and the
// picker says which line was left out and why.
void PuzzleFileFormsTest::aBadLineInAListIsSkippedAndSaid() {
  QByteArray list;
  for (int line = 1; line <= 1465; ++line) list += (line == 60 ? kWikipedia.left(80) : kWikipedia).toLatin1() + "\r\n";
  QString heading;
  int count = 0;
  openThroughDialog(write("list.txt", list), [&](QDialog* picker) {
    heading = picker->findChild<QLabel*>("puzzleListHeading")->text();
    count = picker->findChild<QListWidget*>("puzzleList")->count();
    // Escape cancels the picker, so nothing is loaded and the grid must stay as it was.
    QTest::keyClick(picker, Qt::Key_Escape);
  });
  // The heading counts only readable puzzles, with a thousands separator, and names the skipped
  // line and its cell count.
  QCOMPARE(heading, QString("This file holds 1,464 puzzles; line 60 skipped: 80 cells; a puzzle line needs 81. "
                            "Choose one:"));
  QCOMPARE(count, 1464);
  // The window starts empty (81 dots), and a cancelled picker leaves it so.
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));  // cancelled: the grid stays
}

// A named pipe with no writer would hold an open for good; it is refused
// at once, as is a device, from the dialog and the command line alike.
void PuzzleFileFormsTest::pipesAndDevicesAreRefusedAtOnce() {
  const QString pipe = folder.filePath("pipe.txt");
  // A FIFO with no writer, made with owner-only permissions. The test fails if it cannot be
  // created.
  QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // A puzzle is typed first so the final comparison shows the refusals changed nothing.
  TypePuzzle(*ui, kWikipedia);
  MessageCatcher catcher;
  // The same refusal is expected from the dialog path and the command-line path, then a device for
  // comparison: three messages in this order.
  openThroughDialog(pipe);
  window->OpenArgument(pipe);
  window->OpenArgument("/dev/null");
  QCOMPARE(catcher.seen.size(), 3);
  const QString refused = "\u201cpipe.txt\u201d is a named pipe, not a puzzle file; only regular files are read.";
  QCOMPARE(catcher.seen[0].text, refused);
  QCOMPARE(catcher.seen[1].text, refused);
  QCOMPARE(catcher.seen[2].text, QString("\u201cnull\u201d is a device, not a puzzle file; only regular files are read."));
  QCOMPARE(ShownGrid(*ui), kWikipedia);
}

// A reading that only ends when cancelled: the progress dialog must offer
// Cancel, and the window's events must go on meanwhile.
void PuzzleFileFormsTest::largeReadingShowsProgressAndCancels() {
  bool eventsWentOn = false;
  // A zero-delay timer can only fire if the event loop runs while the reading is under way. The
  // dialog handler asserts it has fired.
  QTimer::singleShot(0, window.get(), [&] { eventsWentOn = true; });
  DialogDriver driver([&](QDialog* dialog) {
    QVERIFY(eventsWentOn);
    // The first push button in the progress dialog must be Cancel. Clicking it is the only way
    // this reading ends.
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), QString("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  // Reports one of two steps forever, looping while the progress callback returns true. The test
  // expects Cancel to make it return false.
  const auto endless = [](const ReadProgress& progress) -> PuzzleRead {
    while (progress(1, 2)) QThread::yieldCurrentThread();
    return QString("stopped");
  };
  // One byte above kProgressBytes, so the progress dialog is shown. With exactly kProgressBytes it
  // is not (see below).
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(endless, kProgressBytes + 1, window.get());
  QCOMPARE(driver.seen, QStringList{"ReadingProgress"});
  // A cancelled reading gives no value, even though the task itself returned "stopped".
  QVERIFY(!read.has_value());
}

void PuzzleFileFormsTest::smallReadingShowsNoProgress() {
  // Rejects any dialog, but none may appear: the size equals the threshold, which is not above it.
  DialogDriver driver([](QDialog* dialog) { dialog->reject(); });
  const auto quick = [](const ReadProgress&) -> PuzzleRead { return QString("read"); };
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(quick, kProgressBytes, window.get());
  QVERIFY(read.has_value());
  // Below the threshold, the task's own result comes back unchanged.
  QCOMPARE(std::get<QString>(*read), QString("read"));
  QVERIFY(driver.seen.isEmpty());
}

void PuzzleFileFormsTest::saveOffersEachForm_data() {
  // Down keys move from the first file type. There are three in all: one Down picks the single
  // line, two pick nine rows.
  QTest::addColumn<int>("downs");  // Down keys in the file type box
  QTest::addColumn<QString>("written");
  QTest::addColumn<QByteArray>("text");
  const QByteArray line = kWikipedia.toLatin1();
  QByteArray rows;
  // Nine lines of nine characters, each ending in a newline, with no separators.
  for (int row = 0; row < 9; ++row) rows += line.mid(9 * row, 9) + "\n";
  QTest::newRow("one line") << 1 << "form.txt" << line + "\n";
  QTest::newRow("SudoCue") << 2 << "form.sdk" << rows;
}

void PuzzleFileFormsTest::saveOffersEachForm() {
  QFETCH(int, downs);
  QFETCH(QString, written);
  QFETCH(QByteArray, text);
  TypePuzzle(*ui, kWikipedia);
  Click(ui->cdValidate);
  // V[2] is empty in this puzzle, so this is a player's entry. The saved text must hold only the
  // givens.
  QTest::keyClicks(ui->V[2], "4");  // an entry, which a puzzle form leaves out
  DialogDriver driver([&](QDialog* dialog) {
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QCOMPARE(types->count(), 3);
    for (int k = 0; k < downs; ++k) QTest::keyClick(types, Qt::Key_Down);
    // The name has no extension, so the suffix in `written` comes from the chosen file type.
    EnterFileName(dialog, folder.filePath("form"));
  });
  QTest::keyClick(ui->V[40], Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(driver.seen, QStringList{"SavePuzzleDialog"});
  QFile saved(folder.filePath(written));
  QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(written));
  QCOMPARE(saved.readAll(), text);
}

void PuzzleFileFormsTest::openRecentListsTheLastTenFiles() {
  const QString puzzles[] = {kWikipedia, QString::fromStdString(PuzzleNamed("euler96_grid01").givens)};
  QStringList paths;
  MessageCatcher catcher;
  for (int k = 0; k < 11; ++k) {
    // Prepending keeps the newest path first. Odd k opens euler96_grid01 and even k opens the
    // other puzzle.
    paths.prepend(write(QStringLiteral("recent%1.txt").arg(k), puzzles[k % 2].toLatin1()));
    window->OpenArgument(paths.constFirst());
  }
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(ClickMenus(*window, {"Puzzle", "Open Recent"}));
  const QMenu* recent = MenuItem(MenuItem(window->menuBar(), "Puzzle")->menu(), "Open Recent")->menu();
  QStringList shown;
  // Accelerator ampersands are removed before comparing texts.
  for (const QAction* action : recent->actions()) shown.append(action->text().remove('&'));
  // Eleven files were opened but only ten are listed, so the first one, recent0.txt, has dropped
  // off.
  QCOMPARE(shown.size(), 10);
  // Entries are numbered 1 to 9 and then 0, so k = 9 shows "0 " before the oldest kept path.
  for (int k = 0; k < 10; ++k) QCOMPARE(shown[k], QStringLiteral("%1 %2").arg((k + 1) % 10).arg(paths[k]));
  while (QWidget* open = QApplication::activePopupWidget()) QTest::keyClick(open, Qt::Key_Escape);
  // paths[1] was written at k = 9, odd, so it holds puzzles[1].
  QVERIFY(ClickMenus(*window, {"Puzzle", "Open Recent", shown[1]}));  // recent9.txt, the Euler grid
  QTRY_COMPARE(ShownGrid(*ui), puzzles[1]);
}

// Creates the application and runs every slot, each data row separately.
QTEST_MAIN(PuzzleFileFormsTest)
#include "puzzle_file_forms_test.moc"
