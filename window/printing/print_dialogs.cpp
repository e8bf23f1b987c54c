// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Print Puzzle and Print New Puzzles dialogs, their choices remembered in the settings.

#include "printing/print_dialogs.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include "printing/booklet.h"
#include "printing/print_request.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// Print..., Save as PDF... and Cancel; `output` learns which ended the dialog.
QDialogButtonBox* OutputButtons(QDialog& dialog, PrintOutput& output) {
  // Builds the two print dialogs and reads them back. Both use OutputButtons, whose Print and Save
  // as PDF buttons each set the output and accept the dialog. AskPuzzlePrint offers the puzzle
  // alone or as it stands. AskNewPuzzles builds its form with BuildNewPuzzlesForm from the
  // settings, keeps its accept buttons off while no level is checked, and reads the widgets back
  // with ReadNewPuzzlesForm. Choices are stored only on accept; Cancel returns nothing and leaves
  // the settings untouched.
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* print = buttons->addButton(QCoreApplication::translate("Printing", "&Print\u2026"), QDialogButtonBox::AcceptRole);
  print->setObjectName("print");
  // As the default button, Print is what Return presses.
  print->setDefault(true);
  QPushButton* pdf = buttons->addButton(QCoreApplication::translate("Printing", "Save as P&DF\u2026"), QDialogButtonBox::AcceptRole);
  pdf->setObjectName("savePdf");
  buttons->addButton(QDialogButtonBox::Cancel);
  // The lambdas hold a reference to the caller's output, which must outlive the dialog's run. All
  // of the click's slots run before exec returns, so the output is set by the time the caller
  // reads it.
  QObject::connect(print, &QPushButton::clicked, &dialog, [&output] { output = PrintOutput::Printer; });
  QObject::connect(pdf, &QPushButton::clicked, &dialog, [&output] { output = PrintOutput::Pdf; });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

QRadioButton* Choice(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  return button;
}

QCheckBox* LevelBox(Level level, const QList<int>& chosen, QWidget* parent) {
  auto* box = new QCheckBox(LevelCaption(level), parent);
  // Each box gets an object name built from its level's name, so every box can be found by name.
  box->setObjectName(QStringLiteral("level%1").arg(ToQString(LevelName(level))));
  // Levels are stored in the settings as ints, so they are compared as ints.
  box->setChecked(chosen.contains(static_cast<int>(level)));
  return box;
}

// The levels chosen the last time; the default level the first time.
QList<int> ChosenLevels(const QSettings& settings) {
  QList<int> chosen;
  for (const QVariant& value : settings.value("printing/levels").toList()) chosen.append(value.toInt());
  // A missing or empty stored list falls back to kDefaultLevel, so the first showing has a level
  // checked.
  return chosen.isEmpty() ? QList<int>{static_cast<int>(kDefaultLevel)} : chosen;
}

// The new puzzles dialog's widgets, read back once it is accepted.
struct NewPuzzlesForm {
  QSpinBox* count;
  std::vector<std::pair<Level, QCheckBox*>> levels;
  QComboBox* perPage;
  QCheckBox* solutions;
};

NewPuzzlesForm BuildNewPuzzlesForm(QDialog& dialog, QFormLayout* form, QSettings& settings) {
  // Every widget is a child of the dialog, which owns and deletes them.
  NewPuzzlesForm widgets{new QSpinBox(&dialog), {}, new QComboBox(&dialog), new QCheckBox(QCoreApplication::translate("Printing", "At the &end"), &dialog)};
  widgets.count->setObjectName("count");
  // The cap matches kMostPuzzles, the most a booklet takes.
  widgets.count->setRange(1, kMostPuzzles);
  widgets.count->setValue(settings.value("printing/count", kDefaultCount).toInt());
  form->addRow(QCoreApplication::translate("Printing", "&How many:"), widgets.count);
  auto* levels = new QHBoxLayout;
  const QList<int> chosen = ChosenLevels(settings);
  for (const Level level : kLevels) {
    widgets.levels.emplace_back(level, LevelBox(level, chosen, &dialog));
    levels->addWidget(widgets.levels.back().second);
  }
  form->addRow(QCoreApplication::translate("Printing", "Levels:"), levels);
  widgets.perPage->setObjectName("perPage");
  for (const int perPage : kPerPageChoices) widgets.perPage->addItem(QString::number(perPage), perPage);
  widgets.perPage->setCurrentIndex(widgets.perPage->findData(settings.value("printing/perPage", kDefaultPerPage)));
  form->addRow(QCoreApplication::translate("Printing", "&To a page:"), widgets.perPage);
  widgets.solutions->setObjectName("solutions");
  // Solutions are on by default until a choice has been stored.
  widgets.solutions->setChecked(settings.value("printing/solutions", true).toBool());
  form->addRow(QCoreApplication::translate("Printing", "Solutions:"), widgets.solutions);
  return widgets;
}

NewPuzzlesChoice ReadNewPuzzlesForm(const NewPuzzlesForm& widgets, QSettings& settings) {
  NewPuzzlesChoice choice;
  choice.count = widgets.count->value();
  QVariantList levels;
  for (const auto& [level, box] : widgets.levels) {
    // Unchecked levels are neither chosen nor stored; checked ones keep the order of kLevels.
    if (!box->isChecked()) continue;
    choice.levels.push_back(level);
    levels.append(static_cast<int>(level));
  }
  choice.perPage = widgets.perPage->currentData().toInt();
  choice.solutions = widgets.solutions->isChecked();
  // Each value is written back, so the next dialog opens with these choices.
  settings.setValue("printing/count", choice.count);
  settings.setValue("printing/levels", levels);
  settings.setValue("printing/perPage", choice.perPage);
  settings.setValue("printing/solutions", choice.solutions);
  return choice;
}

}  // namespace

