// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The player's board as screen readers see it: a table of 81 named cells.

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "grid/grid_model.h"

namespace quilvane {

class PlayerBoard;

// Makes Qt ask for PlayerBoardAccessible for every PlayerBoard. Once is enough.
void InstallPlayerBoardAccessibility();

// One cell: named "Row R, column C"; its value is its number (empty when
// none), its description its marks ("marks 2 8"); read-only when a given;
// focused when it is the selected cell of the focused board.
class PlayerCellAccessible : public QAccessibleInterface {
 public:
  PlayerCellAccessible(PlayerBoard* board, int index) : board_(board), index_(index) {}

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

  int index() const { return index_; }

 private:
  QPointer<PlayerBoard> board_;
  int index_;
};

// The board: a table whose 81 children are its cells, made when first asked for.
class PlayerBoardAccessible : public QAccessibleWidget {
 public:
  explicit PlayerBoardAccessible(PlayerBoard* board);
  ~PlayerBoardAccessible() override;

  int childCount() const override { return kCellCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  PlayerBoard* board() const;

  mutable std::array<QAccessible::Id, kCellCount> cells_{};
};

}  // namespace quilvane
