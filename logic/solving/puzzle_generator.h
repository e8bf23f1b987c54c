// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// New puzzles moved to generating/, above the hints that rate them; this
// header stays only until the window and the statistics include that one.

#include "generating/puzzle_generator.h"
