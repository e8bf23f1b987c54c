// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Booklet pages on paper: where each grid and its title go, the margins
// every page keeps, and the painting of the pages on a printer or a PDF.

#include <QPageLayout>
#include <QRectF>
#include <vector>

#include "printing/booklet.h"

class QPagedPaintDevice;
class QPainter;

namespace quilvane {

// Where one grid of a page sits: its title just above its square.
struct GridPlace {
  QRectF title;
  QRectF square;
};

// The places of a page's grids within its printable area, row by row: one
// alone, two one above the other, four two by two, six two by three.
std::vector<GridPlace> PlacesOnPage(const QRectF& area, int perPage);
// The strip along the bottom of the area that holds the page number.
QRectF FooterOf(const QRectF& area);

// Half an inch all round, or the printer's own least margin where that is more.
inline constexpr qreal kPrintMarginMm = 12.7;
QPageLayout WithPrintMargins(QPageLayout layout);

void PaintBookletPage(QPainter& painter, const QRectF& area, const BookletPage& page, int number, int count);
// Every page of the booklet, each within the device's printable area as
// its page layout sets it. False when the device could not be painted on.
bool PaintBooklet(QPagedPaintDevice& device, const Booklet& booklet);

}  // namespace quilvane
