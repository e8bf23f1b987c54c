// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Speed menu, kept in the settings.

#include "search/speed_menu.h"

#include <QCoreApplication>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "search/search_runner.h"

namespace quilvane {
namespace {

// The caption is only marked for translation here and is translated when the menu is built; the
// name stays the same in every language, so a saved choice survives a change of language.
struct SpeedChoice {
  SearchSpeed speed;
  const char* caption;
  const char* name;  // as kept in the settings, and the action's object name
};

// The menu lists the speeds in this order.
constexpr SpeedChoice kChoices[] = {
    {SearchSpeed::WatchEveryTry, QT_TRANSLATE_NOOP("SpeedMenu", "Watch Every Try"), "watch-every-try"},
    {SearchSpeed::Gradual, QT_TRANSLATE_NOOP("SpeedMenu", "Gradual"), "gradual"},
    {SearchSpeed::FullSpeed, QT_TRANSLATE_NOOP("SpeedMenu", "Full Speed"), "full-speed"},
};

constexpr const char* kSettingsKey = "search/speed";

SearchSpeed SavedSpeed() {
  const QString saved = QSettings().value(kSettingsKey).toString();
  for (const SpeedChoice& choice : kChoices) {
    if (saved == QLatin1String(choice.name)) return choice.speed;
  }
  return SearchSpeed::Gradual;  // also when the settings hold something unknown
}

}  // namespace

QMenu* CreateSpeedMenu(SearchRunner& search, QWidget* parent) {
  auto* menu = new QMenu(QCoreApplication::translate("SpeedMenu", "&Speed"), parent);
  auto* group = new QActionGroup(menu);
  // Applied before the actions are made, so each action's check mark below matches the runner.
  search.SetSpeed(SavedSpeed());
  for (const SpeedChoice& choice : kChoices) {
    QAction* action = menu->addAction(QCoreApplication::translate("SpeedMenu", choice.caption));
    // For example "speed-gradual".
    action->setObjectName(QStringLiteral("speed-%1").arg(choice.name));
    action->setCheckable(true);
    action->setChecked(choice.speed == search.speed());
    // The group is exclusive by default: checking one action unchecks the others.
    group->addAction(action);
    // The runner is captured by reference and must outlive the menu; each choice is saved as soon
    // as it is made.
    QObject::connect(action, &QAction::triggered, menu, [&search, choice] {
      search.SetSpeed(choice.speed);
      QSettings().setValue(kSettingsKey, choice.name);
    });
  }
  return menu;
}

}  // namespace quilvane
