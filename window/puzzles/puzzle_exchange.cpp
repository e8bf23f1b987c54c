// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Puzzles in and out of the game: the Puzzle menu, files, pictures, the clipboard, drops and the command line.

#include "puzzles/puzzle_exchange.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <cstdio>

#include "board/boards.h"
#include "pictures/picture_check_dialog.h"
#include "pictures/picture_input.h"
#include "printing/puzzle_printing.h"
#include "puzzles/new_puzzle_maker.h"
#include "puzzles/puzzle_io.h"
#include "puzzles/puzzle_picker.h"
#include "puzzles/reading_task.h"
#include "puzzles/recent_files.h"
#include "puzzles/solution_counter.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// Only marked for translation here; ChooseFile translates it when the dialog opens. The ";;"
// splits it into two filters, puzzle files and all files.
constexpr const char* kFileFilter =
    QT_TRANSLATE_NOOP("Puzzles", "Sudoku puzzles (*.txt *.sdk *.ss *.sudoku *.opensudoku *.csv);;All files (*)");
// Settings key for the folder a file dialog opens in. ChooseFile reads it, falling back to the
// home folder, and writes it only after a file is accepted.
constexpr const char* kFolderKey = "files/folder";
// The save forms, in the order the save dialog offers them (puzzle_forms.h).
QStringList SaveFilters() {
  // The order must match kSaveForms entry for entry, because ChooseFile turns the chosen filter's
  // index in this list into a form.
  return {QCoreApplication::translate("Puzzles", "Quilvane game, to carry on (*.txt)"),
          QCoreApplication::translate("Puzzles", "Puzzle on one line (*.txt)"),
          QCoreApplication::translate("Puzzles", "SudoCue puzzle (*.sdk)")};
}
// Indexed by the position of the filter chosen in SaveFilters. For example, "Puzzle on one line"
// is at index 1, so it gives SaveForm::PuzzleLine.
constexpr SaveForm kSaveForms[] = {SaveForm::Game, SaveForm::PuzzleLine, SaveForm::SudoCue};

// Swaps the dialog's name filters for the save forms. The connection's context is the dialog
// itself, so the lambda that holds a reference to it is disconnected when the dialog is destroyed.
void OfferSaveForms(QFileDialog& dialog) {
  dialog.setNameFilters(SaveFilters());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    // A name typed without an extension gets the chosen form's: "SudoCue puzzle (*.sdk)" gives
    // "sdk", and both other forms give "txt".
    dialog.setDefaultSuffix(filter.contains("*.sdk") ? "sdk" : "txt");
  });
}

// What a file dialog is for: its title, object name and the files it
// offers; the texts translated when the dialog opens.
struct FileChoice {
  // Untranslated title, translated in ChooseFile.
  const char* title;
  const char* objectName;
  // One or more filters separated by ";;", also translated when the dialog opens.
  const char* filter;
};

constexpr FileChoice kOpenPuzzle{QT_TRANSLATE_NOOP("Puzzles", "Open Puzzle"), "OpenPuzzleDialog", kFileFilter};
// Shares the open filter; when ChooseFile is given a form pointer, OfferSaveForms replaces it with
// the save forms.
constexpr FileChoice kSavePuzzle{QT_TRANSLATE_NOOP("Puzzles", "Save Puzzle As"), "SavePuzzleDialog", kFileFilter};
constexpr FileChoice kOpenPicture{QT_TRANSLATE_NOOP("Puzzles", "Open Picture"), "OpenPictureDialog", kPictureFilter};

// For a save, `form` gets the form chosen among the dialog's file types.
QString ChooseFile(QWidget* parent, QFileDialog::AcceptMode mode, const FileChoice& choice, SaveForm* form = nullptr) {
  // Opens in the folder of the last accepted choice, or in the home folder if none has been kept
  // yet.
  QFileDialog dialog(parent, QCoreApplication::translate("Puzzles", choice.title),
                     QSettings().value(kFolderKey, QDir::homePath()).toString(),
                     QCoreApplication::translate("Puzzles", choice.filter));
  dialog.setObjectName(choice.objectName);
  dialog.setAcceptMode(mode);
  // Opening requires an existing file; saving accepts any name, including one not yet made.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // A bare name gets ".txt" unless OfferSaveForms changes the suffix for the chosen form.
  dialog.setDefaultSuffix("txt");
  if (form) OfferSaveForms(dialog);
  // Counted as accepted only with at least one selected file, so the constFirst calls below never
  // meet an empty list.
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  parent->activateWindow();  // not every platform hands activation back by itself
  if (!accepted) return {};
  // Only an accepted choice moves the remembered folder; a cancelled dialog leaves it as it was.
  QSettings().setValue(kFolderKey, QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
  // indexOf gives -1 when the selected filter is not among SaveFilters. The max turns that into 0,
  // so the form falls back to SaveForm::Game.
  if (form) *form = kSaveForms[std::max<qsizetype>(0, SaveFilters().indexOf(dialog.selectedNameFilter()))];
  return dialog.selectedFiles().constFirst();
}

}  // namespace

