#!/usr/bin/env bash
# The player's zip, unpacked into a folder of its own, played in its window as the build's program
# is (tests/windows/parts/window_play.sh): the stripped program from the zip, with the zip's own sounds,
# speaks through the stand-in voice, plays its sounds, answers real keys in its native controls
# and plays the test mission. Runs inside tools/win32-xvfb --run.
# Usage: package_window_plays.sh SOURCE_DIR BUILD_DIR EMULATOR PROBE.exe STANDINS.dll
set -euo pipefail
top=$1 build=$2 runner=$3 probe=$4 standins=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/tools/package" --from "$build" --out "$work/vantrel-windows.zip" >/dev/null
unzip -q "$work/vantrel-windows.zip" -d "$work/Entpackt für Jörg"
unpacked="$work/Entpackt für Jörg/Vantrel"
[ -f "$unpacked/vantrel.exe" ] || { echo "FAILED: the zip holds no Vantrel/vantrel.exe"; exit 1; }
"$top/tests/windows/parts/window_play.sh" "$runner" "$unpacked/vantrel.exe" "$probe" "$standins" "$unpacked/sounds"
