// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// What the status line says, and for how long.

#include "status/status_line.h"

#include <QLabel>
#include <QStatusBar>

namespace quilvane {
namespace {

// Long enough to read a long hint while a search goes on.
constexpr qint64 kHeldMs = 6000;
constexpr int kLines = 3;

}  // namespace

// Three lines, always: a hint can be long, and neither the window nor the
// client area may change size with what the status line says. Whatever
// still does not fit is whole in the tooltip.
StatusLine::StatusLine(QStatusBar* bar, QObject* parent) : QObject(parent), label_(new QLabel(bar)) {
  label_->setObjectName("statusText");
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  label_->setFixedHeight(kLines * label_->fontMetrics().lineSpacing() + 2);
  bar->addWidget(label_, 1);
  bar->setSizeGripEnabled(false);
}

void StatusLine::Say(const QString& text, Kind kind) {
  if (kind == Kind::Progress && kind_ == Kind::Held && heldSince_.elapsed() < kHeldMs) return;
  kind_ = kind;
  if (kind == Kind::Held) heldSince_.start();
  label_->setText(text);
  label_->setToolTip(text);
}

void StatusLine::Clear() { Say(QString()); }

void StatusLine::GridChanged() {
  if (kind_ == Kind::AboutGrid || kind_ == Kind::Held) Clear();
}

void StatusLine::PuzzleChanged() {
  if (kind_ == Kind::AboutPuzzle) return Clear();
  GridChanged();
}

QString StatusLine::text() const { return label_->text(); }

QStatusBar* StatusLine::bar() const { return static_cast<QStatusBar*>(label_->parentWidget()); }

}  // namespace quilvane
