// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A puzzle from a picture: each way in brings up the check dialog; typing
// corrects a cell, Load loads as Open does, Cancel leaves the grid as it
// was; a refused picture gets a message and the grid stays. A partly
// played grid's entries, in another colour, show as the player's and load
// as theirs, readable on a light or dark theme; a right click moves a cell
// between givens and entries. And the window's own grid read back from a
// screenshot of it.

#include <QApplication>
#include <QPalette>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QThread>
#include <QBuffer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "pictures/picture_check_dialog.h"
#include "pictures/picture_input.h"
#include "puzzles/reading_task.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

const QString kWikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);
const QString kEuler = QString::fromStdString(PuzzleNamed("euler96_grid01").givens);

QLineEdit* DialogCell(QDialog* dialog, int index) {
  return dialog->findChild<QLineEdit*>(QStringLiteral("P(%1)").arg(index));
}

QString DialogGrid(QDialog* dialog) {
  QString grid;
  for (int index = 0; index < 81; ++index) {
    const QString text = DialogCell(dialog, index)->text();
    grid += text.isEmpty() ? QString(".") : text;
  }
  return grid;
}

}  // namespace

class PictureCheckTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void eachWayInShowsTheCheckThenLoads_data();
  void eachWayInShowsTheCheckThenLoads();
  void typingCorrectsACellBeforeLoad();
  void cancelLeavesTheGridUntouched();
  void refusedPicturesSayWhyAndTheGridStays_data();
  void refusedPicturesSayWhyAndTheGridStays();
  void uncertainCellsAreMarked();
  void entriesShowAndLoadAsThePlayers();
  void allGivensTakesBackTheSplit();
  void entriesStayReadableOnAnyTheme_data();
  void entriesStayReadableOnAnyTheme();
  void ownWindowReadsBack_data();
  void ownWindowReadsBack();
  void theWindowAnswersWhileAPictureIsRead();
  void aSlowReadingCanBeCancelled();

 private:
  QString write(const QString& name, const QByteArray& bytes);
  QString writeImage(const QString& name, const QImage& image);
  void drop(QMimeData* data);
  // Brings the picture in the named way with `driving` working the check dialog.
  void bringIn(const QString& way, const QString& path, const std::function<void(QDialog*)>& driving,
               QStringList* dialogsSeen);
  void typeAndValidate(const QString& puzzle);

  QTemporaryDir folder;
};

QString PictureCheckTest::write(const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
  return file.fileName();
}

QString PictureCheckTest::writeImage(const QString& name, const QImage& image) {
  const QString path = folder.filePath(name);
  if (!image.save(path)) qFatal("cannot write %s", qPrintable(name));
  return path;
}

void PictureCheckTest::drop(QMimeData* data) {
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &dropped);
}

void PictureCheckTest::bringIn(const QString& way, const QString& path,
                               const std::function<void(QDialog*)>& driving, QStringList* dialogsSeen) {
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "OpenPictureDialog") return EnterFileName(dialog, path);
    // On a slow machine the reading's busy dialog may show first: it goes by itself.
    if (dialog->objectName() == "ReadingProgress") return;
    driving(dialog);
  });
  QMimeData data;
  if (way == "menu") {
    QVERIFY(ClickMenus(*window, {"Puzzle", "Open Picture\u2026"}));
  } else if (way == "shortcut") {
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  } else if (way == "command line") {
    window->OpenArgument(path);
  } else if (way == "paste") {
    QGuiApplication::clipboard()->setImage(QImage(path));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  } else if (way == "dropped file") {
    data.setUrls({QUrl::fromLocalFile(path)});
    drop(&data);
  } else if (way == "dropped image") {
    data.setImageData(QImage(path));
    drop(&data);
  }
  *dialogsSeen = driver.seen;
  dialogsSeen->removeAll("ReadingProgress");  // shown or not, as the machine's pace has it
}

void PictureCheckTest::typeAndValidate(const QString& puzzle) {
  TypePuzzle(*ui, puzzle);
  Click(ui->cdValidate);
}

