#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Runs a command on a private X server that ends with it:
#   tests/desktop/with_xvfb.sh build/bench/visual_bench --runs 3
set -euo pipefail
source "$(dirname "$0")/x11_lib.sh"
start_xvfb
"$@"
