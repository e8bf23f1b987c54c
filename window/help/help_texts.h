// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How to Play, Keyboard and About texts.

#include <QString>

// What Help > How to Play and Help > Keyboard say: short versions of the
// README's sections of the same names.
namespace quilvane::help {

QString HowToPlay();
QString Keyboard();
QString About();

}  // namespace quilvane::help
