// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Booklet pages: the grids' places, the margins, and the painting of titles, grids and page numbers.

#include "printing/booklet_pages.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "board/board_painter.h"

namespace quilvane {
namespace {

// Lays out booklet pages and paints them. PaintBooklet gets the pages from PagesOf, and
// PaintBookletPage asks PlacesOnPage where each grid goes. PlacesOnPage splits the area above the
// footer into equal slots by the page's arrangement, and PlaceInSlot fits a square and a title
// band in each slot. Titles, grids (through PaintPaperGrid) and the page number are then drawn.
// Every size is a fraction of the area passed in, so the same code fits any paper.
struct Arrangement {
  int columns;
  int rows;
};

Arrangement ArrangementOf(int perPage) {
  switch (perPage) {
    case 2: return {1, 2};
    case 4: return {2, 2};
    case 6: return {2, 3};
    // Any other count, 1 included, gets one slot filling the body.
    default: return {1, 1};
  }
}

// The grid takes most of its share of the page, under a title band that
// grows with it but never past a comfortable heading.
GridPlace PlaceInSlot(const QRectF& slot, qreal pageHeight) {
  // The square takes 92% of the slot's width unless the height limits it; dividing by 1.14 leaves
  // room for the band and a gap. A 1000 by 600 slot gives min(920, 526.3), a side of about 526.
  const qreal side = std::min(slot.width() * 0.92, slot.height() / 1.14);
  // The band is 7% of the side but never more than 3% of the page height, so a lone large grid
  // does not get an oversized title.
  const qreal band = std::min(side * 0.07, pageHeight * 0.03);
  // Square and band are centred together vertically; the square alone is centred horizontally.
  const qreal top = slot.top() + (slot.height() - side - band) / 2;
  const qreal left = slot.left() + (slot.width() - side) / 2;
  // The title rectangle takes 90% of the band's height, which leaves a small gap above the square.
  return {QRectF(left, top, side, band * 0.9), QRectF(left, top + band, side, side)};
}

void PaintTitle(QPainter& painter, const QRectF& band, const QString& title) {
  QFont font = PaperTypeface();
  // The font size follows the band's height, with a floor of one pixel so even a tiny band gets a
  // valid size.
  font.setPixelSize(std::max(1, qRound(band.height() * 0.72)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom, title);
}

void PaintPageNumber(QPainter& painter, const QRectF& footer, int number, int count) {
  QFont font = PaperTypeface();
  font.setPixelSize(std::max(1, qRound(footer.height() * 0.45)));
  painter.setFont(font);
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom, QCoreApplication::translate("Printing", "Page %1 of %2").arg(number).arg(count));
}

}  // namespace

QRectF FooterOf(const QRectF& area) {
  // The footer is 3% of the area's height at its bottom. PlacesOnPage removes the same strip from
  // the body, so grids never reach the page number.
  const qreal height = area.height() * 0.03;
  return QRectF(area.left(), area.bottom() - height, area.width(), height);
}

std::vector<GridPlace> PlacesOnPage(const QRectF& area, int perPage) {
  const Arrangement arrangement = ArrangementOf(perPage);
  const QRectF body(area.topLeft(), QSizeF(area.width(), area.height() - FooterOf(area).height()));
  const qreal width = body.width() / arrangement.columns, height = body.height() / arrangement.rows;
  std::vector<GridPlace> places;
  for (int row = 0; row < arrangement.rows; ++row) {
    for (int column = 0; column < arrangement.columns; ++column) {
      const QRectF slot(body.left() + column * width, body.top() + row * height, width, height);
      places.push_back(PlaceInSlot(slot, area.height()));
    }
  }
  return places;
}

QPageLayout WithPrintMargins(QPageLayout layout) {
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  layout.setMargins(QMarginsF(std::max(kPrintMarginMm, least.left()), std::max(kPrintMarginMm, least.top()),
                              std::max(kPrintMarginMm, least.right()), std::max(kPrintMarginMm, least.bottom())));
  return layout;
}

void PaintBookletPage(QPainter& painter, const QRectF& area, const BookletPage& page, int number, int count) {
  const std::vector<GridPlace> places = PlacesOnPage(area, page.perPage);
  // Stops at whichever runs out first, grids or places, so only as many grids are drawn as the
  // arrangement has slots.
  for (std::size_t index = 0; index < page.grids.size() && index < places.size(); ++index) {
    PaintTitle(painter, places[index].title, page.grids[index].title);
    PaintPaperGrid(painter, places[index].square, page.grids[index].cells);
  }
  PaintPageNumber(painter, FooterOf(area), number, count);
}

bool PaintBooklet(QPagedPaintDevice& device, const Booklet& booklet) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The device's width and height are those of its painting area, which the margins of the page
  // layout have already reduced.
  const QRectF area(0, 0, device.width(), device.height());
  const std::vector<BookletPage> pages = PagesOf(booklet);
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // A new page starts before every page except the first; if one cannot be started, painting
    // stops and false is returned.
    if (index > 0 && !device.newPage()) return false;
    PaintBookletPage(painter, area, pages[index], static_cast<int>(index) + 1, static_cast<int>(pages.size()));
  }
  // The result of end() is returned, so a failure to finish the output is reported as well.
  return painter.end();
}

}  // namespace quilvane
