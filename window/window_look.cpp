// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The classic board's colours, fonts and cell looks.

#include "window_look.h"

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

}  // namespace quilvane::look