std::optional<PuzzlePrintChoice> AskPuzzlePrint(QWidget* parent) {
  QSettings settings;
  QDialog dialog(parent);
  dialog.setObjectName("PrintPuzzleDialog");
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print Puzzle"));
  auto* layout = new QVBoxLayout(&dialog);
  QRadioButton* alone = Choice(QCoreApplication::translate("Printing", "The puzzle &alone: its givens"), "puzzleAlone", &dialog);
  QRadioButton* asItStands = Choice(QCoreApplication::translate("Printing", "As it &stands: with your numbers and marks"), "asItStands", &dialog);
  (settings.value("printing/asItStands", false).toBool() ? asItStands : alone)->setChecked(true);
  layout->addWidget(alone);
  layout->addWidget(asItStands);
  PuzzlePrintChoice choice;
  layout->addWidget(OutputButtons(dialog, choice.output));
  // Cancelling or closing returns nothing and stores no setting.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  choice.asItStands = asItStands->isChecked();
  settings.setValue("printing/asItStands", choice.asItStands);
  return choice;
}

std::optional<NewPuzzlesChoice> AskNewPuzzles(QWidget* parent) {
  QSettings settings;
  QDialog dialog(parent);
  dialog.setObjectName("PrintNewPuzzlesDialog");
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print New Puzzles"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  const NewPuzzlesForm widgets = BuildNewPuzzlesForm(dialog, form, settings);
  PrintOutput output = PrintOutput::Printer;
  QDialogButtonBox* buttons = OutputButtons(dialog, output);
  layout->addWidget(buttons);
  // Without a level there is nothing to make.
  const auto follow = [&] {
    const bool any = std::any_of(widgets.levels.begin(), widgets.levels.end(),
                                 [](const auto& entry) { return entry.second->isChecked(); });
    for (QAbstractButton* button : buttons->buttons()) {
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->setEnabled(any);
    }
  };
  for (const auto& entry : widgets.levels) QObject::connect(entry.second, &QCheckBox::toggled, &dialog, follow);
  // Run once at the start so the buttons match the boxes as loaded from the settings.
  follow();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The widgets are read after exec returns; they still exist because the dialog lives until this
  // function ends.
  NewPuzzlesChoice choice = ReadNewPuzzlesForm(widgets, settings);
  // The output was set by whichever accept button closed the dialog.
  choice.output = output;
  return choice;
}

}  // namespace quilvane
