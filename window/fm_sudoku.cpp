#include "fm_sudoku.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "cell_box.h"
#include "cell_editing.h"
#include "grid_reset.h"
#include "grid_view.h"
#include "qt_window_services.h"
#include "solution_check.h"
#include "solver.h"
#include "validation.h"
#include "window_look.h"

namespace quilvane {
namespace {

void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& rect, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(rect);
  button->setFont(look::ButtonFont());
  button->setAccessibleName(caption);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(false);
  // A style sheet is the one way the colour shows under every Qt style.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: %1; border: 1px solid #3a8080; border-radius: 2px; }"
      "QPushButton:pressed { background-color: #60d0d0; }"
      "QPushButton:focus { border: 2px solid #000000; }"
      "QPushButton:disabled { color: #7a9a9a; }")
                            .arg(look::kButtonColour.name()));
  return button;
}

}  // namespace

FmSudoku::FmSudoku(QWidget* parent) : QWidget(parent) {
  CreateControls();
  view_ = std::make_unique<GridView>(grid_, V);
  services_ = std::make_unique<QtWindowServices>(*view_, this, cdSolve, cdReset);
  SetTabOrder();
  ConnectEvents();
  Load();
}

FmSudoku::~FmSudoku() = default;

void FmSudoku::CreateControls() {
  setObjectName("FmSudoku");
  setWindowTitle("SUDOKU");
  setFixedSize(look::kClientArea.size());
  Paint(this, QPalette::Window, look::kWindowColour);
  CreateInfoAndFrame();
  CreateCells();
  CreateButtons();
}

void FmSudoku::CreateInfoAndFrame() {
  lbInfo = new QLabel(this);
  lbInfo->setObjectName("lbInfo");
  lbInfo->setGeometry(look::kInfoRect);
  lbInfo->setFont(look::InfoFont());
  lbInfo->setWordWrap(true);
  lbInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Paint(lbInfo, QPalette::Window, look::kWindowColour);

  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(look::kFrameRect);
  Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Paint(Frame1, QPalette::Window, look::kWindowColour);
}

void FmSudoku::CreateCells() {
  for (int index = 0; index < kCellCount; ++index) {
    const int row = RowOf(index), column = ColumnOf(index);
    auto* cell = new CellBox(index, Frame1);
    cell->setObjectName(QStringLiteral("V(%1)").arg(index));
    cell->setGeometry(look::CellRect(row, column));
    cell->setFont(look::CellFont());
    cell->setAlignment(Qt::AlignCenter);
    cell->setAccessibleName(QStringLiteral("Row %1, column %2").arg(row + 1).arg(column + 1));
    // A locked cell keeps its background; only its text greys out.
    QPalette palette = cell->palette();
    const QColor base =
        look::IsShadedBox(row, column) ? look::kShadedBoxColour : palette.color(QPalette::Active, QPalette::Base);
    palette.setColor(QPalette::Base, base);
    cell->setPalette(palette);
    V[index] = cell;
  }
}

void FmSudoku::CreateButtons() {
  cdReset = MakeButton("cdReset", "RESET", look::kResetRect, this);
  cdValidate = MakeButton("cdValidate", "VALIDATE THE GRID", look::kValidateRect, this);
  CdTest = MakeButton("CdTest", "TEST YOUR SOLUTION", look::kTestRect, this);
  cdSolve = MakeButton("cdSolve", "COMPUTER SOLUTION", look::kSolveRect, this);
  cdQuit = MakeButton("cdQuit", "QUIT", look::kQuitRect, this);
  cdSolve->setEnabled(false);
}

void FmSudoku::SetTabOrder() {
  QWidget* previous = V[0];
  auto chain = [&previous](QWidget* next) {
    setTabOrder(previous, next);
    previous = next;
  };
  for (int index = 1; index < kCellCount; ++index) chain(V[index]);
  for (QWidget* button : {cdSolve, cdReset, cdQuit, cdValidate, CdTest}) chain(button);
}

void FmSudoku::ConnectEvents() {
  connect(cdValidate, &QPushButton::clicked, this, &FmSudoku::ValidateClicked);
  connect(cdSolve, &QPushButton::clicked, this, &FmSudoku::SolveClicked);
  connect(CdTest, &QPushButton::clicked, this, &FmSudoku::TestClicked);
  connect(cdReset, &QPushButton::clicked, this, &FmSudoku::ResetClicked);
  connect(cdQuit, &QPushButton::clicked, this, &QWidget::close);
  for (CellBox* cell : V) {
    connect(cell, &CellBox::characterTyped, this, &FmSudoku::CellCharacterTyped);
    connect(cell, &CellBox::doubleClicked, this, &FmSudoku::CellDoubleClicked);
  }
}

void FmSudoku::Load() {
  lbInfo->setText(
      "Enter the numbers of a new puzzle and validate the grid. "
      "If you do not find the solution by yourself, validate and let the "
      "computer do the rest. "
      "It is possible to put in temporary numbers by double clicking on the corresponding cell.");
  V[0]->setFocus(Qt::OtherFocusReason);
}

void FmSudoku::CentreOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = frameGeometry();
  move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void FmSudoku::ValidateClicked() {
  services_->StopRunningSearch();
  RunValidateCommand(grid_, *services_);
  view_->Refresh();
}

void FmSudoku::SolveClicked() {
  services_->StopRunningSearch();
  RunSolveCommand(grid_, *services_);
  view_->Refresh();
}

void FmSudoku::TestClicked() {
  RunTestCommand(grid_, *services_);
  view_->Refresh();
}

void FmSudoku::ResetClicked() {
  services_->StopRunningSearch();
  ResetGrid();
  V[0]->setFocus(Qt::OtherFocusReason);
}

void FmSudoku::ResetGrid() {
  ClearGrid(grid_, *services_);
  lbInfo->hide();
  view_->Refresh();
}

void FmSudoku::CellCharacterTyped(int, char32_t code) { WarnAboutTypedCharacter(*services_, code); }

void FmSudoku::CellDoubleClicked(int index) {
  ToggleTemporaryNumber(grid_, index);
  view_->Refresh();
}

void FmSudoku::closeEvent(QCloseEvent* event) {
  // Ends the program at once, also in the middle of a search.
  services_->StopRunningSearch();
  event->accept();
  QCoreApplication::quit();
}

}  // namespace quilvane
