#include "menu_shortcut_guard.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace quilvane {

MenuShortcutGuard::MenuShortcutGuard(QWidget* window) : QObject(window), window_(window) {}

bool MenuShortcutGuard::IsMenuShortcut(const QKeyEvent& event) const {
  const QKeySequence typed(event.keyCombination());
  for (const QAction* action : window_->findChildren<QAction*>()) {
    if (action->shortcuts().contains(typed)) return true;
  }
  return false;
}

bool MenuShortcutGuard::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  if (!IsMenuShortcut(*static_cast<QKeyEvent*>(event))) return false;
  // Not overridden: the shortcut goes to its action. A key press that still
  // arrives belongs to an unavailable action and is dropped.
  event->ignore();
  return true;
}

}  // namespace quilvane