void PictureCheckTest::eachWayInShowsTheCheckThenLoads_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<QStringList>("dialogs");
  QTest::addColumn<QString>("says");
  const QStringList check{"PictureCheckDialog"};
  const QStringList fileThenCheck{"OpenPictureDialog", "PictureCheckDialog"};
  QTest::newRow("menu") << "menu" << fileThenCheck << "Read the puzzle from \u201cgrid.png\u201d.";
  QTest::newRow("shortcut") << "shortcut" << fileThenCheck << "Read the puzzle from \u201cgrid.png\u201d.";
  QTest::newRow("command line") << "command line" << check << "Read the puzzle from \u201cgrid.png\u201d.";
  QTest::newRow("paste") << "paste" << check << "Read the puzzle from the pasted picture.";
  QTest::newRow("dropped file") << "dropped file" << check << "Read the puzzle from \u201cgrid.png\u201d.";
  QTest::newRow("dropped image") << "dropped image" << check << "Read the puzzle from the dropped picture.";
}

void PictureCheckTest::eachWayInShowsTheCheckThenLoads() {
  QFETCH(QString, way);
  QFETCH(QStringList, dialogs);
  QFETCH(QString, says);
  const QString path = writeImage("grid.png", DrawnGrid(kWikipedia));
  QString shown;
  bool pictureShown = false;
  QStringList seen;
  MessageCatcher catcher;
  bringIn(way, path, [&](QDialog* dialog) {
    shown = DialogGrid(dialog);
    const auto* picture = dialog->findChild<QLabel*>("picture");
    pictureShown = picture && !picture->pixmap().isNull();
    QTest::mouseClick(dialog->findChild<QPushButton*>("load"), Qt::LeftButton);
  }, &seen);
  QCOMPARE(seen, dialogs);
  QVERIFY(catcher.seen.isEmpty());
  QCOMPARE(shown, kWikipedia);
  QVERIFY(pictureShown);
  QCOMPARE(ShownGrid(*ui), kWikipedia);
  for (int index = 0; index < 81; ++index) QCOMPARE(ui->V[index]->isEnabled(), kWikipedia[index] == '.');
  QVERIFY(ui->cdSolve->isEnabled());
  QTRY_COMPARE(ui->statusText->text(), says + " This puzzle has exactly one solution. Easy: singles are enough");
}

// A misread fixed by typing: the grid loaded is the corrected one.
void PictureCheckTest::typingCorrectsACellBeforeLoad() {
  QString misprint = kWikipedia;
  misprint[1] = '.';  // the 3 is smudged away in the picture
  const QString path = writeImage("misprint.png", DrawnGrid(misprint));
  QString read, corrected;
  QStringList seen;
  MessageCatcher catcher;
  bringIn("command line", path, [&](QDialog* dialog) {
    read = DialogGrid(dialog);
    QLineEdit* cell = DialogCell(dialog, 1);
    QTest::mouseClick(cell, Qt::LeftButton);
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_3);
    QLineEdit* empty = DialogCell(dialog, 2);  // a stray 0 or letter is not taken
    QTest::mouseClick(empty, Qt::LeftButton);
    QTest::keyClicks(empty, "0x");
    corrected = DialogGrid(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>("load"), Qt::LeftButton);
  }, &seen);
  QCOMPARE(seen, QStringList{"PictureCheckDialog"});
  QCOMPARE(read, misprint);
  QCOMPARE(corrected, kWikipedia);
  QVERIFY(catcher.seen.isEmpty());
  QCOMPARE(ShownGrid(*ui), kWikipedia);
}

void PictureCheckTest::cancelLeavesTheGridUntouched() {
  typeAndValidate(kEuler);
  const QString before = ShownGrid(*ui);
  const QString path = writeImage("grid.png", DrawnGrid(kWikipedia));
  for (const QString& way : {"shortcut", "paste"}) {
    QStringList seen;
    bringIn(way, path, [](QDialog* dialog) {
      QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    }, &seen);
    QVERIFY(seen.contains("PictureCheckDialog"));
    QCOMPARE(ShownGrid(*ui), before);
    QVERIFY(!ui->V[2]->isEnabled());  // the euler puzzle's givens are still locked
  }
}

