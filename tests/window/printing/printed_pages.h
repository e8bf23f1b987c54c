// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Printed pages read back as a person's scanner would: a PDF rendered to
// pictures by poppler's pdftoppm, each grid cut out where the booklet put
// it, and read by the program's own picture reader.

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>

#include "cells/digit_grid.h"

namespace quilvane::testing {

inline constexpr int kRenderDpi = 150;

// The PDF's pages as grey pictures; empty when pdftoppm failed.
QList<QImage> RenderPdfPages(const QString& pdf, int dpi = kRenderDpi);
// The PDF's text as pdftotext reads it, pages apart by form feeds.
QString PdfText(const QString& pdf);

// The grid in slot `slot` of a page of perPage on paper of that size,
// rendered at dpi, cut out with a little white round it.
QImage GridOnPage(const QImage& page, const QPageSize& paper, int perPage, int slot, int dpi = kRenderDpi);

// The 81 cells the picture reader reads, '.' for an empty one, or "refused: "
// and its reason.
QString ReadGridPicture(const QImage& picture);
QString GridText(const DigitGrid& digits);

}  // namespace quilvane::testing
