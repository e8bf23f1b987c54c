#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quilvane {

// Keeps the menus' shortcuts away from the cells: a shortcut typed in a cell
// runs its command, or does nothing while the command is unavailable, and
// never reaches the cell as a typed character (nor its warning).
class MenuShortcutGuard : public QObject {
 public:
  // window: the window whose actions' shortcuts count.
  explicit MenuShortcutGuard(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsMenuShortcut(const QKeyEvent& event) const;

  QWidget* window_;
};

}  // namespace quilvane
