// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Printing from the window as a person does it: the puzzle alone or as it
// stands, to a PDF read back; Qt's print preview, whose module loads only
// then; a booklet of new puzzles with its solutions, or cancelled while it
// is made; the grid as a PNG or SVG picture and on the clipboard.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "printed_pages.h"
#include "printing/booklet_pdf.h"
#include "solving/solution_count.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

const QString kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

void ClickButton(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(name);
  if (!button) qFatal("no button %s in %s", name, qPrintable(dialog->objectName()));
  QTest::mouseClick(button, Qt::LeftButton);
}

// The new puzzles dialog filled in as a person would, then Save as PDF....
void FillNewPuzzles(QDialog* dialog, int count, const QString& level, int perPage) {
  dialog->findChild<QSpinBox*>("count")->setValue(count);
  for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
    if (box->objectName().startsWith("level")) box->setChecked(box->objectName() == "level" + level);
  }
  auto* perPageBox = dialog->findChild<QComboBox*>("perPage");
  perPageBox->setCurrentIndex(perPageBox->findText(QString::number(perPage)));
  dialog->findChild<QCheckBox*>("solutions")->setChecked(true);
  ClickButton(dialog, "savePdf");
}

QString ReadFirstGrid(const QString& pdf) {
  const QList<QImage> pages = RenderPdfPages(pdf);
  return pages.isEmpty() ? QString("no pages") : ReadGridPicture(GridOnPage(pages.front(), DefaultPaperSize(), 1, 0));
}

}  // namespace

class PrintingTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void puzzleToPdfReadsBack_data();
  void puzzleToPdfReadsBack();
  void printShowsThePreviewAndLoadsItsModuleOnlyThen();
  void newPuzzlesBookletHasTheirSolutions();
  void cancelWhileMakingPrintsNothing();
  void gridAsPictureReadsBack_data();
  void gridAsPictureReadsBack();
  void copyAsPicturePutsBothPicturesOnTheClipboard();

 private:
  // The puzzle typed and validated, and a 4 of the player's beside it.
  void EnterPuzzleAndANumber();
  QTemporaryDir folder_;
};

void PrintingTest::EnterPuzzleAndANumber() {
  TypePuzzle(*ui, kPuzzle);
  Click(ui->cdValidate);
  QTest::keyClicks(ui->V[2], "4");
}

void PrintingTest::puzzleToPdfReadsBack_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QString>("printed");
  QString asItStands = kPuzzle;
  asItStands[2] = '4';
  QTest::newRow("the puzzle alone") << "puzzleAlone" << kPuzzle;
  QTest::newRow("as it stands") << "asItStands" << asItStands;
}

// Ctrl+P from a cell.
void PrintingTest::puzzleToPdfReadsBack() {
  QFETCH(QString, choice);
  QFETCH(QString, printed);
  EnterPuzzleAndANumber();
  const QString pdf = folder_.filePath(choice + ".pdf");
  MessageCatcher catcher;
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "PrintPuzzleDialog") {
      dialog->findChild<QRadioButton*>(choice)->click();
      ClickButton(dialog, "savePdf");
    } else if (dialog->objectName() == "SavePdfDialog") {
      EnterFileName(dialog, pdf);
    }
  });
  QTest::keyClick(ui->V[40], Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(driver.seen, QStringList({"PrintPuzzleDialog", "SavePdfDialog"}));
  QVERIFY(catcher.seen.isEmpty());
  QCOMPARE(ui->statusText->text(), QStringLiteral("Saved \u201c%1.pdf\u201d.").arg(choice));
  QCOMPARE(ReadFirstGrid(pdf), printed);
}

// The preview counts the page it shows; closing it prints nothing.
void PrintingTest::printShowsThePreviewAndLoadsItsModuleOnlyThen() {
  QVERIFY(!Mapped("libQt6PrintSupport") && !Mapped("libcups"));
  EnterPuzzleAndANumber();
  MessageCatcher catcher;
  QString pages;
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "PrintPuzzleDialog") return ClickButton(dialog, "print");
    QCOMPARE(QString(dialog->metaObject()->className()), QStringLiteral("QPrintPreviewDialog"));
    QTRY_VERIFY(!dialog->findChildren<QLabel*>().isEmpty());
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().contains('/')) pages = label->text().simplified();
    }
    dialog->reject();
  });
  QVERIFY(ClickMenus(*window, {"Puzzle", "Print\u2026"}));
  QTRY_COMPARE(driver.seen, QStringList({"PrintPuzzleDialog", "PrintPreview"}));
  QVERIFY2(catcher.seen.isEmpty(), catcher.seen.isEmpty() ? "" : qPrintable(catcher.seen.front().text));
  QCOMPARE(pages, QStringLiteral("/ 1"));
  QVERIFY(Mapped("libQt6PrintSupport"));
}

