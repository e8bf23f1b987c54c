// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The status line below the client area: the one owner of what it says, how
// long that holds, and what clears it.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace quilvane {

class StatusLine : public QObject {
 public:
  enum class Kind {
    Lasting,    // holds until something else is said: a search's end
    AboutPuzzle,  // true of the puzzle in the grid: how many solutions it has, where it came from
    AboutGrid,  // true only of the grid as it is: a hint, "Copied the puzzle."
    Held,       // about the grid, and a search's progress leaves it for a while: a hint
    Progress,   // a search under way; never covers a held message
  };

  // Adds a three-line label (object name "statusText") to the bar.
  StatusLine(QStatusBar* bar, QObject* parent);

  void Say(const QString& text, Kind kind = Kind::Lasting);
  void Clear();
  // A command changed the grid: what was said only of the old grid goes.
  void GridChanged();
  // Another puzzle is in the grid: what was said of the old one goes too.
  void PuzzleChanged();
  QString text() const;
  // The bar the line sits in, for widgets that join it (a Cancel button).
  QStatusBar* bar() const;

 private:
  QLabel* label_;
  Kind kind_ = Kind::Lasting;
  QElapsedTimer heldSince_;
};

}  // namespace quilvane
