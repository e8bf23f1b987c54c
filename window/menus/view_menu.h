// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The View menu: which board shows, and what the player's board shows and does.

#include <functional>

#include "board/boards.h"

class QMenu;
class QWidget;

namespace quilvane {

// The boards to choose from (the choice calls `show`), marking mode,
// removing marks automatically and the live highlights, each kept in the
// settings.
QMenu* CreateViewMenu(Boards& boards, Game& game, const std::function<void(Board)>& show, QWidget* parent);

}  // namespace quilvane
