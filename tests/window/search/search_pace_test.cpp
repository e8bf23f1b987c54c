// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the search speeds and what the search shows as it goes.

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// Every paint of a cell that shows a text the cell did not show at its
// previous paint: what a person watching sees change, cell by cell.
class PaintRecorder : public QObject {
 public:
  struct Change {
    int cell;
    QString text;
    qint64 ms;
  };

  explicit PaintRecorder(const WindowControls& ui) : ui_(ui) {
    clock_.start();
    for (CellBox* cell : ui_.V) {
      shown_[cell->index()] = cell->text();
      cell->installEventFilter(this);
    }
  }
  ~PaintRecorder() override {
    for (CellBox* cell : ui_.V) cell->removeEventFilter(this);
  }

  QList<Change> changes;
  QSet<QString> grids;  // the whole grid after each change
  std::function<void()> changed;  // called after each change, if set

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* cell = static_cast<CellBox*>(watched);
    if (cell->text() == shown_[cell->index()]) return false;
    shown_[cell->index()] = cell->text();
    changes.append({cell->index(), cell->text(), clock_.elapsed()});
    grids.insert(QStringList(shown_.begin(), shown_.end()).join('|'));
    if (changed) changed();
    return false;
  }

 private:
  const WindowControls& ui_;
  std::array<QString, 81> shown_;
  QElapsedTimer clock_;
};

// True when each cell's painted numbers go up one at a time, or back to
// empty or 0 when the search steps back: no try was left unpainted.
bool EachTryInTurn(const QList<PaintRecorder::Change>& changes) {
  std::array<int, 81> last;
  last.fill(-1);  // not yet seen: its first change may come from anywhere
  for (const PaintRecorder::Change& change : changes) {
    const int value = change.text.toInt();  // empty reads 0
    if (last[change.cell] >= 0 && value != 0 && value != last[change.cell] + 1) return false;
    last[change.cell] = value;
  }
  return true;
}

constexpr qsizetype kWatchedChanges = 60;

}  // namespace

// Each test opens its window itself, once the settings it starts from are set.
class SearchPaceTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void init() { QSettings().clear(); }

  void gradualIsTheFirstChoice();
  void speedChosenInTheMenuIsKeptForTheNextRun();
  void unknownSavedSpeedFallsBackToGradual();
  void watchEveryTryPaintsEachTryInOrder();
  void gradualShowsASearchOfSecondsStepByStep();
  void gradualLongSearchStopsPromptlyOnReset();
  void speedChosenDuringASearchAppliesAtOnce();
  void statusLineFollowsTheSearch();
  void statusLineSaysWhenThereIsNoSolution();
  void menuMnemonicInACellOpensTheMenuWithoutAWarning();

 private:
  void typeAndValidate(const std::string& puzzle81);
  QAction* speedAction(const QString& caption) const;
  void chooseSpeedWithTheMouse(const QString& caption);

};

void SearchPaceTest::typeAndValidate(const std::string& puzzle81) {
  TypePuzzle(*ui, QString::fromStdString(puzzle81));
  Click(ui->cdValidate);
  QVERIFY(ui->cdSolve->isEnabled());
}

QAction* SearchPaceTest::speedAction(const QString& caption) const {
  const QMenu* search = MenuItem(window->menuBar(), "Search")->menu();
  return MenuItem(MenuItem(search, "Speed")->menu(), caption);
}

// Search, then Speed, then the choice: each clicked where it is drawn.
void SearchPaceTest::chooseSpeedWithTheMouse(const QString& caption) {
  QVERIFY(ClickMenus(*window, {"Search", "Speed", caption}));
  QTRY_VERIFY(!MenuItem(window->menuBar(), "Search")->menu()->isVisible());
}

void SearchPaceTest::gradualIsTheFirstChoice() {
  OpenWindow();
  QStringList checked;
  for (const char* caption : {"Watch Every Try", "Gradual", "Full Speed"}) {
    QVERIFY(speedAction(caption));
    if (speedAction(caption)->isChecked()) checked << caption;
  }
  QCOMPARE(checked, QStringList{"Gradual"});
}

void SearchPaceTest::speedChosenInTheMenuIsKeptForTheNextRun() {
  OpenWindow();
  chooseSpeedWithTheMouse("Watch Every Try");
  QVERIFY(speedAction("Watch Every Try")->isChecked());
  QVERIFY(!speedAction("Gradual")->isChecked());
  CloseWindow();
  OpenWindow();
  QVERIFY(speedAction("Watch Every Try")->isChecked());
  chooseSpeedWithTheMouse("Full Speed");
  CloseWindow();
  OpenWindow();
  QVERIFY(speedAction("Full Speed")->isChecked());
}

void SearchPaceTest::unknownSavedSpeedFallsBackToGradual() {
  QSettings().setValue("search/speed", "ludicrous");
  OpenWindow();
  QVERIFY(speedAction("Gradual")->isChecked());
}

