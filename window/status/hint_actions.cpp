// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The hint's Details and Fill In Marks buttons, shown while the hint asks for them.

#include "status/hint_actions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "toolkit/qt_text.h"

namespace quilvane {

// The object belongs to the window and the buttons to the status bar; it observes the game from
// here until its destructor, so the game must outlive it.
HintActions::HintActions(Game& game, QStatusBar* bar, QWidget* window)
    : QObject(window), game_(game), window_(window), details_(new QPushButton(QCoreApplication::translate("HintActions", "Details\u2026"), bar)),
      fillMarks_(new QPushButton(QCoreApplication::translate("HintActions", "Fill In Marks"), bar)) {
  details_->setObjectName("hintDetails");
  fillMarks_->setObjectName("hintFillMarks");
  // Hidden until a hint asks for them; permanent widgets sit at the bar's right end, with Fill In
  // Marks to the left of Details.
  for (QPushButton* button : {fillMarks_, details_}) {
    button->hide();
    bar->addPermanentWidget(button);
  }
  connect(details_, &QPushButton::clicked, this, &HintActions::ShowDetails);
  connect(fillMarks_, &QPushButton::clicked, this, [this] { game_.FillInAllMarks(); });
  game_.AddObserver(this);
}

HintActions::~HintActions() { game_.RemoveObserver(this); }

void HintActions::GameChanged(GameChanges changes) {
  if (!changes.Has(GameChange::Hint)) return;
  const std::optional<Hint>& hint = game_.shownHint();
  details_->setVisible(hint && !hint->details.empty());
  fillMarks_->setVisible(hint && hint->offersMarks);
  // With no details the old text is kept, but the hidden button cannot show it. For example, text
  // T with details a and b gives "T.", "a" and "b" on three lines.
  if (!hint || hint->details.empty()) return;
  QStringList lines{ToQString(hint->text) + "."};
  for (const std::string& line : hint->details) lines << ToQString(line);
  detailText_ = lines.join('\n');
}

// Tells whether an object is one of these two buttons.
bool HintActions::Owns(const QObject* object) const { return object == details_ || object == fillMarks_; }

void HintActions::ShowDetails() {
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("HintActions", "Hint in Full"), detailText_, QMessageBox::Ok, window_);
  box.setObjectName("hintDetailsBox");
  box.exec();
  // Gives the window its activation back once the box closes.
  window_->activateWindow();
}

}  // namespace quilvane
