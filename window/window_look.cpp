// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The classic board's colours, fonts and cell looks.

#include "window_look.h"

#include <QPushButton>

#include "grid/grid_model.h"

namespace quilvane::look {
namespace {

QFont FontOf(const QStringList& families, qreal points, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

const QStringList kSansSerif{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans",
                             "Sans Serif"};
const QStringList kArial{"Arial", "Liberation Sans", "DejaVu Sans", "Sans Serif"};

}  // namespace

QFont CellFont() { return FontOf(kSansSerif, kFullSizePoints, true); }
QFont ButtonFont() { return FontOf(kSansSerif, 12, true); }
QFont InfoFont() { return FontOf(kArial, 9.75, false); }

QPalette ClassicPalette() {
  // Windows' system colours: black on white cells and on the window colour.
  QPalette palette(Qt::black, kButtonColour, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0xa0, 0xa0, 0xa0), Qt::black,
                   Qt::white, Qt::white, kWindowColour);
  palette.setColor(QPalette::AlternateBase, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0, 0, 0x80));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, QColor(0x6d, 0x6d, 0x6d));
  palette.setColor(QPalette::Link, QColor(0, 0, 0xff));
  palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  palette.setColor(QPalette::Disabled, QPalette::Text, kGivenTextColour);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6d, 0x6d, 0x6d));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7a, 0x9a, 0x9a));
  return palette;
}

void UseClassicLook(QPushButton* button) {
  button->setFont(ButtonFont());
  // A style sheet is the one way the colour shows under every Qt style.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { color: #000000; background-color: %1; border: 1px solid #3a8080; border-radius: 2px; }"
      "QPushButton:pressed { background-color: #60d0d0; }"
      "QPushButton:focus { border: 2px solid #000000; }"
      "QPushButton:disabled { color: #7a9a9a; }")
                            .arg(kButtonColour.name()));
}

void UseDesktopLook(QPushButton* button) {
  button->setStyleSheet(QString());
  // Nothing set: the desktop's font and colours (the style sheet leaves the
  // colours it was drawn with behind as the button's own).
  button->setFont(QFont());
  button->setPalette(QPalette());
}

}  // namespace quilvane::look
