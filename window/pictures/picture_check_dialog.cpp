// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The picture check dialog's layout and cells.

#include "pictures/picture_check_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace quilvane {
namespace {

constexpr int kCellPixels = 30;
// An unsure cell's ground, light on any theme.
constexpr const char* kUnsureGround = "#ffd95a";
// Nine cells and eight two-pixel gaps give 9 × 30 + 16 = 286 pixels, the square the picture is
// scaled to fit.
constexpr int kPicturePixels = 9 * kCellPixels + 8 * 2;

// The QImage wraps the reading's pixel buffer without copying it, with one byte per pixel and
// `width` bytes per line, so `pixels` must hold width × height bytes. The scaled copy made here no
// longer refers to that buffer once the label has it.
QLabel* PictureLabel(const pictures::GreyImage& image) {
  const QImage grey(image.pixels.data(), image.width, image.height, image.width, QImage::Format_Grayscale8);
  auto* label = new QLabel;
  label->setObjectName("picture");
  label->setPixmap(QPixmap::fromImage(grey.scaled(kPicturePixels, kPicturePixels, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation)));
  label->setAccessibleName(QCoreApplication::translate("PictureCheckDialog", "The grid as photographed, straightened"));
  return label;
}

// The player's entries in blue: on a light ground (white, or the yellow of
// an unsure cell) the blue of the main grid; on a dark theme's ground,
// where that blue would barely stand out, a light blue.
QString EntryColour(const QColor& ground) {
  // Lightness under 128 counts as a dark ground. White, at 255, gets the dark blue, and so does
  // the unsure yellow, whose lightness is (255 + 90) / 2 = 172.
  return QString::fromLatin1(ground.lightness() < 128 ? "#8ab4f8" : "#1d5bbf");
}

}  // namespace