// maker_ has this object as its Qt parent, so it is deleted with the exchange, which is in turn a
// child of the window.
PuzzleExchange::PuzzleExchange(Game& game, Boards& boards, StatusLine& status, SolutionCounter& counter,
                               QWidget* window)
    : QObject(window), game_(game), boards_(boards), status_(status), counter_(counter), window_(window),
      maker_(new NewPuzzleMaker(status.bar(), status, this)) {
  connect(maker_, &NewPuzzleMaker::made, this, &PuzzleExchange::NewPuzzleMade);
  connect(maker_, &NewPuzzleMaker::practiceMade, this, &PuzzleExchange::PracticeMade);
  // Paired with RemoveObserver in the destructor; the game's KeptGame changes reach GameChanged to
  // keep the resume item current.
  game_.AddObserver(this);
}

QMenu* PuzzleExchange::CreatePuzzleMenu() {
  auto* menu = new QMenu(QCoreApplication::translate("Puzzles", "&Puzzle"), window_);
  for (Level level : kLevels) {
    const int n = static_cast<int>(level);
    QAction* action = menu->addAction(QCoreApplication::translate("Puzzles", "New %1 Puzzle").arg(LevelCaption(level)), this,
                                      [this, level] { NewPuzzle(level); });
    // The shortcut digit follows the level's numeric value: a level of value 0 gets Ctrl+1, and
    // one of value 2 gets Ctrl+3.
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + n)));
  }
  menu->addMenu(CreatePracticeMenu());
  menu->addSeparator();
  // Kept so that GameChanged can enable or disable it later; its state here comes from whether a
  // game is kept right now.
  resumeItem_ = menu->addAction(QCoreApplication::translate("Puzzles", "&Resume Last Game"), QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                 &PuzzleExchange::ResumeLastGame);
  resumeItem_->setEnabled(game_.HasKeptGame());
  menu->addAction(QCoreApplication::translate("Puzzles", "&Open Puzzle\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), this, &PuzzleExchange::OpenPuzzle);
  // A recent file is opened through OpenFile with the default Undo step name.
  menu->addMenu(CreateRecentFilesMenu(window_, [this](const QString& path) { OpenFile(path); }));
  menu->addAction(QCoreApplication::translate("Puzzles", "Open P&icture\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this,
                  &PuzzleExchange::OpenPicture);
  menu->addAction(QCoreApplication::translate("Puzzles", "&Save Puzzle As\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &PuzzleExchange::SavePuzzle);
  menu->addSeparator();
  (new PuzzlePrinting(game_, status_, window_))->AddMenuItems(menu);
  menu->addSeparator();
  menu->addAction(QCoreApplication::translate("Puzzles", "&Copy Puzzle"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this, &PuzzleExchange::CopyPuzzle);
  menu->addAction(QCoreApplication::translate("Puzzles", "&Paste Puzzle"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this,
                  &PuzzleExchange::PastePuzzle);
  return menu;
}

PuzzleExchange::~PuzzleExchange() { game_.RemoveObserver(this); }

void PuzzleExchange::GameChanged(GameChanges changes) {
  // resumeItem_ stays null until CreatePuzzleMenu runs, so changes that arrive before the menu
  // exists are ignored.
  if (changes.Has(GameChange::KeptGame) && resumeItem_) resumeItem_->setEnabled(game_.HasKeptGame());
}

void PuzzleExchange::NewPuzzle(Level level) {
  // The game is stopped before the maker starts. Make drops any puzzle still being made in favour
  // of this one.
  game_.StopForCommand();
  maker_->Make(level);
}

void PuzzleExchange::NewPuzzleMade(const DigitGrid& puzzle, Level level) {
  // Givens are the nonzero cells; a grid with 25 nonzero digits gives "with 25 givens".
  const int givens = static_cast<int>(std::count_if(puzzle.begin(), puzzle.end(), [](std::uint8_t d) { return d; }));
  const QString lead = QCoreApplication::translate("Puzzles", "New %1 puzzle with %2 givens.").arg(LevelCaption(level)).arg(givens);
  // StartNewPuzzle's result tells Arrive whether to count solutions.
  Arrive(lead, game_.StartNewPuzzle(puzzle, level));
}

// A puzzle whose hardest step is the chosen technique; it counts at that
// technique's level.
QMenu* PuzzleExchange::CreatePracticeMenu() {
  auto* menu = new QMenu(QCoreApplication::translate("Puzzles", "Practise a &Technique"), window_);
  menu->setObjectName("practiseMenu");
  // One action per technique from PractisableTechniques, each bound to its own technique.
  for (Technique technique : PractisableTechniques()) {
    menu->addAction(ToQString(TechniqueName(technique)), this, [this, technique] { NewPractice(technique); });
  }
  return menu;
}

void PuzzleExchange::NewPractice(Technique technique) {
  game_.StopForCommand();
  maker_->MakePractice(technique);
}

void PuzzleExchange::PracticeMade(const DigitGrid& puzzle, Technique technique) {
  const int givens = static_cast<int>(std::count_if(puzzle.begin(), puzzle.end(), [](std::uint8_t d) { return d; }));
  const QString lead =
      QCoreApplication::translate("Puzzles", "New puzzle to practise %1, with %2 givens.")
          .arg(ToQString(TechniqueName(technique)))
          .arg(givens);
  // A practice puzzle starts at the level of its technique, not at a chosen level.
  Arrive(lead, game_.StartNewPuzzle(puzzle, LevelOf(technique)));
}

void PuzzleExchange::ResumeLastGame() {
  // Nothing happens when no game is kept. A kept game loads with its own facts, so its clock and
  // level come back with it.
  if (std::optional<SavedGame> kept = game_.TakeKeptGame()) {
    LoadCells(kept->cells, QCoreApplication::translate("Puzzles", "Resumed your last game."), QCoreApplication::translate("Puzzles", "Resume Last Game"), kept->facts);
  }
}

void PuzzleExchange::OpenPuzzle() {
  const QString path = ChooseFile(window_, QFileDialog::AcceptOpen, kOpenPuzzle);
  // An empty path means the dialog was cancelled.
  if (!path.isEmpty()) OpenFile(path);
}

// A file chosen as a picture is read as one, so what is wrong with it is
// told in the picture reader's words.
void PuzzleExchange::OpenPicture() {
  const QString path = ChooseFile(window_, QFileDialog::AcceptOpen, kOpenPicture);
  if (!path.isEmpty()) OpenPictureFile(path, false);
}

// Read off the window's thread; the size is only looked up, so a pipe
// cannot hold the window here. A picture is told from puzzle text by its
// first bytes, whatever its name.
void PuzzleExchange::OpenFile(const QString& path, const QString& step, bool fromCommandLine) {
  // The picture test comes first, and fromCommandLine is passed on so that picture errors also
  // reach standard error.
  if (IsPictureFile(path)) return OpenPictureFile(path, fromCommandLine);
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(
      [path](const ReadProgress& progress) { return ReadPuzzleFile(path, progress); }, QFileInfo(path).size(),
      window_);
  // An empty result means the reading was stopped. A file that could not be read comes back as the
  // message alternative, which TakePuzzles shows.
  if (!read) return status_.Say(QCoreApplication::translate("Puzzles", "Stopped reading %1.").arg(QuotedFileName(path)));
  // Only a file that yielded puzzle text joins the recent files; a file that failed to read is not
  // remembered.
  if (std::holds_alternative<PuzzleText>(*read)) RememberRecentFile(path);
  TakePuzzles(*read, QCoreApplication::translate("Puzzles", "Opened %1.").arg(QuotedFileName(path)), step, fromCommandLine);
}

void PuzzleExchange::OpenPictureFile(const QString& path, bool fromCommandLine) {
  const std::optional<pictures::PictureReading> reading = ReadPictureOffTheWindowThread(
      [file = path.toStdString()] { return pictures::ReadPictureFile(file); }, window_);
  if (!reading) return status_.Say(QCoreApplication::translate("Puzzles", "Stopped reading %1.").arg(QuotedFileName(path)));
  TakePicture(*reading, QCoreApplication::translate("Puzzles", "Read the puzzle from %1.").arg(QuotedFileName(path)),
              fromCommandLine);
}

void PuzzleExchange::TakeText(const QByteArray& bytes, const QString& source, const QString& lead,
                              const QString& step, bool fromCommandLine) {
  // bytes is captured by value, so the reading works on its own copy of the text.
  const std::optional<PuzzleRead> read = ReadOffTheWindowThread(
      [bytes, source](const ReadProgress& progress) { return ReadPuzzleBytes(bytes, source, progress); },
      bytes.size(), window_);
  if (!read) return status_.Say(QCoreApplication::translate("Puzzles", "Stopped reading the puzzle."));
  TakePuzzles(*read, lead, step, fromCommandLine);
}

void PuzzleExchange::OpenArgument(const QString& argument) {
  // An existing file, or an argument that cannot be a puzzle, is opened as a file. Eighty-one
  // digits and dots that name no file are read as the puzzle itself.
  if (NamesAFile(argument)) return OpenFile(argument, QCoreApplication::translate("Puzzles", "Open Puzzle"), true);
  TakeText(argument.toUtf8(), QCoreApplication::translate("Puzzles", "The puzzle on the command line"), QCoreApplication::translate("Puzzles", "Puzzle from the command line."), QCoreApplication::translate("Puzzles", "Open Puzzle"),
           true);
}

void PuzzleExchange::SavePuzzle() {
  // The cells are taken before the modal dialog opens, so the grid is saved as it was when Save
  // was chosen.
  const PuzzleCells cells = game_.Cells();
  SaveForm form = SaveForm::Game;
  const QString path = ChooseFile(window_, QFileDialog::AcceptSave, kSavePuzzle, &form);
  // ChooseFile sets form only when a file is accepted, and a cancelled dialog returns here before
  // form is used.
  if (path.isEmpty()) return;
  const QString problem = SavePuzzleFile(path, cells, form, game_.Facts());
  // A failed save shows its message in a box, and the file is not added to the recent files.
  if (!problem.isEmpty()) return ShowProblem(problem, false);
  RememberRecentFile(path);
  status_.Say(QCoreApplication::translate("Puzzles", "Saved %1.").arg(QuotedFileName(path)), StatusLine::Kind::AboutGrid);
}

void PuzzleExchange::CopyPuzzle() {
  // The clipboard gets the puzzle as a single line of text made by PuzzleLine.
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleLine(game_.Puzzle())));
  status_.Say(QCoreApplication::translate("Puzzles", "Copied the puzzle."), StatusLine::Kind::AboutGrid);
}

void PuzzleExchange::PastePuzzle() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // When the clipboard holds a picture as well as text, the picture is read.
  if (data && data->hasImage()) {
    return TakeImage(qvariant_cast<QImage>(data->imageData()), QCoreApplication::translate("Puzzles", "Read the puzzle from the pasted picture."));
  }
  TakeText(QGuiApplication::clipboard()->text().toUtf8(), QCoreApplication::translate("Puzzles", "The clipboard"), QCoreApplication::translate("Puzzles", "Pasted a puzzle."), QCoreApplication::translate("Puzzles", "Paste Puzzle"),
           false);
}

void PuzzleExchange::TakeDrop(const QMimeData& data) {
  // Only the first URL is looked at, and only if it names a local file. A remote URL falls through
  // to the picture and text checks.
  if (data.hasUrls() && data.urls().constFirst().isLocalFile()) {
    return OpenFile(data.urls().constFirst().toLocalFile(), QCoreApplication::translate("Puzzles", "Drop Puzzle"));
  }
  if (data.hasImage()) {
    return TakeImage(qvariant_cast<QImage>(data.imageData()), QCoreApplication::translate("Puzzles", "Read the puzzle from the dropped picture."));
  }
  // A drop with no local file, picture or text is ignored.
  if (data.hasText()) TakeText(data.text().toUtf8(), QCoreApplication::translate("Puzzles", "The dropped text"), QCoreApplication::translate("Puzzles", "Dropped a puzzle."), QCoreApplication::translate("Puzzles", "Drop Puzzle"), false);
}

// One puzzle, a saved game, or a choice among many; or why there is none.
// What was skipped is said with the one puzzle, or above the list of many.
void PuzzleExchange::TakePuzzles(const std::variant<PuzzleText, QString>& read, const QString& lead,
                                 const QString& step, bool fromCommandLine) {
  // The QString alternative is a message for the user, shown in a box and, from the command line,
  // on standard error.
  if (const QString* problem = std::get_if<QString>(&read)) return ShowProblem(*problem, fromCommandLine);
  const PuzzleText& text = std::get<PuzzleText>(read);
  // A saved game loads with its facts; loose puzzles below get the default facts.
  if (text.savedGame) return LoadCells(*text.savedGame, lead, step, text.facts);
  if (text.puzzles.size() == 1) {
    // For a single puzzle, the reading summary is added only when something was skipped or the
    // forms were mixed; otherwise the lead stands alone.
    const bool more = text.skipped > 0 || text.mixedForms;
    const QString summary = more ? QStringLiteral(" %1.").arg(QString::fromStdString(ReadingSummary(text))) : "";
    return LoadCells(CellsOfGivens(text.puzzles.front().givens), lead + summary, step);
  }
  // With several puzzles, the user picks one; an empty result means the picker was dismissed and
  // nothing is loaded.
  const std::optional<std::size_t> chosen = PickPuzzle(text, window_);
  window_->activateWindow();
  if (!chosen) return;
  LoadCells(CellsOfGivens(text.puzzles[*chosen].givens),
            QCoreApplication::translate("Puzzles", "Puzzle %1 of %2. %3").arg(*chosen + 1).arg(text.puzzles.size()).arg(lead), step);
}

// An image handed over whole is read beside the window, as a file is.
void PuzzleExchange::TakeImage(const QImage& image, const QString& lead) {
  const std::optional<pictures::PictureReading> reading =
      ReadPictureOffTheWindowThread([image] { return ReadPictureOfImage(image); }, window_);
  // An empty result means the reading was stopped, not that the picture held no puzzle.
  if (!reading) return status_.Say(QCoreApplication::translate("Puzzles", "Stopped reading the picture."));
  TakePicture(*reading, lead, false);
}

// A puzzle read from a picture counts only once a person has checked it;
// then it is loaded as an opened one is, the player's entries as theirs.
void PuzzleExchange::TakePicture(const pictures::PictureReading& reading, const QString& lead,
                                 bool fromCommandLine) {
  // A failed reading shows the reader's own error text.
  if (!reading.Read()) return ShowProblem(QString::fromStdString(reading.error), fromCommandLine);
  // Cells come back only when the person accepts the checked picture; otherwise nothing is loaded.
  const std::optional<PuzzleCells> checked = CheckPicture(reading, window_);
  window_->activateWindow();
  if (checked) LoadCells(*checked, lead, QCoreApplication::translate("Puzzles", "Picture Puzzle"));
}

void PuzzleExchange::LoadCells(const PuzzleCells& cells, const QString& lead, const QString& step,
                               const GameFacts& facts) {
  // A puzzle still being generated is cancelled, so it cannot arrive later and replace the one
  // being loaded.
  maker_->Cancel();
  Arrive(lead, game_.Load(cells, facts, step.toStdString()));
}

// A puzzle has come in: the status line says whence, and then how many
// solutions it has.
void PuzzleExchange::Arrive(const QString& lead, bool valid) {
  status_.Say(lead, StatusLine::Kind::AboutPuzzle);
  // Solutions are counted only for a valid puzzle, and the lead is passed to the counter with it.
  if (valid) counter_.Count(game_.GivenDigits(), lead);
  boards_.FocusFirstCell();
}

void PuzzleExchange::ShowProblem(const QString& text, bool fromCommandLine) {
  // Paragraph breaks are joined for the one-line error: "A\n\nB" prints as "A B".
  if (fromCommandLine) std::fprintf(stderr, "quilvane: %s\n", qPrintable(QString(text).replace("\n\n", " ")));
  QMessageBox box(QMessageBox::Warning, "Quilvane", text, QMessageBox::Ok, window_);
  box.exec();
  // Activation is handed back to the window once the modal box closes.
  window_->activateWindow();
}

}  // namespace quilvane
