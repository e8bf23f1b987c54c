// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The floor startup_bench.sh measures the program against: the least a Qt
// Widgets program does to show a window, a main window holding a label.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare Qt");
  window.setCentralWidget(new QLabel("A bare Qt window"));
  window.show();
  return QApplication::exec();
}
