// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of opening, saving, copying, pasting and dropping puzzles.

#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <sys/resource.h>

#include <csignal>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// Every form written, pasted or dropped in these tests must read back as this 81-character string.
const std::string kWikipedia = PuzzleNamed("wikipedia_example").givens;

// The wikipedia example as nine rows with the usual separators.
QByteArray BoxedGrid() {
  // The leading comment line checks that comments before a grid are skipped.
  QByteArray text = "# from a newspaper\n";
  for (int row = 0; row < 9; ++row) {
    // Separator lines before rows 3 and 6 split the nine rows into three bands.
    if (row == 3 || row == 6) text += "------+-------+------\n";
    for (int column = 0; column < 9; ++column) {
      // Each cell is followed by a space, with "| " before columns 3 and 6. A row starting
      // "53..7...." becomes "5 3 . | . 7 . | . . . ".
      if (column == 3 || column == 6) text += "| ";
      text += kWikipedia[9 * row + column];
      text += ' ';
    }
    text += '\n';
  }
  return text;
}

}  // namespace

// Drives the window's file, clipboard, drag-and-drop and validation paths. Written files go into
// one temporary folder per run.
class PuzzleFilesTest : public WindowTestCase {
  Q_OBJECT

 private slots:

  void openReadsEachForm_data();
  void openReadsEachForm();
  void openOfManyPuzzlesOffersAChoice();
  void badFilesAreRefusedAndTheGridStays_data();
  void badFilesAreRefusedAndTheGridStays();
  void commandLineArgumentIsAFileOrAPuzzle();
  void saveThenOpenGivesTheSameGrid();
  void aFailedSaveSaysWhyAndLeavesTheOldFileWhole();
  void copyPutsThePuzzleLineOnTheClipboard();
  void pasteTakesAnyFormAndRefusesJunk();
  void dropOfAFileOrOfText();
  void validationSaysHowManySolutions_data();
  void validationSaysHowManySolutions();

 private:
  QString write(const QString& name, const QByteArray& bytes);
  // Falls back to the window when nothing has focus, so a shortcut always has a receiver.
  QWidget* focused() const { return QApplication::focusWidget() ? QApplication::focusWidget() : window.get(); }
  void open(const QString& path);
  void save(const QString& path);
  void typeAGameUnderWay();

  QTemporaryDir folder;
};

QString PuzzleFilesTest::write(const QString& name, const QByteArray& bytes) {
  // Creates subfolders in the name first, such as "kept" for "kept/kept.txt".
  QDir(folder.path()).mkpath(QFileInfo(name).path());
  QFile file(folder.filePath(name));
  // A failed or partial write ends the run, because the test would then check the wrong bytes.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

// Puzzle > Open Puzzle..., by its shortcut where the focus is (a cell), and
// the file named in the dialog.
void PuzzleFilesTest::open(const QString& path) {
  DialogDriver driver([&](QDialog* dialog) { EnterFileName(dialog, path); });
  QTest::keyClick(focused(), Qt::Key_O, Qt::ControlModifier);
  // Exactly one dialog may appear, so a file that opens a picker or a warning fails here.
  QCOMPARE(driver.seen, QStringList{"OpenPuzzleDialog"});
  // Waits for the window to be active again so the next key clicks and focus checks reach it.
  QVERIFY(QTest::qWaitForWindowActive(window.get()));  // back from the dialog
}

void PuzzleFilesTest::save(const QString& path) {
  DialogDriver driver([&](QDialog* dialog) { EnterFileName(dialog, path); });
  QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
  // Exactly one dialog: the save must not ask anything further, for a new path.
  QCOMPARE(driver.seen, QStringList{"SavePuzzleDialog"});
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void PuzzleFilesTest::openReadsEachForm_data() {
  QTest::addColumn<QByteArray>("bytes");
  const QByteArray line = QByteArray::fromStdString(kWikipedia);
  QTest::newRow("one line") << line + "\n";
  // Dots become zeros and the line ends in CRLF, checking both alternatives in one row.
  QTest::newRow("zeros, dashes, stars") << QByteArray(line).replace('.', '0') + "\r\n";
  QTest::newRow("nine lines with separators") << BoxedGrid();
  QTest::newRow("comments and blank lines") << "# puzzle of the day\n\n" + line + "\n# good luck\n";
}

void PuzzleFilesTest::openReadsEachForm() {
  QFETCH(QByteArray, bytes);
  MessageCatcher catcher;
  open(write("puzzle.txt", bytes));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));
  // Only givens are locked: a cell is enabled exactly when its puzzle character is '.'.
  for (int index = 0; index < 81; ++index) QCOMPARE(ui->V[index]->isEnabled(), kWikipedia[index] == '.');
  // Opening also validates, so COMPUTER SOLUTION is available straight away.
  QVERIFY(ui->cdSolve->isEnabled());
  QVERIFY(catcher.seen.isEmpty());
  QTRY_COMPARE(ui->statusText->text(),
               QString("Opened \u201cpuzzle.txt\u201d. This puzzle has exactly one solution"));
}

