// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The grid as a picture, drawn as on paper: a PNG or SVG file, or the clipboard.

#include <QImage>
#include <QString>

#include "game/game.h"

class QPainter;
class QRectF;

namespace quilvane {

// Pixels a side of a PNG picture of the grid.
inline constexpr int kPictureSide = 1200;

// The grid drawn in the square `whole`, with a white margin round it.
void PaintGridPicture(QPainter& painter, const QRectF& whole, const PuzzleCells& cells);
QImage GridImage(const PuzzleCells& cells, int side = kPictureSide);

// PNG or SVG by the name's ending (".svg", any case; PNG otherwise). The file
// is replaced whole or left as it was: an empty text on success, else why not.
QString SaveGridPicture(const QString& path, const PuzzleCells& cells);

// The image on the clipboard, with the SVG beside it (image/svg+xml).
void CopyGridPicture(const PuzzleCells& cells);

}  // namespace quilvane
