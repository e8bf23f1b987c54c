#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Builds the Debian package, unpacks it into a scratch root, checks the
# desktop files it installs, and starts the installed program until its
# window shows.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null)
package=$(ls "$scratch"/out/quilvane_*.deb)
echo "package: $(basename "$package")"
depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqqwing2v5; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library" >&2; exit 1; }
done

root=$scratch/root
dpkg -x "$package" "$root"
for file in usr/bin/quilvane \
            usr/share/applications/org.quilvane.Quilvane.desktop \
            usr/share/icons/hicolor/scalable/apps/org.quilvane.Quilvane.svg \
            usr/share/metainfo/org.quilvane.Quilvane.metainfo.xml \
            usr/share/quilvane/digits.yml.gz \
            usr/share/doc/quilvane/LICENSE; do
  [ -e "$root/$file" ] || { echo "missing $file" >&2; exit 1; }
  echo "installed: /$file"
done
desktop-file-validate "$root/usr/share/applications/org.quilvane.Quilvane.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quilvane.Quilvane.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/org.quilvane.Quilvane.metainfo.xml" ||
  { echo "the metainfo names no licence" >&2; exit 1; }

source "$(dirname "$0")/x11_lib.sh"
start_xvfb
"$root/usr/bin/quilvane" &
pid=$!
window=$(wait_for_sudoku_window)
close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "the installed program showed its window and closed cleanly"
