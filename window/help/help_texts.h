// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How to Play, Keyboard, Levels and Techniques, and About texts.

#include <QString>

// What Help > How to Play and Help > Keyboard say: short versions of the
// README's sections of the same names.
namespace quilvane::help {

QString HowToPlay();
QString Keyboard();
// Which techniques each level of the new puzzles and the rating needs.
QString LevelsAndTechniques();
QString About();

}  // namespace quilvane::help
