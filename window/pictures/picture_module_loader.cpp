// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Loading the picture reader's module once, on first use, and calling it.

#include "pictures/picture_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "pictures/picture_reader.h"
#include "pictures/picture_refusals.h"
#include "text/translation.h"

namespace quilvane::pictures {
namespace {

struct LoadedModule {
  ReadPictureFunction* read = nullptr;
  std::string error;  // why it could not be loaded
};

// The module at one place, checked to be of this build; a null read on failure.
// It stays loaded for the program's life (QLibrary's end does not unload it):
// the digit network, once loaded, lives in it.
LoadedModule LoadFrom(const QString& path) {
  QLibrary library(path);
  auto* version = reinterpret_cast<PictureModuleVersionFunction*>(library.resolve(kPictureModuleVersionSymbol));
  auto* read = reinterpret_cast<ReadPictureFunction*>(library.resolve(kReadPictureSymbol));
  if (!version || !read) return {nullptr, library.errorString().toStdString()};
  if (version() != kPictureModuleVersion) {
    library.unload();
    return {nullptr, QCoreApplication::translate("Pictures", "%1 belongs to another build of Quilvane").arg(path).toStdString()};
  }
  return {read, {}};
}

LoadedModule Load() {
  const QStringList places = PictureModulePlaces();
  for (const QString& place : places)
    if (QFileInfo(place).isFile()) return LoadFrom(place);
  return {nullptr, QCoreApplication::translate("Pictures", "it is in none of %1").arg(places.join(", ")).toStdString()};
}

// The module's refusal in the user's language: matched against the English
// it is written in, its %1 (a path, OpenCV's words) kept as it came.
std::string InUserLanguage(const std::string& refusal) {
  for (const char* english : kModuleRefusals) {
    const std::string_view written(english);
    const std::size_t marker = written.find("%1");
    if (marker == std::string_view::npos) {
      if (refusal == written) return Tr("Pictures", english);
      continue;
    }
    const std::string_view before = written.substr(0, marker);
    const std::string_view after = written.substr(marker + 2);
    if (refusal.size() >= before.size() + after.size() && refusal.starts_with(before) && refusal.ends_with(after)) {
      const std::string detail = refusal.substr(before.size(), refusal.size() - before.size() - after.size());
      return Fill(Tr("Pictures", english), {detail});
    }
  }
  return refusal;
}

}  // namespace

QStringList PictureModulePlaces() {
  const QString file = QStringLiteral(QUILVANE_PICTURE_MODULE_FILE);
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  QStringList places;
  if (!program.isEmpty())
    places << QDir::cleanPath(QFileInfo(program).path() + "/../" + QUILVANE_PICTURE_MODULE_DIR + "/" + file);
  places << QStringLiteral(QUILVANE_PICTURE_MODULE_BUILT) << QStringLiteral(QUILVANE_PICTURE_MODULE_INSTALLED);
  return places;
}

PictureReading ReadWithPictureModule(const GreyImage& image) {
  static const LoadedModule module = Load();  // once, whichever thread comes first
  PictureReading reading;
  if (!module.read) {
    reading.error = QCoreApplication::translate("Pictures", "The picture reader could not be loaded: %1.").arg(QString::fromStdString(module.error)).toStdString();
    return reading;
  }
  module.read(image, reading);
  if (!reading.error.empty()) reading.error = InUserLanguage(reading.error);
  return reading;
}

}  // namespace quilvane::pictures
