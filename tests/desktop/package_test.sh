#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Builds the Debian package, unpacks it into a scratch root, checks the
# desktop files it installs, and starts the installed program until its
# window shows; the installed program prints a PDF with no display, and its
# print preview comes from the print module installed beside it.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null)
package=$(ls "$scratch"/out/quilvane_*.deb)
echo "package: $(basename "$package")"
depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqqwing2v5 libqt6printsupport6; do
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

module=$(find "$root/usr/lib" -name libquilvane_print.so)
[ -n "$module" ] || { echo "missing the print module" >&2; exit 1; }
echo "installed: ${module#"$root"}"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quilvane" --print-pdf "$scratch/booklet.pdf" \
  --count 2 --level easy >/dev/null
pdfinfo "$scratch/booklet.pdf" | grep -q '^Pages: *1$' || { echo "the installed program printed no booklet" >&2; exit 1; }
echo "the installed program wrote a booklet without a display"

source "$(dirname "$0")/x11_lib.sh"
start_xvfb
"$root/usr/bin/quilvane" &
pid=$!
window=$(wait_for_sudoku_window)
# Ctrl+P, then Print... in the dialog: the preview.
xdotool windowfocus --sync "$window" key ctrl+p
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Print Puzzle$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool key Return
for _ in $(seq 100); do
  preview=$(xdotool search --onlyvisible --name '^Print Preview: ' 2>/dev/null | head -n 1 || true)
  [ -n "$preview" ] && break
  sleep 0.1
done
[ -n "$preview" ] || { echo "no print preview showed" >&2; exit 1; }
grep -q "$module" "/proc/$pid/maps" || { echo "the preview did not come from the installed module" >&2; exit 1; }
echo "the installed program showed its print preview from ${module#"$root"}"
xdotool windowfocus --sync "$preview" key Escape
sleep 0.3
close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "the installed program showed its window and closed cleanly"