void PictureCheckTest::refusedPicturesSayWhyAndTheGridStays_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("says");
  QByteArray tiny;
  {
    QBuffer buffer(&tiny);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
  }
  QByteArray blank;
  {
    QImage page(500, 400, QImage::Format_RGB32);
    page.fill(QColor(235, 235, 235));
    QBuffer buffer(&blank);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
  }
  QByteArray huge = tiny;
  huge.replace(16, 8, QByteArray::fromHex("00004e2000004e20"));  // 20000 x 20000 in the header
  QTest::newRow("one pixel") << tiny << "too small to hold a readable puzzle";
  QTest::newRow("declares 20000 x 20000") << huge << "too large to read (20000 × 20000 pixels";
  QTest::newRow("no grid") << blank << "No Sudoku grid was found in the picture.";
  QTest::newRow("cut short") << blank.left(100) << "could not be decoded";
  // Chosen as a picture, a file is judged as one, whatever it holds.
  QTest::newRow("empty file") << QByteArray() << "This is not a picture Quilvane can read";
  QTest::newRow("puzzle text") << QByteArray(81, '.') << "This is not a picture Quilvane can read";
}

void PictureCheckTest::refusedPicturesSayWhyAndTheGridStays() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, says);
  typeAndValidate(kEuler);
  const QString before = ShownGrid(*ui);
  MessageCatcher catcher;
  QStringList seen;
  bringIn("shortcut", write("refused.png", bytes), [](QDialog*) {}, &seen);
  QCOMPARE(seen, QStringList{"OpenPictureDialog"});
  QCOMPARE(catcher.seen.size(), 1);
  QCOMPARE(catcher.seen[0].icon, QMessageBox::Warning);
  QVERIFY2(catcher.seen[0].text.contains(says), qPrintable(catcher.seen[0].text));
  QCOMPARE(ShownGrid(*ui), before);
  QVERIFY(!ui->V[2]->isEnabled());
}

// The cells the reader was unsure of stand out, and only those.
void PictureCheckTest::uncertainCellsAreMarked() {
  pictures::PictureReading reading;
  reading.digits[4] = 7;
  reading.digits[40] = 1;
  reading.uncertain[40] = true;
  reading.straightened = {9, 9, std::vector<std::uint8_t>(81, 200), {}};
  PictureCheckDialog dialog(reading, window.get());
  for (int index = 0; index < 81; ++index) {
    QLineEdit* cell = dialog.findChild<QLineEdit*>(QStringLiteral("P(%1)").arg(index));
    QCOMPARE(cell->property("uncertain").toBool(), index == 40);
    QCOMPARE(cell->toolTip().isEmpty(), index != 40);
  }
  QCOMPARE(dialog.Digits()[4], 7);
  QCOMPARE(dialog.Digits()[40], 1);
}

// The wikipedia puzzle with four of its solution's digits written in blue
// by the player: read, shown as entries, one switched back to a given by a
// right click, and loaded as shown.
void PictureCheckTest::entriesShowAndLoadAsThePlayers() {
  QString entries(81, '.');
  entries[2] = '4';
  entries[3] = '6';
  entries[9] = '6';
  entries[80] = '9';
  const QString path = writeImage("played.png", DrawnGrid(kWikipedia, entries));
  QString shown, entriesShown, afterClick, afterMenuKey;
  bool legendShown = false;
  QStringList seen;
  MessageCatcher catcher;
  auto entryCells = [](QDialog* dialog) {
    QString marked(81, '.');
    for (int index = 0; index < 81; ++index)
      if (DialogCell(dialog, index)->property("entry").toBool()) marked[index] = DialogCell(dialog, index)->text()[0];
    return marked;
  };
  bringIn("command line", path, [&](QDialog* dialog) {
    shown = DialogGrid(dialog);
    entriesShown = entryCells(dialog);
    legendShown = dialog->findChild<QLabel*>("legend")->isVisible();
    QTest::mouseClick(DialogCell(dialog, 80), Qt::RightButton);
    afterClick = entryCells(dialog);
    // The menu key does as a right click does: twice is back as it was.
    QTest::keyClick(DialogCell(dialog, 2), Qt::Key_Menu);
    afterMenuKey = entryCells(dialog);
    QTest::keyClick(DialogCell(dialog, 2), Qt::Key_Menu);
    QTest::mouseClick(dialog->findChild<QPushButton*>("load"), Qt::LeftButton);
  }, &seen);
  QCOMPARE(seen, QStringList{"PictureCheckDialog"});
  QVERIFY(catcher.seen.isEmpty());
  QString whole = kWikipedia;
  for (int index = 0; index < 81; ++index)
    if (entries[index] != '.') whole[index] = entries[index];
  QCOMPARE(shown, whole);
  QCOMPARE(entriesShown, entries);
  QVERIFY(legendShown);
  QString switched = entries;
  switched[80] = '.';
  QCOMPARE(afterClick, switched);
  QCOMPARE(afterMenuKey, QString(switched).replace(2, 1, '.'));
  QCOMPARE(ShownGrid(*ui), whole);
  // Givens are locked; the player's numbers stay theirs to change.
  for (int index = 0; index < 81; ++index)
    QVERIFY2(ui->V[index]->isEnabled() == (whole[index] == '.' || switched[index] != '.'),
             qPrintable(QString("cell %1").arg(index)));
}

