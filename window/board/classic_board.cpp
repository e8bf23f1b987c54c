// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The classic board's controls: where they sit and how they look.

#include "board/classic_board.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "board/arrow_key_moves.h"
#include "board/cell_box.h"
#include "board/grid_view.h"
#include "board/hint_highlight.h"
#include "window_look.h"

namespace quilvane {
namespace {

// The colour is set on a copy of the widget's palette for every colour group. Auto-fill is turned
// on, because without it the Window role is not painted behind the widget.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The accessible name is the caption. Strong focus lets Tab and a click both reach the button. The
// classic look is applied here, and Boards swaps it when the button moves.
QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& rect, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setAccessibleName(caption);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(true);  // Enter clicks the focused button, as Space does
  look::UseClassicLook(button);
  return button;
}

}  // namespace

ClassicBoard::ClassicBoard(Game& game, QWidget* parent) : QWidget(parent) {
  setObjectName("ClientArea");
  setFixedSize(look::kClientArea.size());
  setPalette(look::ClassicPalette());
  setAutoFillBackground(true);
  // The information text takes the client area's font and colours, so that
  // on the player's board it takes the desktop's.
  setFont(look::InfoFont());
  // The frame must exist before the cells, which are its children, and V must be filled before
  // GridView and HintHighlight are handed it.
  CreateInfoAndFrame();
  CreateCells();
  CreateButtons();
  view_ = std::make_unique<GridView>(game, V);
  highlight_ = new HintHighlight(game, V, Frame1);
}

// Defined here, where GridView is a complete type, since unique_ptr needs the complete type to
// destroy it.
ClassicBoard::~ClassicBoard() = default;

void ClassicBoard::CreateInfoAndFrame() {
  lbInfo = new QLabel(this);
  lbInfo->setObjectName("lbInfo");
  lbInfo->setGeometry(look::kInfoRect);
  lbInfo->setWordWrap(true);
  lbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbInfo->setAutoFillBackground(true);

  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(look::kFrameRect);
  Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Paint(Frame1, QPalette::Window, look::kWindowColour);
}

void ClassicBoard::CreateCells() {
  // There are kCellCount cells, named V(index). Their accessible names count from 1, so row 0,
  // column 0 reads "Row 1, column 1".
  for (int index = 0; index < kCellCount; ++index) {
    const int row = RowOf(index), column = ColumnOf(index);
    auto* cell = new CellBox(index, Frame1);
    cell->setObjectName(QStringLiteral("V(%1)").arg(index));
    cell->setGeometry(look::CellRect(row, column));
    cell->setFont(look::CellFont());
    cell->setAlignment(Qt::AlignCenter);
    cell->setAccessibleName(QCoreApplication::translate("ClassicBoard", "Row %1, column %2").arg(row + 1).arg(column + 1));
    // A locked cell keeps its background; only its text greys out.
    QPalette palette = cell->palette();
    // Cells in a shaded box take the shaded colour for every state, others the active Base, so a
    // disabled cell is not greyed.
    const QColor base =
        look::IsShadedBox(row, column) ? look::kShadedBoxColour : palette.color(QPalette::Active, QPalette::Base);
    palette.setColor(QPalette::Base, base);
    // A locked cell's text is drawn in the given colour instead of the usual grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, look::kGivenTextColour);
    cell->setPalette(palette);
    V[index] = cell;
  }
  // Made only once every entry of V is filled.
  new ArrowKeyMoves(V, Frame1);  // owned by the frame, like the cells it watches
}

void ClassicBoard::CreateButtons() {
  cdReset = MakeButton("cdReset", QCoreApplication::translate("ClassicBoard", "RESET"), look::kResetRect, this);
  cdValidate = MakeButton("cdValidate", QCoreApplication::translate("ClassicBoard", "VALIDATE THE GRID"), look::kValidateRect, this);
  CdTest = MakeButton("CdTest", QCoreApplication::translate("ClassicBoard", "TEST YOUR SOLUTION"), look::kTestRect, this);
  cdSolve = MakeButton("cdSolve", QCoreApplication::translate("ClassicBoard", "COMPUTER SOLUTION"), look::kSolveRect, this);
  cdQuit = MakeButton("cdQuit", QCoreApplication::translate("ClassicBoard", "QUIT"), look::kQuitRect, this);
  // Computer solution starts disabled.
  cdSolve->setEnabled(false);
}

// The cells chain in index order, then the buttons in the order Solve, Reset, Quit, Validate,
// Test. Boards calls this again after it moves the buttons back from the player's board.
void ClassicBoard::SetTabOrder() {
  QWidget* previous = V[0];
  auto chain = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (int index = 1; index < kCellCount; ++index) chain(V[index]);
  for (QWidget* button : {cdSolve, cdReset, cdQuit, cdValidate, CdTest}) chain(button);
}

// Focuses the first enabled cell in index order, and does nothing when every cell is locked.
void ClassicBoard::FocusFirstCell() {
  for (CellBox* cell : V) {
    if (cell->isEnabled()) return cell->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quilvane
