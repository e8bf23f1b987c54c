// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// quilvane --print-pdf: a booklet written from the terminal, with no window.

#include "printing/print_request.h"

namespace quilvane {

// Makes the new puzzles or reads those of the request's source, and writes
// the booklet. Problems go to standard error, a line of what was written to
// standard output; returns the exit status. Needs a QGuiApplication (any
// platform, offscreen included) for the fonts.
int RunPrintRequest(const PrintRequest& request);

}  // namespace quilvane
