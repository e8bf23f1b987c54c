// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Search > Speed: Watch Every Try, Gradual, Full Speed.

class QMenu;
class QWidget;

namespace quilvane {

class SearchRunner;

// "Speed": Watch Every Try, Gradual or Full Speed, one at a time. The choice
// is kept across runs and applies at once, also to a search under way.
QMenu* CreateSpeedMenu(SearchRunner& search, QWidget* parent);

}  // namespace quilvane
