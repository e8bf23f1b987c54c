// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The program's way to the picture reader: its module, and OpenCV with it,
// loaded the first time a picture is read and kept from then on.

#include <QString>

#include "pictures/picture_reader.h"

namespace quilvane::pictures {

// Reads the grid from grey pixels with the module; a module that cannot be
// loaded gives a refusal saying so. Safe from any thread.
PictureReading ReadWithPictureModule(const GreyImage& image);

// Where the module is looked for, in order: beside the installed program
// (../lib/…/quilvane from its folder), in the build tree, and where it
// was to be installed.
QStringList PictureModulePlaces();

}  // namespace quilvane::pictures