void PuzzleFilesTest::openOfManyPuzzlesOffersAChoice() {
  QByteArray list = "# three puzzles\n";
  for (const char* name : {"euler96_grid01", "wikipedia_example", "ai_escargot"}) {
    list += QByteArray::fromStdString(PuzzleNamed(name).givens) + "\n";
  }
  const QString path = write("three.txt", list);
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "OpenPuzzleDialog") return EnterFileName(dialog, path);
    auto* puzzles = dialog->findChild<QListWidget*>("puzzleList");
    QCOMPARE(puzzles->count(), 3);
    QVERIFY(puzzles->item(1)->text().startsWith("2 (line 3): 53..7....6..195"));
    // Two Down keys move from the first entry to the third, ai_escargot.
    QTest::keyClick(puzzles, Qt::Key_Down);
    QTest::keyClick(puzzles, Qt::Key_Down);
    QTest::keyClick(puzzles, Qt::Key_Return);
  });
  QTest::keyClick(ui->V[40], Qt::Key_O, Qt::ControlModifier);
  // The parentheses keep the brace list a single macro argument.
  QCOMPARE(driver.seen, (QStringList{"OpenPuzzleDialog", "PuzzlePicker"}));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(PuzzleNamed("ai_escargot").givens));
  QTRY_VERIFY(ui->statusText->text().startsWith("Puzzle 3 of 3. Opened \u201cthree.txt\u201d."));
}

void PuzzleFilesTest::badFilesAreRefusedAndTheGridStays_data() {
  QTest::addColumn<QString>("name");
  // An empty byte array selects the branch that makes a sparse 100 MB file instead of writing
  // bytes.
  QTest::addColumn<QByteArray>("bytes");  // a folder of that name when empty
  QTest::addColumn<QString>("says");
  const QByteArray line = QByteArray::fromStdString(kWikipedia);
  QTest::newRow("no puzzle") << "notes.txt" << QByteArray("shopping list\n") << "Line 1";
  QTest::newRow("80 cells") << "short.txt" << "# a comment\n" + line.left(80) + "\n" << "Line 2";
  // The 'x' replaces index 13, which the message reports as column 14, counting from one.
  QTest::newRow("no digit") << "letter.txt" << line.left(13) + "x" + line.mid(14) + "\n"
                            << "Line 1, column 14: 'x' is not a digit";
  // A picture is read as one (picture_check_test); other binary files are refused.
  QTest::newRow("binary") << "program.bin" << QByteArray("\x7f" "ELF\2\1\1\0\0\0\0\0\0\0\0\0", 16)
                          << "not a text file";
  QTest::newRow("100 MB") << "huge.txt" << QByteArray() << "larger than 16 MB";
}

void PuzzleFilesTest::badFilesAreRefusedAndTheGridStays() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, says);
  TypePuzzle(*ui, QString::fromStdString(kWikipedia));
  QString path = folder.filePath(name);
  if (bytes.isEmpty()) {
    QFile huge(path);
    // 100 << 20 is 104,857,600 bytes, well above the 16 MB limit. resize extends the file without
    // writing data.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100 << 20));  // sparse: no 100 MB written
  } else {
    path = write(name, bytes);
  }
  MessageCatcher catcher;
  open(path);
  // Exactly one message, which must give the reason and the file name.
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY2(catcher.seen[0].text.contains(says), qPrintable(catcher.seen[0].text));
  QVERIFY2(catcher.seen[0].text.contains(QFileInfo(name).fileName()), qPrintable(catcher.seen[0].text));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));
  // The typed puzzle was never validated, so its first given is still editable. A refused open
  // must not validate it either.
  QVERIFY(ui->V[0]->isEnabled());  // nothing was validated
}

