// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Converts the logic's UTF-8 texts to Qt's strings, in the user's language where the logic only names them.

#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "hints/technique.h"

namespace quilvane {

// The logic's texts are UTF-8.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A level's name as the user reads it; LevelName stays English, for the
// settings, file names and the command line.
inline QString LevelCaption(Level level) {
  return QCoreApplication::translate("Levels", std::string(LevelName(level)).c_str());
}

}  // namespace quilvane
