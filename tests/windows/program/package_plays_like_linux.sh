#!/usr/bin/env bash
# The player's package: tools/package packs the Windows build into a zip of Vantrel/ alone (the
# stripped program, which needs only system DLLs, its sounds and the help file with CR LF endings).
# Unpacked into a fresh folder with non-ASCII letters in its name and started from another folder
# in a fresh Wine prefix, without --dir, the program finds its sounds beside itself, writes its
# files there (or in its data folder) and prints and writes what the Linux program does for a
# transcript script that ends by changing the speaking rate.
# Usage: package_plays_like_linux.sh LINUX_PROGRAM WINDOWS_BUILD_DIR SOURCE_DIR
set -euo pipefail
linux=$1 build=$2 source=$3
# Wine's server, started here for the fresh prefix, would hold the test runner's descriptors open.
for fd in $(ls /proc/$$/fd); do
  if [ "$fd" -gt 2 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
done
work=$(mktemp -d)
prefix="$work/prefix"
finish() {
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
failed=0
fail() { echo "$@"; failed=1; }

zip=$("$source/tools/package" --from "$build" --out "$work/vantrel-windows.zip")
[ "$zip" = "$work/vantrel-windows.zip" ] || fail "tools/package printed \"$zip\", not the zip"
# Exactly the program, the help file and the build's sounds, all inside Vantrel/.
expected=$( { echo Vantrel/vantrel.exe; echo Vantrel/readme.txt
  (cd "$build" && find sounds -name '*.wav' | sed 's|^|Vantrel/|'); } | sort)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
if [ "$listed" != "$expected" ]; then
  fail "the zip holds other files:"; diff <(echo "$expected") <(echo "$listed") || true
fi
grep -q 'sounds/menu/' <<<"$listed" && grep -q 'sounds/game/' <<<"$listed" ||
  fail "the zip lacks sounds/menu or sounds/game"

home="$work/Spiele für Jörg – Юля"
unzip -q "$zip" -d "$home"
program="$home/Vantrel"
readme="$program/readme.txt"
grep -qv $'\r$' "$readme" && fail "readme.txt has lines without CR LF"
cmp -s <(tr -d '\r' <"$readme") "$source/readme.txt" || fail "readme.txt differs from the source's"
symbols=$(x86_64-w64-mingw32-objdump -t "$program/vantrel.exe" | grep -c '^\[' || true)
[ "$symbols" = 0 ] || fail "vantrel.exe is not stripped: $symbols symbols"
"$source/tests/windows/program/system_dlls_only.sh" "$program/vantrel.exe" || failed=1

# A copy of the prefix the build prepared (0.5 s, where a new one takes 8), without the game's
# data folder; when there is none, or a file vanished while it was copied, the runner makes one.
prepared=${WINEPREFIX:-${TMPDIR:-/tmp}/vantrel-wine-$(id -u)}
if [ -f "$prepared/.vantrel-ready" ]; then
  cp -a --reflink=auto "$prepared" "$prefix" 2>/dev/null || rm -rf "$prefix"
  rm -rf "$prefix"/drive_c/users/*/AppData/Roaming/Vantrel
fi

script="$work/play.script"
{ cat "$source/tests/transcripts/mission1_victory.script"; echo PageUp; } >"$script"
mkdir -p "$work/linux" "$work/elsewhere"
cp -r "$(dirname "$linux")/sounds" "$work/linux/"
"$linux" --script "$script" --seed 7 --dir "$work/linux" >"$work/out.linux" 2>&1 ||
  echo "exit $?" >>"$work/out.linux"
(cd "$work/elsewhere" && WINEPREFIX="$prefix" "$source/tools/wine-run" "$program/vantrel.exe" \
  --script "$script" --seed 7 >"$work/out.windows" 2>&1) || echo "exit $?" >>"$work/out.windows"

files="$program"
[ -f "$files/progress.ini" ] || files=$(echo "$prefix"/drive_c/users/*/AppData/Roaming/Vantrel)
[ -f "$files/progress.ini" ] || fail "no progress.ini beside the program or in its data folder"
if grep -q "File is missing" "$files/debuglog.txt" 2>/dev/null; then
  fail "sounds not found beside the program"
fi
if ! cmp -s "$work/out.linux" "$work/out.windows"; then
  fail "the output differs from the Linux program's:"
  diff "$work/out.linux" "$work/out.windows" | head -10
fi
for file in progress.ini game.sav debuglog.txt; do
  [ -f "$work/linux/$file" ] || [ -f "$files/$file" ] || continue
  cmp -s "$work/linux/$file" "$files/$file" || fail "$file differs from the Linux program's"
done
[ $failed = 0 ] && echo "the unpacked package played as the Linux program does, from $program"
exit $failed
