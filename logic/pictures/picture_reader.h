// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The picture reader as the window sees it: how a picture file is known and
// sized up, the module that reads it, and the reading it gives back.

#include "pictures/image_header.h"
#include "pictures/picture_module.h"
#include "pictures/picture_reading.h"