// What the command line hands over: a file, or the puzzle itself.
void PuzzleFilesTest::commandLineArgumentIsAFileOrAPuzzle() {
  MessageCatcher catcher;
  window->OpenArgument(write("arg.txt", BoxedGrid()));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));
  // The argument is not an existing path, so it is read as a puzzle string.
  window->OpenArgument(QString::fromStdString(PuzzleNamed("euler96_grid01").givens));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(PuzzleNamed("euler96_grid01").givens));
  QVERIFY(catcher.seen.isEmpty());
  // The folder does not exist, so opening fails, and the message names only the file.
  window->OpenArgument(folder.filePath("nowhere/puzzle.txt"));
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY2(catcher.seen[0].text.startsWith("\u201cpuzzle.txt\u201d could not be opened"), qPrintable(catcher.seen[0].text));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(PuzzleNamed("euler96_grid01").givens));
}

void PuzzleFilesTest::typeAGameUnderWay() {
  TypePuzzle(*ui, QString::fromStdString(kWikipedia));
  Click(ui->cdValidate);
  // V[2] and V[3] are empty in this puzzle, so these are player entries after validation.
  QTest::keyClicks(ui->V[2], "4");
  QTest::keyClicks(ui->V[3], "6");
  // The double-click turns V[3]'s entry into a temporary number, which saving must keep.
  QTest::mouseDClick(ui->V[3], Qt::LeftButton);  // a temporary number
  {
    // The scoped catcher dismisses the warning that typing a letter raises, and ends with the
    // block.
    MessageCatcher typingWarning;
    QTest::keyClicks(ui->V[5], "x");  // any text at all
  }
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void PuzzleFilesTest::saveThenOpenGivesTheSameGrid() {
  typeAGameUnderWay();
  // Records text, locked state, font size, weight and alignment per cell, so the reopened game
  // must match all of them, temporary numbers included.
  QList<std::tuple<QString, bool, int, bool, Qt::Alignment>> before;
  for (const CellBox* cell : ui->V) {
    before.append({cell->text(), cell->isEnabled(), cell->font().pointSize(), cell->font().bold(), cell->alignment()});
  }
  const QString path = folder.filePath("game.txt");
  save(path);
  QTRY_COMPARE(ui->statusText->text(), QString("Saved \u201cgame.txt\u201d."));
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // The first line holds only the givens, so other readers see the plain puzzle. The rest carries
  // the game.
  QCOMPARE(saved.readLine().trimmed(), QByteArray::fromStdString(kWikipedia));  // other programs read the puzzle

  // Reset clears the grid first, so matching cells can only come from the file.
  Click(ui->cdReset);
  open(path);
  for (int index = 0; index < 81; ++index) {
    const CellBox* cell = ui->V[index];
    QCOMPARE(std::make_tuple(cell->text(), cell->isEnabled(), cell->font().pointSize(), cell->font().bold(),
                             cell->alignment()),
             before[index]);
  }
}

// A file size limit makes writing the new file fail part way: the old file
// must come through whole.
void PuzzleFilesTest::aFailedSaveSaysWhyAndLeavesTheOldFileWhole() {
  const QByteArray old = "an old file\n";
  const QString path = write("kept/kept.txt", old);
  // 20,000 characters push the saved file well past the 4,096-byte limit set below.
  QApplication::clipboard()->setText(QString(20000, '7'));
  ui->V[0]->setFocus();
  ui->V[0]->paste();  // a cell holding 20,000 characters
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered. The hard limit stays, so the original limit can be restored.
  const rlimit small{4096, limit.rlim_max};
  // By default, exceeding RLIMIT_FSIZE sends SIGXFSZ, which ends the process. Ignoring it makes
  // the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  MessageCatcher catcher;
  save(path);
  // Restored at once, so the checks and later tests can write normally.
  setrlimit(RLIMIT_FSIZE, &limit);
  QCOMPARE(catcher.seen.size(), 2);  // whether to replace it, then why it was not
  QVERIFY2(catcher.seen[0].text.contains("already exists"), qPrintable(catcher.seen[0].text));
  QVERIFY2(catcher.seen[1].text.contains("\u201ckept.txt\u201d could not be saved"), qPrintable(catcher.seen[1].text));
  QFile kept(path);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), old);
  // Only the original file remains in the folder: no temporary file is left behind.
  QCOMPARE(QDir(folder.filePath("kept")).entryList(QDir::Files), QStringList{"kept.txt"});  // no half-written file left
}

