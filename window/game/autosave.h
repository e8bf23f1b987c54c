// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Autosave: keeps the game in progress shortly after every change, written whole.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

namespace quilvane {

// Writes the game in progress at most kDelayMs after the first change not yet
// written, however fast the changes come, so a killed program loses little.
class Autosave : public QObject {
 public:
  static constexpr int kDelayMs = 1000;

  // contents: the saved game, or nothing when there is no game to keep.
  // problem: told once per failure streak why a write failed.
  Autosave(std::function<std::optional<std::string>()> contents, std::function<void(const QString&)> problem,
           QObject* parent);

  void Changed();
  // Writes at once if a change is waiting: at the program's end.
  void WriteNow();
  bool Pending() const { return pending_; }

 private:
  void Write();

  std::function<std::optional<std::string>()> contents_;
  std::function<void(const QString&)> problem_;
  QTimer timer_;
  bool pending_ = false;
  bool failing_ = false;
};

}  // namespace quilvane
