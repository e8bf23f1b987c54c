// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Booklets written as PDF files, with no printer and no display needed.

#include <QPageSize>
#include <QString>

#include "printing/booklet.h"

namespace quilvane {

// Letter where the system's measurements are American, A4 elsewhere.
QPageSize DefaultPaperSize();

// Writes the booklet's pages to path, replacing the file whole or leaving
// it as it was: an empty text on success, else why it failed.
QString WriteBookletPdf(const QString& path, const Booklet& booklet, const QPageSize& paper = DefaultPaperSize());

}  // namespace quilvane
