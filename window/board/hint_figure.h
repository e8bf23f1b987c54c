// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What a board draws of a hint, and the one drawing of it both boards use.

#include <QColor>
#include <QRectF>
#include <functional>
#include <vector>

#include "hints/hint_types.h"

class QPainter;

namespace quilvane {

// The hint as a board shows it: rings round the pattern (and the cell the
// hint fills), rings of another colour round the cells that lose a
// candidate, a chain's cells joined and numbered in the order it is read;
// and on the candidates, the pattern's own (colouring's two colours and a
// fish's fins told apart), the links of a chain, strong and weak, and the
// candidates that go.
struct HintFigure {
  std::vector<int> rings;
  std::vector<int> losing;
  std::vector<int> chain;  // empty unless the pattern is read in order
  std::vector<Elimination> struck;
  std::vector<MarkedCandidate> candidates;
  std::vector<ChainLink> links;
};

HintFigure FigureOf(const Hint& hint);

struct HintLook {
  QColor ring;
  QColor losing;
  qreal ringWidth = 3;
  // The candidates are drawn where a mark of their digit sits, on boards
  // that show marks in place; the classic board shows the cells alone.
  bool onCandidates = false;
  QColor colourA;  // colouring's first colour, an ALS step's set A
  QColor colourB;
  QColor fin;
};

// Draws the figure over the cells, each where cellRect says.
void PaintHintFigure(QPainter& painter, const HintFigure& figure, const std::function<QRectF(int)>& cellRect,
                     const HintLook& look);

}  // namespace quilvane
