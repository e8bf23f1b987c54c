// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The printing commands: the dialogs, the puzzles, then the printer (through the print module), a PDF or a picture.

#include "printing/puzzle_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QSettings>

#include "printing/booklet_making.h"
#include "printing/booklet_pages.h"
#include "printing/booklet_pdf.h"
#include "printing/grid_picture.h"
#include "printing/print_module_loader.h"
#include "puzzles/puzzle_io.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// Open, Save, Export Picture and Save as PDF therefore all start in whichever folder was used
// last.
constexpr const char* kFolderKey = "files/folder";  // shared with Open and Save

// A file to write, in the folder last used; empty when cancelled.
QString ChooseFileToWrite(QWidget* parent, const QString& title, const char* objectName, const QStringList& filters) {
  // The dialog starts in the folder last used, or in the home folder when none has been saved.
  QFileDialog dialog(parent, title, QSettings().value(kFolderKey, QDir::homePath()).toString());
  dialog.setObjectName(objectName);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  // Takes the text between the first "*." and the next ")". For example, "PNG picture (*.png)"
  // gives "png".
  const auto suffixOf = [](const QString& filter) { return filter.section("*.", 1).section(')', 0, 0); };
  dialog.setDefaultSuffix(suffixOf(filters.constFirst()));
  // The default suffix follows the chosen filter, so with the SVG filter selected, typing "grid"
  // writes grid.svg.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // Focus goes back to the main window whether the dialog was accepted or cancelled.
  parent->activateWindow();
  if (!accepted) return {};
  // The folder is remembered only for an accepted choice.
  QSettings().setValue(kFolderKey, QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
  return dialog.selectedFiles().constFirst();
}

// The level's caption is used when the game has a level; otherwise the title is plain "Sudoku".
QString TitleOf(const Game& game) {
  return game.level() ? QCoreApplication::translate("Printing", "Sudoku \u00b7 %1").arg(LevelCaption(*game.level()))
                      : QStringLiteral("Sudoku");
}

}  // namespace

// The window is the QObject parent, so this object is deleted with the window. The game and the
// status line are held by reference and must outlive this object.
PuzzlePrinting::PuzzlePrinting(const Game& game, StatusLine& status, QWidget* window)
    : QObject(window), game_(game), status_(status), window_(window) {}

void PuzzlePrinting::AddMenuItems(QMenu* menu) {
  menu->addAction(QCoreApplication::translate("Printing", "P&rint\u2026"), QKeySequence::Print, this, &PuzzlePrinting::PrintPuzzle);
  menu->addAction(QCoreApplication::translate("Printing", "Print &New Puzzles\u2026"), this, &PuzzlePrinting::PrintNewPuzzles);
  menu->addAction(QCoreApplication::translate("Printing", "&Export Picture\u2026"), this, &PuzzlePrinting::ExportPicture);
}

void PuzzlePrinting::PrintPuzzle() {
  const std::optional<PuzzlePrintChoice> choice = AskPuzzlePrint(window_);
  window_->activateWindow();
  if (!choice) return;
  Booklet booklet;
  // With asItStands the puzzle is printed from Cells, with the player's entries; otherwise it
  // comes from Puzzle, the givens alone.
  booklet.puzzles.push_back({TitleOf(game_), choice->asItStands ? game_.Cells() : game_.Puzzle()});
  Deliver(booklet, choice->output, TitleOf(game_));
}

void PuzzlePrinting::PrintNewPuzzles() {
  const std::optional<NewPuzzlesChoice> choice = AskNewPuzzles(window_);
  window_->activateWindow();
  if (!choice) return;
  // LevelsInTurn spreads the count over the chosen levels. Nothing back means making the puzzles
  // was cancelled, so the status line says so and nothing is delivered.
  const std::optional<std::vector<NumberedPuzzle>> puzzles =
      MakePuzzlesBesideWindow(LevelsInTurn(choice->count, choice->levels), window_);
  window_->activateWindow();
  if (!puzzles) return status_.Say(QCoreApplication::translate("Printing", "No new puzzles printed: cancelled"));
  Deliver(BookletOf(*puzzles, choice->perPage, choice->solutions), choice->output,
          QCoreApplication::translate("Printing", "%1 Sudoku puzzles").arg(puzzles->size()));
}

void PuzzlePrinting::ExportPicture() {
  const QString path = ChooseFileToWrite(window_, QCoreApplication::translate("Printing", "Export Picture"), "ExportPictureDialog",
                                         {QCoreApplication::translate("Printing", "PNG picture (*.png)"), QCoreApplication::translate("Printing", "SVG picture (*.svg)")});
  if (path.isEmpty()) return;
  // The picture always shows the grid as it stands, not the givens alone.
  if (const QString problem = SaveGridPicture(path, game_.Cells()); !problem.isEmpty()) return ShowProblem(problem);
  status_.Say(QCoreApplication::translate("Printing", "Saved the grid as %1.").arg(QuotedFileName(path)), StatusLine::Kind::AboutGrid);
}

void PuzzlePrinting::Deliver(const Booklet& booklet, PrintOutput output, const QString& title) {
  if (output == PrintOutput::Printer) return Print(booklet, title);
  SavePdf(booklet);
}

void PuzzlePrinting::Print(const Booklet& booklet, const QString& title) {
  QString problem;
  // The module is loaded once, but a failure to load it is reported again on every Print.
  const PrintModule* module = LoadPrintModule(&problem);
  if (!module) return ShowProblem(problem);
  // The paint function holds the booklet by reference. That reference stays valid because
  // printWithPreview returns only after its preview dialog has closed.
  const PageJob job{[](QPagedPaintDevice& device) { device.setPageLayout(WithPrintMargins(device.pageLayout())); },
                    [&booklet](QPagedPaintDevice& device) { PaintBooklet(device, booklet); }};
  const bool printed = module->printWithPreview(window_, title, job);
  window_->activateWindow();
  // Only a printed job is reported; a cancelled preview leaves the status line as it was.
  if (printed) status_.Say(QCoreApplication::translate("Printing", "Printed %1.").arg(title));
}

void PuzzlePrinting::SavePdf(const Booklet& booklet) {
  const QString path = ChooseFileToWrite(window_, QCoreApplication::translate("Printing", "Save as PDF"), "SavePdfDialog", {QCoreApplication::translate("Printing", "PDF files (*.pdf)")});
  if (path.isEmpty()) return;
  // WriteBookletPdf returns an empty text on success, or the problem to show.
  if (const QString problem = WriteBookletPdf(path, booklet); !problem.isEmpty()) return ShowProblem(problem);
  status_.Say(QCoreApplication::translate("Printing", "Saved %1.").arg(QuotedFileName(path)));
}

void PuzzlePrinting::ShowProblem(const QString& text) {
  QMessageBox box(QMessageBox::Warning, "Quilvane", text, QMessageBox::Ok, window_);
  box.exec();
  window_->activateWindow();
}

}  // namespace quilvane