// "All Givens" takes every digit for a given, whatever was read.
void PictureCheckTest::allGivensTakesBackTheSplit() {
  pictures::PictureReading reading;
  reading.digits[4] = 7;
  reading.digits[40] = 1;
  reading.entry[40] = true;
  reading.straightened = {9, 9, std::vector<std::uint8_t>(81, 200), {}};
  PictureCheckDialog dialog(reading, window.get());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(DialogCell(&dialog, 40)->property("entry").toBool(), true);
  QCOMPARE(dialog.Cells()[40].kind, CellKind::Entry);
  QTest::mouseClick(dialog.findChild<QPushButton*>("allGivens"), Qt::LeftButton);
  QCOMPARE(DialogCell(&dialog, 40)->property("entry").toBool(), false);
  QCOMPARE(dialog.Cells()[40].kind, CellKind::Given);
  QCOMPARE(dialog.Cells()[4].kind, CellKind::Given);
  QCOMPARE(dialog.Cells()[5].kind, CellKind::Empty);
  QVERIFY(dialog.isVisible());  // the choice is made before Load, which stays to be clicked
}

namespace {

// The desktop's theme as the application's palette, put back when done.
class ThemeGuard {
 public:
  ThemeGuard() : before_(QApplication::palette()) {}
  ~ThemeGuard() { QApplication::setPalette(before_); }
  static void Set(const QColor& ground, const QColor& around, const QColor& text) {
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, ground);
      palette.setColor(group, QPalette::Window, around);
      palette.setColor(group, QPalette::Text, text);
      palette.setColor(group, QPalette::WindowText, text);
    }
    QApplication::setPalette(palette);
  }

 private:
  QPalette before_;
};

// Relative luminance, and the contrast of two colours as the web's
// accessibility guidelines count it (4.5 is enough for text).
double Luminance(const QColor& colour) {
  auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the cell's ink as seen: of its pixels, the one that
// contrasts most with the ground at the middle of its top.
QString InkSeen(QLineEdit* cell, double& contrast, QColor& ink, QColor& ground) {
  const QImage seen = cell->grab().toImage();
  ground = seen.pixelColor(seen.width() / 2, 4);
  ink = ground;
  for (int y = 0; y < seen.height(); ++y)
    for (int x = 0; x < seen.width(); ++x)
      if (Contrast(seen.pixelColor(x, y), ground) > Contrast(ink, ground))
        ink = seen.pixelColor(x, y);
  contrast = Contrast(ink, ground);
  return QStringLiteral("%1: ink %2 on %3").arg(cell->objectName(), ink.name(), ground.name());
}

}  // namespace

void PictureCheckTest::entriesStayReadableOnAnyTheme_data() {
  QTest::addColumn<QColor>("ground");
  QTest::addColumn<QColor>("around");
  QTest::addColumn<QColor>("text");
  QTest::addColumn<bool>("switchedWhileOpen");
  const QColor white(255, 255, 255), dark(30, 30, 30);
  QTest::newRow("light theme") << white << QColor(239, 239, 239) << QColor(0, 0, 0) << false;
  QTest::newRow("dark theme") << dark << QColor(43, 43, 43) << QColor(224, 224, 224) << false;
  QTest::newRow("dark theme, switched to while open") << dark << QColor(43, 43, 43) << QColor(224, 224, 224)
                                                      << true;
}

