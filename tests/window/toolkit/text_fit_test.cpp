// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// No text cut in any language: both boards, the status line, the menus and
// the dialogs, in English and every shipped language, at the scale the test
// runs at (CTest runs it at 100% and, with QT_SCALE_FACTOR, at 150%).

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "board/finish_card.h"
#include "pictures/picture_check_dialog.h"
#include "puzzle_text/puzzle_reading.h"
#include "puzzles/puzzle_picker.h"
#include "toolkit/translations.h"
#include "window_test_support.h"

namespace quilvane::testing {
namespace {

// A text as the language under test shows it.
QString Shown(const char* context, const char* english) { return QCoreApplication::translate(context, english); }

// A menu item's caption in the language under test, as a person reads it (no '&').
QString Item(const char* context, const char* english) { return Shown(context, english).remove('&'); }

// Builds one line of a failure report: the widget's class and object name, at most the first 60
// characters of the text, then the size the text needs against the size the widget has, e.g.
// "QLabel 'statusText' "…" needs 420 x 18, has 400 x 18".
QString Describe(const QWidget* widget, const QString& text, QSize needs) {
  return QStringLiteral("%1 '%2' \"%3\" needs %4 x %5, has %6 x %7")
      .arg(widget->metaObject()->className(), widget->objectName(), text.left(60))
      .arg(needs.width())
      .arg(needs.height())
      .arg(widget->width())
      .arg(widget->height());
}

// Both sides must fit: needs 120 x 30 against has 130 x 28 is a cut, because of the height alone.
bool Fits(QSize needs, QSize has) { return needs.width() <= has.width() && needs.height() <= has.height(); }

// A wrapped label grows downwards: only its height can fall short.
void CheckLabel(const QLabel* label, QStringList& cut) {
  // A label with no text, such as one showing a picture, has nothing to cut.
  if (label->text().isEmpty()) return;
  // A wrapped label is measured at its present width, so only the height it asks for there is
  // compared; any other label must hold its whole size hint, width and height.
  const QSize needs = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
  if (!Fits(needs, label->size())) cut << Describe(label, label->text(), needs);
}

void CheckButton(const QAbstractButton* button, QStringList& cut) {
  if (button->text().isEmpty()) return;
  // The size hint includes the style's padding around the caption, so a caption that fits only
  // without that padding counts as cut.
  if (!Fits(button->sizeHint(), button->size())) cut << Describe(button, button->text(), button->sizeHint());
}

// A table's column titles, each as wide as its section.
void CheckHeader(const QHeaderView* header, QStringList& cut) {
  // The header margin lies on both sides of a title, so it counts twice: with a margin of 4, a
  // title 52 px wide needs 60 and is cut in a 58 px section.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int section = 0; section < header->count(); ++section) {
    const QString title = header->model()->headerData(section, header->orientation()).toString();
    const int needs = header->fontMetrics().horizontalAdvance(title) + margin;
    // Only horizontal headers are judged, since for a vertical header sectionSize is a height, not
    // a width.
    if (header->orientation() == Qt::Horizontal && needs > header->sectionSize(section)) {
      cut << Describe(header, title, {needs, header->height()});
    }
  }
}

// Every text of `root` and its shown children that its widget cuts, once
// the layouts have placed what changed, as they do before anything is drawn.
QStringList CutTexts(const QWidget* root) {
  // Posted layout requests go to every receiver first; without this, a text set just before the
  // call would be measured against the old geometry.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QStringList cut;
  QList<const QWidget*> widgets{root};
  // findChildren searches recursively, so grandchildren and deeper widgets are checked too.
  for (const QWidget* child : root->findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    // Hidden widgets, and children of hidden parents, report not visible and are skipped.
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) CheckLabel(label, cut);
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
        qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QToolButton*>(widget)) {
      CheckButton(static_cast<const QAbstractButton*>(widget), cut);
    }
    if (const auto* header = qobject_cast<const QHeaderView*>(widget)) CheckHeader(header, cut);
    // A sideways scroll bar means the columns together are wider than the table, which counts as a
    // cut even when each title fits its section.
    if (const auto* table = qobject_cast<const QTableWidget*>(widget); table && table->horizontalScrollBar()->isVisible()) {
      cut << QStringLiteral("table '%1' scrolls sideways").arg(table->objectName());
    }
  }
  return cut;
}

