// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A checkable menu item whose state is kept in the settings.

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <functional>

namespace quilvane {

// Adds a checkable item under `key` (on unless the settings say otherwise),
// calls `apply` with its state now and at each change, and saves each change.
inline QAction* AddSettingToggle(QMenu* menu, const QString& caption, const QString& key,
                                 const std::function<void(bool)>& apply) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(key);
  action->setCheckable(true);
  action->setChecked(QSettings().value(key, true).toBool());
  QObject::connect(action, &QAction::toggled, menu, [key, apply](bool on) {
    QSettings().setValue(key, on);
    apply(on);
  });
  apply(action->isChecked());
  return action;
}

}  // namespace quilvane
