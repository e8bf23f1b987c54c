#include <QApplication>

#include "fm_sudoku.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Quilvane");  // where the settings are kept
  QApplication::setApplicationName("quilvane");
  quilvane::FmSudoku window;
  window.CentreOnScreen();
  window.show();
  return QApplication::exec();
}