// The menu bar shows every menu without the extension arrow, and no menu is
// wider than the screen.
QStringList CutMenus(const FmSudoku& window) {
  QStringList cut;
  const QMenuBar* bar = window.menuBar();
  // A size hint wider than the bar means some menus went behind the extension arrow.
  if (bar->sizeHint().width() > bar->width()) {
    cut << QStringLiteral("the menu bar needs %1 px, has %2").arg(bar->sizeHint().width()).arg(bar->width());
  }
  // The available geometry leaves out the parts of the screen the desktop keeps, and findChildren
  // also reaches submenus.
  const int screen = window.screen()->availableGeometry().width();
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    if (menu->sizeHint().width() > screen) cut << Describe(menu, menu->title(), menu->sizeHint());
  }
  return cut;
}

// A long text of every kind the status line shows, in the language under test.
QStringList LongStatusTexts() {
  // The placeholders get the longest values they can take (seven-digit step counts, a mm:ss time,
  // 81 of 81 cells), and two texts shown together are joined, so the longest line is measured.
  return {
      Shown("FmSudoku", "Your last game is kept: Puzzle > Resume Last Game (Ctrl+R) brings it back."),
      Shown("FmSudoku", "Mistakes are shown in red. Showing them counts as help: no best time for this game."),
      Shown("SearchRunner", "Searching: %1 steps, %2, %3 of %4 cells filled").arg("1,234,567", "12:34", "81", "81"),
      Shown("SearchRunner", "No solution: every number was tried (%1 steps, %2)").arg("1,234,567", "12:34"),
      Shown("EditMenu", "%1 of your numbers are wrong.").arg(12) +
          Shown("EditMenu", " Checking counts as help: no best time for this game."),
      Shown("Puzzles", "New %1 puzzle with %2 givens.").arg(Shown("Levels", "Expert")).arg(24) + ' ' +
          Shown("Verdicts", "This puzzle has more than one solution"),
  };
}

// Each test slot runs once per row of initTestCase_data; init and cleanup give every row its own
// translation and its own window.
class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase_data();
  void initTestCase() { UseScratchSettings(); }
  void init();
  void cleanup();
  void classicBoardAndStatusLine();
  void playersBoardAndFinishCard();
  void helpBoxes();
  void statisticsAndPrintDialogs();
  void puzzlePickerAndPictureCheck();

 private:
  // All cut texts go into one failure message, one per line, so a single run reports every one of
  // them.
  void ExpectFit(const QStringList& cut) { QVERIFY2(cut.isEmpty(), qPrintable('\n' + cut.join('\n'))); }
  // Opens the dialog `open` brings up, checks it and dismisses it with Escape.
  QStringList CutInDialog(const std::function<void()>& open);
  std::unique_ptr<FmSudoku> window;
};