void PuzzleFilesTest::copyPutsThePuzzleLineOnTheClipboard() {
  typeAGameUnderWay();
  MessageCatcher catcher;
  // Ctrl+Shift+C copies the givens line alone, leaving out entries and temporary numbers typed
  // during play.
  QTest::keyClick(ui->V[40], Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(kWikipedia));
  QVERIFY(catcher.seen.isEmpty());
}

void PuzzleFilesTest::pasteTakesAnyFormAndRefusesJunk() {
  MessageCatcher catcher;
  QApplication::clipboard()->setText(QString::fromUtf8(BoxedGrid()));
  // Ctrl+Shift+V reads the whole clipboard as a puzzle. Plain Ctrl+V would paste into the cell.
  QTest::keyClick(ui->V[40], Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));
  QVERIFY(catcher.seen.isEmpty());
  QTRY_COMPARE(ui->statusText->text(), QString("Pasted a puzzle. This puzzle has exactly one solution"));

  QApplication::clipboard()->setText("Dear diary");
  // Sent to the empty cell V[2], so any typed text would show up in it.
  QTest::keyClick(ui->V[2], Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].text.startsWith("The clipboard holds no puzzle that can be read."));
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));
  QVERIFY(ui->V[2]->text().isEmpty());  // the shortcut typed nothing into the cell
}

// A file dropped on a cell opens; text dropped beside the cells is read as a
// puzzle; text dropped on a cell goes into that cell, as it always did.
void PuzzleFilesTest::dropOfAFileOrOfText() {
  auto drop = [](QWidget* target, QMimeData* data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The target must accept the drag enter. Otherwise a real drag would never deliver the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
  };
  QMimeData file;
  // A file URL dropped on a cell opens the file instead of typing into the cell.
  file.setUrls({QUrl::fromLocalFile(write("dropped.txt", BoxedGrid()))});
  drop(ui->V[10], &file);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(kWikipedia));

  Click(ui->cdReset);
  QMimeData text;
  text.setText(QString::fromStdString(PuzzleNamed("euler96_grid01").givens));
  // Text dropped on the window itself, outside the cells, is read as a whole puzzle.
  drop(window.get(), &text);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(PuzzleNamed("euler96_grid01").givens));

  QMimeData digit;
  digit.setText("8");
  // Text dropped on a cell still becomes that cell's contents.
  drop(ui->V[0], &digit);
  QCOMPARE(ui->V[0]->text(), QString("8"));
}

void PuzzleFilesTest::validationSaysHowManySolutions_data() {
  QTest::addColumn<QString>("puzzle");
  QTest::addColumn<QString>("says");
  QTest::newRow("one") << "wikipedia_example" << "This puzzle has exactly one solution";
  QTest::newRow("two") << "multi_murty_two_solutions" << "This puzzle has more than one solution";
  QTest::newRow("none") << "unsolvable_wikipedia_plus1" << "This puzzle has no solution";
  // An empty grid has many solutions, so it reports more than one rather than being refused.
  QTest::newRow("empty grid") << "empty_grid" << "This puzzle has more than one solution";
}

// The count is the status line's; the validation itself is as it always was.
void PuzzleFilesTest::validationSaysHowManySolutions() {
  QFETCH(QString, puzzle);
  QFETCH(QString, says);
  TypePuzzle(*ui, QString::fromStdString(PuzzleNamed(puzzle.toStdString()).givens));
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // Polled, because the count reaches the status line after validation returns.
  QTRY_COMPARE(ui->statusText->text(), says);
  QVERIFY(catcher.seen.isEmpty());
  // COMPUTER SOLUTION is enabled after validation whatever the number of solutions.
  QVERIFY(ui->cdSolve->isEnabled());
}

// Creates the application and runs every slot, each data row separately.
QTEST_MAIN(PuzzleFilesTest)
#include "puzzle_files_test.moc"
