// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puzzle text both ways, as the window uses it: reading any form a puzzle
// comes in, and the forms it is written in.

#include "puzzle_text/puzzle_forms.h"
#include "puzzle_text/puzzle_reading.h"