void TextFitTest::initTestCase_data() {
  QTest::addColumn<QString>("language");
  // The English row has an empty language, which init turns into en_US.
  QTest::newRow("en") << QString();
  for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TextFitTest::init() {
  QFETCH_GLOBAL(QString, language);
  ForgetKeptFiles();
  const QString installed = InstallTranslations(QLocale(language.isEmpty() ? "en_US" : language));
  // For the English row this expects an empty result, that is, no translation installed.
  QCOMPARE(installed, language);
  // A fresh window per row takes its texts from the translation just installed.
  window = std::make_unique<FmSudoku>();
  QVERIFY(ShowActive(*window));
}

void TextFitTest::cleanup() {
  // The window goes before the translations are removed.
  window.reset();
  RemoveTranslations();
}

// Either catcher sets seen; if neither does, the report says no dialog came up, so a menu item
// that opens nothing fails instead of passing with no cuts.
QStringList TextFitTest::CutInDialog(const std::function<void()>& open) {
  QStringList cut;
  bool seen = false;
  DialogDriver driver([&](QDialog* dialog) {
    seen = true;
    cut << CutTexts(dialog);
    // Escape dismisses the dialog after the check, so the call in open() can go on.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  MessageCatcher catcher([&] {
    seen = true;
    // The message box is found as the active modal widget.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) cut << CutTexts(box);
  });
  open();
  if (!seen) cut << QStringLiteral("no dialog came up");
  return cut;
}

void TextFitTest::classicBoardAndStatusLine() {
  ExpectFit(CutTexts(window.get()));
  ExpectFit(CutMenus(*window));
  auto* status = window->findChild<QLabel*>("statusText");
  QVERIFY(status);
  // Each long text is set in turn and only the status bar is checked again.
  for (const QString& text : LongStatusTexts()) {
    status->setText(text);
    ExpectFit(CutTexts(window->statusBar()));
  }
}

void TextFitTest::playersBoardAndFinishCard() {
  // Captions are stripped of '&' so the clicks match what the menus show.
  QVERIFY(ClickMenus(*window, {Item("ViewMenu", "&View"), Item("ViewMenu", "&Player's Board")}));
  auto* board = window->findChild<PlayerBoard*>("playerBoard");
  QVERIFY(board && QTest::qWaitFor([board] { return board->isVisible(); }));
  ExpectFit(CutTexts(window.get()));
  ExpectFit(CutMenus(*window));
  auto* card = window->findChild<FinishCard*>("finishCard");
  QVERIFY(card);
  // The longest time the card is given here, 3 h 59 min 59 s (14,399 seconds), at Expert, with
  // help and a best time of 3599 seconds; the second call shows 61 seconds as a new best.
  card->Show({.seconds = 3 * 3600 + 59 * 60 + 59, .level = Level::Expert, .helped = true, .bestSeconds = 3599});
  ExpectFit(CutTexts(card));
  card->Show({.seconds = 61, .level = Level::Medium, .bestSeconds = 61, .newBest = true});
  ExpectFit(CutTexts(card));
}

void TextFitTest::helpBoxes() {
  for (const char* item : {"&How to Play", "&Keyboard", "&Levels and Techniques", "&About Quilvane"}) {
    ExpectFit(CutInDialog([&] { QVERIFY(ClickMenus(*window, {Item("FmSudoku", "&Help"), Item("FmSudoku", item)})); }));
  }
}

void TextFitTest::statisticsAndPrintDialogs() {
  ExpectFit(CutInDialog(
      [&] { QVERIFY(ClickMenus(*window, {Item("FmSudoku", "&Help"), Item("FmSudoku", "&Statistics")})); }));
  // The ellipsis character is part of the English source text, so the translation lookup must use
  // it too.
  for (const char* item : {"P&rint\u2026", "Print &New Puzzles\u2026"}) {
    ExpectFit(CutInDialog([&] { QVERIFY(ClickMenus(*window, {Item("Puzzles", "&Puzzle"), Item("Printing", item)})); }));
  }
}

void TextFitTest::puzzlePickerAndPictureCheck() {
  const std::string puzzle(81, '.');
  // The text is a title line, two empty grids of 81 cells and a line of 80; the test only requires
  // that it reads as PuzzleText before the picker shows it.
  const std::string file = "Grid 01\n" + puzzle + "\n" + puzzle + "\n" + std::string(80, '.') + "\n";
  const auto read = ReadPuzzles(file);
  QVERIFY(std::holds_alternative<PuzzleText>(read));
  ExpectFit(CutInDialog([&] { PickPuzzle(std::get<PuzzleText>(read), window.get()); }));
  pictures::PictureReading reading;
  // A 300 x 300 straightened picture with every byte the same value, and cell 10 marked uncertain,
  // so the check dialog has a doubtful cell to show.
  reading.straightened = {300, 300, std::vector<std::uint8_t>(300 * 300, 200), {}};
  reading.uncertain[10] = true;
  ExpectFit(CutInDialog([&] { CheckPicture(reading, window.get()); }));
}

}  // namespace
}  // namespace quilvane::testing

// QTEST_MAIN creates the application and runs every private slot for each language row.
QTEST_MAIN(quilvane::testing::TextFitTest)
#include "text_fit_test.moc"
