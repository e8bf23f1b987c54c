// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The classic board's cell: a line edit with its index, typing notice and double clicks.

#include <QLineEdit>

namespace quilvane {

// One cell of the grid: a line edit that reports each typed character before
// it handles it, and each double click.
class CellBox : public QLineEdit {
  Q_OBJECT

 public:
  CellBox(int index, QWidget* parent);
  int index() const { return index_; }

 signals:
  // Emitted synchronously; the key is handled once every receiver returns.
  void characterTyped(int index, char32_t code);
  void doubleClicked(int index);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace quilvane
