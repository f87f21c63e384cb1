#!/usr/bin/env bash
# The Windows program unpacked into a folder with blanks and non-ASCII letters in its name and
# started from another folder, without --dir: it finds its sounds, reads the settings and save
# beside it, and writes there. The same with --dir naming such a folder.
# Usage: folders_on_windows.sh PROGRAM.exe SOUNDS_DIR
set -euo pipefail
runner=$(cd "$(dirname "$0")/../../../tools" && pwd)/wine-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program="$work/Program Ünits/Jörg Юля/Vantrel"
mkdir -p "$program" "$work/elsewhere"
cp "$1" "$program/vantrel.exe"
cp -r "$2" "$program/sounds"
printf ' 0 \r\n 5 \r\n 0 \r\n' >"$program/progress.ini"
failed=0
check() {  # what, text expected in the output, output
  if ! grep -qF -- "$2" <<<"$3"; then echo "$1: no \"$2\" in:"; echo "$3" | head -20; failed=1; fi
}
# A save of mission 2 with the hero Kara, made by the program itself.
out=$(cd "$work/elsewhere" && printf 'Down\nEnter\nEnter\ntype Kara\n' |
  "$runner" "$program/vantrel.exe" --script - --seed 7 2>&1)
out=$(cd "$work/elsewhere" && printf 'PageUp\nDown\nDown\nDown\nDown\nEnter\n' |
  "$runner" "$program/vantrel.exe" --script - --seed 7 2>&1)
check "settings beside the program" "say: Sapi rate changed to 6." "$out"
[ "$(cat "$program/progress.ini")" = "$(printf ' 0 \r\n 6 \r\n 0 \r\n')" ] || { echo "progress.ini not rewritten beside the program"; failed=1; }
if grep -q "File is missing" "$program/debuglog.txt" 2>/dev/null; then
  echo "sounds not found beside the program:"; head -3 "$program/debuglog.txt"; failed=1
fi
# --dir with non-ASCII letters: the save written there is loaded again.
dir="$work/Jörg's files Юля"
mkdir -p "$dir"
cp -r "$2" "$dir/sounds"
printf ' 0 \r\n 5 \r\n 0 \r\n' >"$dir/progress.ini"
out=$(printf 'PageDown\n' | "$runner" "$program/vantrel.exe" --script - --seed 7 --dir "$dir" 2>&1)
check "--dir with non-ASCII letters" "say: Sapi rate changed to 4." "$out"
[ ! -f "$dir/progress.ini.new" ] || { echo "progress.ini.new left behind in $dir"; failed=1; }
[ "$(cat "$dir/progress.ini")" = "$(printf ' 0 \r\n 4 \r\n 0 \r\n')" ] || { echo "progress.ini not rewritten in $dir"; failed=1; }
[ $failed = 0 ] && echo "the program's folder and --dir work with any letters"
exit $failed