PictureCheckDialog::PictureCheckDialog(const pictures::PictureReading& reading, QWidget* parent)
    : QDialog(parent) {
  setObjectName("PictureCheckDialog");
  setWindowTitle(QCoreApplication::translate("PictureCheckDialog", "Check the Puzzle Read from the Picture"));
  auto* intro = new QLabel(
      QCoreApplication::translate("PictureCheckDialog",
                                  "Compare the grid with the picture and correct any cell by typing a digit, or "
                                  "clear it. Cells in yellow were hard to read."));
  intro->setWordWrap(true);
  legend_ = new QLabel;
  legend_->setObjectName("legend");
  legend_->setWordWrap(true);
  // legend_ must exist before ShowLegend writes to it.
  ShowLegend();
  auto* sides = new QHBoxLayout;
  sides->addWidget(PictureLabel(reading.straightened));
  sides->addSpacing(12);
  sides->addWidget(CreateGrid(reading));
  auto* buttons = new QDialogButtonBox;
  QPushButton* load = buttons->addButton(QCoreApplication::translate("PictureCheckDialog", "Load"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  QPushButton* allGivens = buttons->addButton(QCoreApplication::translate("PictureCheckDialog", "All Givens"),
                                              QDialogButtonBox::ResetRole);
  allGivens->setObjectName("allGivens");
  allGivens->setToolTip(
      QCoreApplication::translate("PictureCheckDialog", "Take every digit for one of the puzzle's givens."));
  // Only the entry flags are cleared and every digit stays. A cell can still be switched back
  // afterwards with a right click.
  connect(allGivens, &QPushButton::clicked, this, [this] {
    for (int index = 0; index < 81; ++index) SetEntry(index, false);
  });
  load->setObjectName("load");
  cancel->setObjectName("cancel");
  load->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(sides);
  layout->addWidget(legend_);
  layout->addWidget(buttons);
}

QWidget* PictureCheckDialog::CreateGrid(const pictures::PictureReading& reading) {
  auto* grid = new QWidget;
  auto* layout = new QGridLayout(grid);
  layout->setSpacing(1);
  layout->setContentsMargins(0, 0, 0, 0);
  // `row + row / 3` skips one layout row after each band of three. For example, cell 40 (row 4,
  // column 4) lands at layout row 5, column 5, which leaves layout rows and columns 3 and 7 empty.
  for (int index = 0; index < 81; ++index) {
    const int row = index / 9, column = index % 9;
    // A wider gap between the boxes of three by three; rows and columns of
    // the layout beyond the cells hold it.
    layout->addWidget(CreateCell(index, reading), row + row / 3, column + column / 3);
  }
  // Without a minimum size, the empty gap rows and columns would collapse to nothing, and the
  // boxes would not stand apart.
  for (int gap : {3, 7}) {
    layout->setRowMinimumHeight(gap, 4);
    layout->setColumnMinimumWidth(gap, 4);
  }
  return grid;
}

QLineEdit* PictureCheckDialog::CreateCell(int index, const pictures::PictureReading& reading) {
  auto* cell = new QLineEdit;
  cell->setObjectName(QStringLiteral("P(%1)").arg(index));
  cell->setAccessibleName(QCoreApplication::translate("PictureCheckDialog", "Row %1, column %2").arg(index / 9 + 1).arg(index % 9 + 1));
  cell->setFixedSize(kCellPixels, kCellPixels);
  cell->setAlignment(Qt::AlignCenter);
  cell->setMaxLength(1);
  // Together with the maximum length of 1, this validator lets the text be only empty or a single
  // digit from 1 to 9. A digit of 0 in the reading therefore shows as an empty cell.
  cell->setValidator(new QRegularExpressionValidator(QRegularExpression("[1-9]?"), cell));
  if (reading.digits[index] != 0) cell->setText(QString::number(reading.digits[index]));
  if (reading.uncertain[index])
    cell->setToolTip(QCoreApplication::translate("PictureCheckDialog", "Hard to read: check it against the picture."));
  cell->setProperty("uncertain", reading.uncertain[index]);
  // The dialog filters the cell's events, so it sees a right click before the line edit opens its
  // own menu.
  cell->installEventFilter(this);
  cells_[index] = cell;
  uncertain_[index] = reading.uncertain[index];
  // Runs last because Restyle reads cells_[index] and uncertain_[index], which are set just above.
  // A cell flagged as an entry but read without a digit starts as a given.
  SetEntry(index, reading.entry[index] && reading.digits[index] != 0);
  return cell;
}

// A right click, or the menu key, moves the cell between givens and
// entries, as the button or key goes down; the context menu the desktop
// may send after either is swallowed, so the cell switches once.
bool PictureCheckDialog::eventFilter(QObject* watched, QEvent* event) {
  // Looks the watched object up among the 81 cells. An index of 81 is the end of the array,
  // meaning the object is not a cell.
  const auto index = std::find(cells_.begin(), cells_.end(), watched) - cells_.begin();
  if (index == 81) return QDialog::eventFilter(watched, event);
  const bool rightClick = event->type() == QEvent::MouseButtonPress &&
                          static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
  const bool menuKey = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Menu;
  // The switch happens on the press itself. A key or button release does not switch the cell
  // again.
  if (rightClick || menuKey) SetEntry(static_cast<int>(index), !entry_[index]);
  // Returning true consumes the press or key and any ContextMenu event, so the line edit shows no
  // menu of its own.
  return rightClick || menuKey || event->type() == QEvent::ContextMenu || QDialog::eventFilter(watched, event);
}

void PictureCheckDialog::SetEntry(int index, bool entry) {
  entry_[index] = entry;
  cells_[index]->setProperty("entry", entry);
  cells_[index]->setAccessibleDescription(entry ? QCoreApplication::translate("PictureCheckDialog", "Your number")
                                                : QCoreApplication::translate("PictureCheckDialog", "Given"));
  Restyle(index);
}

// The word "blue" takes its colour from the window ground by the same rule the cells follow.
void PictureCheckDialog::ShowLegend() {
  legend_->setText(
      QCoreApplication::translate("PictureCheckDialog",
                                  "Digits in <span style=\"color:%1\">blue</span> were taken for your own numbers: "
                                  "they load as yours, the others as the puzzle's givens. Right-click a cell to "
                                  "switch it.")
          .arg(EntryColour(palette().color(QPalette::Window))));
}

// A theme switched while the dialog is open brings a new ground.
void PictureCheckDialog::changeEvent(QEvent* event) {
  // The base class handles the event first. cells_ and legend_ start null, so a palette change
  // that arrives before the constructor has made them is passed over.
  QDialog::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  for (int index = 0; index < 81; ++index)
    if (cells_[index]) Restyle(index);
  if (legend_) ShowLegend();
}

// For an unsure entry, both colours land in one rule, and the later `color` wins: "background:
// #ffd95a; color: black; color: #1d5bbf;" shows blue on yellow. A cell that is neither gets an
// empty style sheet and follows the theme.
void PictureCheckDialog::Restyle(int index) {
  QString style;
  if (uncertain_[index]) style += QStringLiteral("background: %1; color: black;").arg(kUnsureGround);
  const QColor ground = uncertain_[index] ? QColor(kUnsureGround) : palette().color(QPalette::Base);
  if (entry_[index]) style += QStringLiteral(" color: %1;").arg(EntryColour(ground));
  cells_[index]->setStyleSheet(style.isEmpty() ? QString() : QStringLiteral("QLineEdit { %1 }").arg(style));
}

DigitGrid PictureCheckDialog::Digits() const {
  DigitGrid digits{};
  for (int index = 0; index < 81; ++index) {
    const QString text = cells_[index]->text();
    // The validator leaves only an empty cell or a digit from 1 to 9, so toInt yields 1 to 9 here.
    digits[index] = text.isEmpty() ? 0 : static_cast<std::uint8_t>(text.toInt());
  }
  return digits;
}

// An empty cell loads empty, whichever it was marked.
PuzzleCells PictureCheckDialog::Cells() const {
  // Only cells holding a digit get content, and each digit becomes a one-character string, for
  // example 7 becomes "7". An entry flag on a cell the person emptied is ignored.
  const DigitGrid digits = Digits();
  PuzzleCells cells;
  for (int index = 0; index < 81; ++index)
    if (digits[index] != 0)
      cells[index] = CellContent{entry_[index] ? CellKind::Entry : CellKind::Given,
                                 std::string(1, static_cast<char>('0' + digits[index]))};
  return cells;
}

std::optional<PuzzleCells> CheckPicture(const pictures::PictureReading& reading, QWidget* parent) {
  PictureCheckDialog dialog(reading, parent);
  // exec runs the dialog modally. The cells are read before the dialog is destroyed at the end of
  // this scope.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Cells();
}

}  // namespace quilvane
