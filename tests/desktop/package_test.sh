#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers
# Builds the Debian package, unpacks it into a scratch root, checks the
# desktop files it installs and that it depends on no image library of its
# own, starts the installed program until its window shows (with nothing of
# the picture reader, nor any image plugin, loaded), has it read a picture
# with the picture reader it installs, print a PDF with no display, and show
# its print preview from the print module installed beside it.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >/dev/null)
package=$(ls "$scratch"/out/quilvane_*.deb)
echo "package: $(basename "$package")"
depends=$(dpkg-deb -f "$package" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqqwing2v5 libqt6printsupport6 libopencv-core qt6-image-formats-plugins; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library" >&2; exit 1; }
done
# Pictures are decoded by Qt: OpenCV's codecs, and the image libraries they
# bring, have no place here.
for library in libopencv-imgcodecs libopencv-dnn libopencv-videoio libgdal libgdcm libpoppler libopenexr \
               libopenjp2 libheif libtiff libwebp libpng libjpeg; do
  ! grep -q "$library" <<<"$depends" || { echo "Depends names $library" >&2; exit 1; }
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
reader=$(find "$root/usr/lib" -path '*/quilvane/quilvane_picture_reader.so')
[ -n "$reader" ] || { echo "missing the picture reader's module under /usr/lib" >&2; exit 1; }
echo "installed: ${reader#"$root"}"
! ldd "$root/usr/bin/quilvane" | grep -q opencv || { echo "the program itself links OpenCV" >&2; exit 1; }
desktop-file-validate "$root/usr/share/applications/org.quilvane.Quilvane.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quilvane.Quilvane.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/org.quilvane.Quilvane.metainfo.xml" ||
  { echo "the metainfo names no licence" >&2; exit 1; }

printer=$(find "$root/usr/lib" -name libquilvane_print.so)
[ -n "$printer" ] || { echo "missing the print module" >&2; exit 1; }
echo "installed: ${printer#"$root"}"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quilvane" --print-pdf "$scratch/booklet.pdf" \
  --count 2 --level easy >/dev/null
pdfinfo "$scratch/booklet.pdf" | grep -q '^Pages: *1$' || { echo "the installed program printed no booklet" >&2; exit 1; }
echo "the installed program wrote a booklet without a display"

source "$(dirname "$0")/x11_lib.sh"
start_xvfb
"$root/usr/bin/quilvane" &
pid=$!
window=$(wait_for_sudoku_window)
! grep -E 'opencv|quilvane_picture_reader|imageformats/' "/proc/$pid/maps" >/dev/null ||
  { echo "the picture reader or an image plugin is loaded before any picture is read" >&2; exit 1; }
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
grep -q "$printer" "/proc/$pid/maps" || { echo "the preview did not come from the installed module" >&2; exit 1; }
echo "the installed program showed its print preview from ${printer#"$root"}"
xdotool windowfocus --sync "$preview" key Escape
sleep 0.3
close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "the installed program showed its window, with neither the picture reader nor an image plugin at start, and closed cleanly"

# A picture on the command line: the check dialog shows what the installed
# reader and digit network read.
picture=$scratch/grid.png
draw_grid_picture "$picture" "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
"$root/usr/bin/quilvane" "$picture" &
pid=$!
window=$(wait_for_sudoku_window)
dialog=$(wait_for_window 'Check the Puzzle Read from the Picture')
grep -q "$reader" "/proc/$pid/maps" || { echo "the picture reader was not loaded from $reader" >&2; exit 1; }
close_window "$dialog"
close_window "$window"
expect_exit_within "$pid" 2
wait "$pid"
echo "the installed program read a picture with ${reader#"$root"}"
