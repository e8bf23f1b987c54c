// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finding and loading the print module on first use.

#include <QString>

#include "printing/print_module.h"

namespace quilvane {

// The print module, loaded the first time it is asked for and kept: from
// the folder QUILVANE_PRINT_MODULE_DIR names when set (the build tree's
// tests), otherwise from where it is installed beside the program. Nothing,
// with the reason in *problem, when it cannot be loaded.
const PrintModule* LoadPrintModule(QString* problem);

}  // namespace quilvane
