// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puts the program in the user's language: its own texts, the logic's, and
// Qt's for its dialogs.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quilvane {

// The languages shipped besides English, as the catalogue names them.
QStringList ShippedLanguages();

// Installs the translations for the first of the locale's languages that
// Quilvane speaks; English (or the C locale) first means none, so every text
// stays as written. Returns the language installed, or an empty string.
QString InstallTranslations(const QLocale& locale);

// Takes back what InstallTranslations installed: every text as written.
void RemoveTranslations();

}  // namespace quilvane
