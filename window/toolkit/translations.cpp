// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Loads the program's catalogue and Qt's own, and lends the translator to the logic.

#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "text/translation.h"

namespace quilvane {
namespace {

// The program's catalogues are built into it; Qt's are Debian's.
constexpr char kCatalogueFolder[] = ":/i18n";

struct Installed {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::string TranslateForLogic(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

// "de", "fr", "pt_BR": the names the catalogues carry.
QString ShippedMatch(const QString& uiLanguage) {
  const QLocale locale(uiLanguage);
  const QString full = locale.name();
  for (const QString& shipped : ShippedLanguages()) {
    if (shipped == full) return shipped;
  }
  // A language we ship in one country only is taken for all of it.
  const QString language = full.section('_', 0, 0);
  for (const QString& shipped : ShippedLanguages()) {
    if (shipped.section('_', 0, 0) == language) return shipped;
  }
  return {};
}

// The first language of the list that is English or shipped decides.
QString ChosenLanguage(const QLocale& locale) {
  for (const QString& uiLanguage : locale.uiLanguages()) {
    if (uiLanguage == "C" || uiLanguage.startsWith("en")) return {};
    const QString shipped = ShippedMatch(uiLanguage);
    if (!shipped.isEmpty()) return shipped;
  }
  return {};
}

}  // namespace

QStringList ShippedLanguages() { return {"de", "es", "fr", "it", "nl", "pt_BR"}; }

QString InstallTranslations(const QLocale& locale) {
  RemoveTranslations();
  const QString language = ChosenLanguage(locale);
  if (language.isEmpty()) return {};
  auto program = std::make_unique<QTranslator>();
  if (!program->load("quilvane_" + language, kCatalogueFolder)) return {};
  auto qt = std::make_unique<QTranslator>();
  // Without Debian's Qt translations Qt's buttons stay in English, the rest is translated.
  if (qt->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    Current().qt = std::move(qt);
  }
  QCoreApplication::installTranslator(program.get());
  Current().program = std::move(program);
  SetTranslator(&TranslateForLogic);
  return language;
}

void RemoveTranslations() {
  SetTranslator(nullptr);
  Installed& installed = Current();
  if (installed.program) QCoreApplication::removeTranslator(installed.program.get());
  if (installed.qt) QCoreApplication::removeTranslator(installed.qt.get());
  installed = {};
}

}  // namespace quilvane