// Three easy puzzles, two to a page, and a page of solutions: each solution
// read back is the one solution of the puzzle read back.
void PrintingTest::newPuzzlesBookletHasTheirSolutions() {
  const QString pdf = folder_.filePath("booklet.pdf");
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "PrintNewPuzzlesDialog") FillNewPuzzles(dialog, 3, "Easy", 2);
    if (dialog->objectName() == "SavePdfDialog") EnterFileName(dialog, pdf);
  });
  QVERIFY(ClickMenus(*window, {"Puzzle", "Print New Puzzles\u2026"}));
  QTRY_VERIFY(driver.seen.contains("SavePdfDialog"));
  QTRY_VERIFY(QFile::exists(pdf));
  const QList<QImage> pages = RenderPdfPages(pdf);
  QCOMPARE(pages.size(), 3);
  const QString text = PdfText(pdf);
  QVERIFY2(text.contains("Puzzle 3 \u00b7 Easy") && text.contains("Solution 3 \u00b7 Easy"), qPrintable(text));
  const QString puzzle = ReadGridPicture(GridOnPage(pages[1], DefaultPaperSize(), 2, 0));
  const QString solution = ReadGridPicture(GridOnPage(pages[2], DefaultPaperSize(), kSolutionsPerPage, 2));
  DigitGrid givens{}, solved{};
  for (int index = 0; index < kCellCount; ++index) givens[index] = puzzle[index] == '.' ? 0 : puzzle[index].digitValue();
  QCOMPARE(CountSolutions(givens, &solved), SolutionCount::One);
  QCOMPARE(solution, GridText(solved));
}

void PrintingTest::cancelWhileMakingPrintsNothing() {
  DialogDriver driver([&](QDialog* dialog) {
    if (dialog->objectName() == "PrintNewPuzzlesDialog") FillNewPuzzles(dialog, 100, "Expert", 6);
    if (dialog->objectName() == "MakingPuzzles") {
      QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    }
  });
  QVERIFY(ClickMenus(*window, {"Puzzle", "Print New Puzzles\u2026"}));
  QTRY_COMPARE(ui->statusText->text(), QStringLiteral("No new puzzles printed: cancelled"));
  QCOMPARE(driver.seen, QStringList({"PrintNewPuzzlesDialog", "MakingPuzzles"}));
}

void PrintingTest::gridAsPictureReadsBack_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("PNG") << "grid.png";
  QTest::newRow("SVG") << "grid.svg";
}

// The grid as it stands; an SVG, drawn by another program at a small size
// and a large one, reads the same.
void PrintingTest::gridAsPictureReadsBack() {
  QFETCH(QString, name);
  EnterPuzzleAndANumber();
  QString expected = kPuzzle;
  expected[2] = '4';
  const QString path = folder_.filePath(name);
  DialogDriver driver([&](QDialog* dialog) { EnterFileName(dialog, path); });
  QVERIFY(ClickMenus(*window, {"Puzzle", "Export Picture\u2026"}));
  QCOMPARE(driver.seen, QStringList({"ExportPictureDialog"}));
  if (name.endsWith(".png")) {
    QCOMPARE(ReadGridPicture(QImage(path)), expected);
    return;
  }
  for (const int side : {300, 1600}) {
    const QString png = folder_.filePath(QStringLiteral("svg-%1.png").arg(side));
    QCOMPARE(QProcess::execute("rsvg-convert", {"-w", QString::number(side), "-o", png, path}), 0);
    QCOMPARE(ReadGridPicture(QImage(png)), expected);
  }
}

void PrintingTest::copyAsPicturePutsBothPicturesOnTheClipboard() {
  EnterPuzzleAndANumber();
  QVERIFY(ClickMenus(*window, {"Edit", "Copy as Picture"}));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data && data->hasImage());
  QString expected = kPuzzle;
  expected[2] = '4';
  QCOMPARE(ReadGridPicture(qvariant_cast<QImage>(data->imageData())), expected);
  QVERIFY(data->data("image/svg+xml").startsWith("<?xml"));
  QVERIFY(data->data("image/svg+xml").contains("<text"));
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