// An entry's digit, plain and on an unsure cell's yellow, stands out from
// its cell, and in blue, whichever theme the desktop has, also one
// switched to while the dialog is open.
void PictureCheckTest::entriesStayReadableOnAnyTheme() {
  QFETCH(QColor, ground);
  QFETCH(QColor, around);
  QFETCH(QColor, text);
  QFETCH(bool, switchedWhileOpen);
  ThemeGuard guard;
  if (!switchedWhileOpen) ThemeGuard::Set(ground, around, text);
  pictures::PictureReading reading;
  reading.digits[40] = reading.digits[41] = 8;
  reading.entry[40] = reading.entry[41] = true;
  reading.uncertain[41] = true;
  reading.straightened = {9, 9, std::vector<std::uint8_t>(81, 200), {}};
  PictureCheckDialog dialog(reading, window.get());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  if (switchedWhileOpen) {
    ThemeGuard::Set(ground, around, text);
    QCoreApplication::processEvents();
  }
  for (int index : {40, 41}) {
    double contrast = 0;
    QColor ink, seenGround;
    const QString what = InkSeen(DialogCell(&dialog, index), contrast, ink, seenGround);
    // The plain cell takes the theme's ground, also after a switch.
    if (index == 40) QCOMPARE(seenGround, ground);
    QVERIFY2(contrast >= 4.5, qPrintable(what));
    QVERIFY2(ink.blue() > ink.red() + 60, qPrintable(what));
  }
}

void PictureCheckTest::ownWindowReadsBack_data() {
  QTest::addColumn<bool>("validated");
  QTest::newRow("givens, validated") << true;
  QTest::newRow("typed, not validated") << false;
}

// A screenshot of Quilvane's own grid, as a person might paste it into
// another copy of the program. The window has one look, whatever the
// desktop's theme; dark grids are covered by the reader's own tests.
void PictureCheckTest::ownWindowReadsBack() {
  QFETCH(bool, validated);
  TypePuzzle(*ui, kWikipedia);
  if (validated) Click(ui->cdValidate);
  QApplication::processEvents();
  const pictures::PictureReading reading = ReadPictureOfImage(ui->Frame1->grab().toImage());
  QVERIFY2(reading.Read(), reading.error.c_str());
  QString read;
  for (int digit : reading.digits) read += digit == 0 ? QString(".") : QString::number(digit);
  QCOMPARE(read, kWikipedia);
}

// The picture is read beside the window: its events go on while the reader
// works, long before the check dialog comes up.
void PictureCheckTest::theWindowAnswersWhileAPictureIsRead() {
  const QString path = writeImage("grid.png", DrawnGrid(kWikipedia));
  bool answeredBeforeTheCheck = false;
  QTimer::singleShot(0, window.get(), [&] {
    answeredBeforeTheCheck = window->findChild<PictureCheckDialog*>() == nullptr;
  });
  QStringList seen;
  bringIn("command line", path, [](QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("load"), Qt::LeftButton);
  }, &seen);
  QCOMPARE(seen, QStringList{"PictureCheckDialog"});
  QVERIFY(answeredBeforeTheCheck);
  QCOMPARE(ShownGrid(*ui), kWikipedia);
}

// A reading that takes longer than a moment says so and can be cancelled;
// Cancel drops it at once.
void PictureCheckTest::aSlowReadingCanBeCancelled() {
  DialogDriver driver([](QDialog* dialog) {
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QCOMPARE(cancel->text(), QString("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  const auto slow = [] {
    QThread::msleep(2000);
    return pictures::PictureReading{};
  };
  const std::optional<pictures::PictureReading> reading = ReadPictureOffTheWindowThread(slow, window.get());
  QVERIFY(!reading.has_value());
  QCOMPARE(driver.seen, QStringList{"ReadingProgress"});
}

QTEST_MAIN(PictureCheckTest)
#include "picture_check_test.moc"
