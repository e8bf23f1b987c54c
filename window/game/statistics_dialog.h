// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The Statistics dialog: played, solved, best and average time per level.

#include "game/game.h"  // the game keeps the statistics

class QWidget;

namespace quilvane {

// Modal; returns once the player closes it. Its table is "statisticsTable",
// one row per level.
void ShowStatistics(const Statistics& statistics, QWidget* parent);

}  // namespace quilvane