// The wikipedia example's solution with five cells emptied: each of them
// gets its tries, 1 up to its number, and nothing else changes.
void SearchPaceTest::watchEveryTryPaintsEachTryInOrder() {
  const std::string solution = PuzzleNamed("wikipedia_example").result;
  std::string puzzle = solution;
  QList<PaintRecorder::Change> expected;
  for (int cell : {2, 12, 40, 58, 78}) {
    puzzle[cell] = '.';
    for (char digit = '1'; digit <= solution[cell]; ++digit) expected.append({cell, QString(QChar(digit)), 0});
  }
  OpenWindow();
  typeAndValidate(puzzle);
  ChooseSpeed(*window, "Watch Every Try");
  QTest::qWait(50);
  PaintRecorder painted(*ui);
  Click(ui->cdSolve);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(solution));
  QCOMPARE(painted.changes.size(), expected.size());
  for (int k = 0; k < expected.size(); ++k) {
    QCOMPARE(painted.changes[k].cell, expected[k].cell);
    QCOMPARE(painted.changes[k].text, expected[k].text);
  }
}

// A newspaper puzzle's search is seen as it goes, not only as its end.
void SearchPaceTest::gradualShowsASearchOfSecondsStepByStep() {
  const Puzzle puzzle = PuzzleNamed("wikipedia_example");
  OpenWindow();
  typeAndValidate(puzzle.givens);
  PaintRecorder painted(*ui);
  Click(ui->cdSolve);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  QVERIFY2(painted.grids.size() >= 30, qPrintable(QString::number(painted.grids.size())));
  QVERIFY(ui->statusText->text().startsWith("Solved in 46,217 steps ("));
}

void SearchPaceTest::gradualLongSearchStopsPromptlyOnReset() {
  OpenWindow();
  typeAndValidate(PuzzleNamed("platinum_blonde").givens);
  bool reset = false;
  QTimer::singleShot(400, window.get(), [&] {
    Click(ui->cdReset);
    reset = true;
  });
  Click(ui->cdSolve);  // returns once the search has stopped
  QVERIFY(reset);
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  QCOMPARE(ui->statusText->text(), QString("Search stopped"));
}

// From full speed to one try a frame in the middle of a long search, then
// back: the grid shows every try, one after the other, then the search runs
// to its end (at one try a frame it would take days).
void SearchPaceTest::speedChosenDuringASearchAppliesAtOnce() {
  const Puzzle puzzle = PuzzleNamed("platinum_blonde");
  OpenWindow();
  ChooseSpeed(*window, "Full Speed");
  typeAndValidate(puzzle.givens);
  std::unique_ptr<PaintRecorder> painted;
  QList<PaintRecorder::Change> watched;
  QTimer::singleShot(50, window.get(), [&] {
    ChooseSpeed(*window, "Watch Every Try");
    painted = std::make_unique<PaintRecorder>(*ui);
    painted->changed = [&] {
      if (painted->changes.size() != kWatchedChanges) return;
      watched = painted->changes;
      ChooseSpeed(*window, "Full Speed");
    };
  });
  Click(ui->cdSolve);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  QCOMPARE(watched.size(), kWatchedChanges);
  QVERIFY2(EachTryInTurn(watched), "a try was not painted");
}

void SearchPaceTest::statusLineFollowsTheSearch() {
  const Puzzle puzzle = PuzzleNamed("platinum_blonde");
  OpenWindow();
  typeAndValidate(puzzle.givens);
  const qsizetype free = std::count(puzzle.givens.begin(), puzzle.givens.end(), '.');
  QStringList seen;
  QTimer sample;
  connect(&sample, &QTimer::timeout, [&] { seen << ui->statusText->text(); });
  sample.start(150);
  Click(ui->cdSolve);
  sample.stop();
  const QRegularExpression searching(
      QStringLiteral("^Searching: [0-9,]+ steps, [0-9.]+ s, [0-9]+ of %1 cells filled$").arg(free));
  QVERIFY(seen.size() >= 3);
  for (const QString& text : seen) QVERIFY2(searching.match(text).hasMatch(), qPrintable(text));
  const QRegularExpression solved("^Solved in 12,059,739 steps \\([0-9.]+ s\\)$");
  QVERIFY2(solved.match(ui->statusText->text()).hasMatch(), qPrintable(ui->statusText->text()));
}

void SearchPaceTest::statusLineSaysWhenThereIsNoSolution() {
  OpenWindow();
  ChooseSpeed(*window, "Full Speed");
  MessageCatcher catcher;
  typeAndValidate(PuzzleNamed("unsolvable_first_cell").givens);
  Click(ui->cdSolve);
  QVERIFY(catcher.seen.isEmpty());
  const QRegularExpression none("^No solution: every number was tried \\(10 steps, [0-9.]+ s\\)$");
  QVERIFY2(none.match(ui->statusText->text()).hasMatch(), qPrintable(ui->statusText->text()));
}

void SearchPaceTest::menuMnemonicInACellOpensTheMenuWithoutAWarning() {
  OpenWindow();
  MessageCatcher catcher;
  QTest::keyClick(ui->V[10], Qt::Key_S, Qt::AltModifier);
  QMenu* search = MenuItem(window->menuBar(), "Search")->menu();
  QTRY_VERIFY(search->isVisible());
  QTest::keyClick(search, Qt::Key_Escape);
  QTRY_VERIFY(!search->isVisible());
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(ui->V[10]->text().isEmpty());
}

QTEST_MAIN(SearchPaceTest)
#include "search_pace_test.moc"
