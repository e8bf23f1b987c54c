// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The player's board as screen readers see it: a table of 81 named cells,
// each reading its number, and the changes they are told of.

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <bitset>

#include "grid/grid_model.h"

namespace quilvane {

class PlayerBoard;

// Makes Qt ask for PlayerBoardAccessible for every PlayerBoard. Once is enough.
void InstallPlayerBoardAccessibility();

// One cell: named "Row R, column C"; its text and value are its number
// (empty when none), its description its marks ("marks 2 8"); read-only
// when a given; focused when it is the selected cell of the focused board;
// invisible while its board is hidden.
class PlayerCellAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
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
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The number as read-only text, with no selection and the caret at its start.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(Number().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  int index() const { return index_; }

 private:
  QString Number() const;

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

// Tells screen readers what changed on a shown board: a cell's number (as
// its text), its marks (its description), whether it is a given, and where
// the selection went. It remembers what each cell last said, so only real
// changes are told, and keeps that up to date while no reader listens. The
// cells a search writes are told once it has ended, as they are then, not
// try by try.
class BoardAnnouncer {
 public:
  explicit BoardAnnouncer(PlayerBoard* board);

  void CellsChanged(const std::bitset<kCellCount>& cells, bool searching);
  void SelectionMoved(int from, int to);
  void FocusOnSelection();

 private:
  struct Said {
    QString number;
    QString marks;
    bool given = false;
  };
  Said SaidBy(int index) const;
  void Tell(int index, const Said& before, const Said& now);
  QAccessibleInterface* CellOf(int index) const;

  PlayerBoard* board_;
  std::array<Said, kCellCount> said_;
  std::bitset<kCellCount> untold_;  // written by the search under way
};

}  // namespace quilvane
