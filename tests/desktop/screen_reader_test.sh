#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Reads the real program as a screen reader does: on a private X server and a
# private session bus, on which the accessibility bus and its registry start
# when first asked for, and end with it.
set -euo pipefail
program=$1
source "$(dirname "$0")/x11_lib.sh"
start_xvfb
# Debian's own Python holds the AT-SPI bindings.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$program"
