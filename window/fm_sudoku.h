#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "grid_model.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quilvane {

class CellBox;
class GridView;
class QtWindowServices;
class SearchRunner;

// The one window. Its client area holds the 81 cells, five command buttons
// and the information text; a menu bar above and a status line below hold
// what goes beyond them. It routes events to the puzzle logic, which owns the
// grid, and draws the grid; the rules live in the logic. Its controls carry
// their names as object names ("V(0)".."V(80)", "cdSolve", "lbInfo", ...).
class FmSudoku : public QMainWindow {
  Q_OBJECT

 public:
  explicit FmSudoku(QWidget* parent = nullptr);
  ~FmSudoku() override;

  // Puts the window in the centre of the screen it will show on.
  void CentreOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The client area's controls (fm_sudoku_controls.cpp).
  QWidget* CreateClientArea();
  void CreateInfoAndFrame(QWidget* client);
  void CreateCells();
  void CreateButtons(QWidget* client);
  void SetTabOrder();

  void CreateMenus();
  void CreateStatusLine();
  void ConnectEvents();
  void Load();

  void ValidateClicked();
  void SolveClicked();
  void TestClicked();
  void ResetClicked();
  void CellCharacterTyped(int index, char32_t code);
  void CellDoubleClicked(int index);
  void ResetGrid();

  std::array<CellBox*, kCellCount> V{};
  QLabel* lbInfo = nullptr;
  QFrame* Frame1 = nullptr;
  QPushButton* cdReset = nullptr;
  QPushButton* cdValidate = nullptr;
  QPushButton* CdTest = nullptr;
  QPushButton* cdSolve = nullptr;
  QPushButton* cdQuit = nullptr;
  QLabel* statusText_ = nullptr;

  Grid grid_;
  std::unique_ptr<GridView> view_;
  std::unique_ptr<SearchRunner> search_;
  std::unique_ptr<QtWindowServices> services_;
};

}  // namespace quilvane
