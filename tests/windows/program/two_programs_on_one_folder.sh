#!/usr/bin/env bash
# Two Windows programs on one data folder under Wine: while the first plays, the second says that
# the game is already running from the folder and ends; the first plays on and saves, and once it
# has ended the folder is free again. Every step waits for the program's own lines, not the clock.
# Usage: two_programs_on_one_folder.sh PROGRAM.exe
set -euo pipefail
runner=$(cd "$(dirname "$0")/../../../tools" && pwd)/wine-run
work=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; rm -rf "$work"' EXIT
dir="$work/dir"
mkdir -p "$dir"
mkfifo "$work/keys" "$work/lines"
welcome="say: Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu."
failed=0

"$runner" "$1" --script - --seed 7 --dir "$dir" <"$work/keys" >"$work/lines" 2>/dev/null &
first=$!
exec 3>"$work/keys" 4<"$work/lines"
read -r line <&4
if [ "$line" != "$welcome" ]; then echo "the first program began with: $line"; failed=1; fi

second=$(printf 'Down\nEnter\n' | "$runner" "$1" --script - --seed 7 --dir "$dir" 2>/dev/null && echo "status 0" ||
  echo "status $?")
expected=$'say: Vantrel is already running from this folder.\nexit\nstatus 1'
if [ "$second" != "$expected" ]; then echo "the second program printed:"; echo "$second"; failed=1; fi

# The first still plays: it recruits a vigilante, which saves, and ends with its input.
printf 'Down\nEnter\nDown\nEnter\nEscape\nEnter\n' >&3
exec 3>&-
rest=$(cat <&4)
exec 4<&-
wait "$first" || { echo "the first program ended with status $?"; failed=1; }
first=
if ! grep -qxF "say: PersonMan recruited.  Back at the hideout." <<<"$rest"; then
  echo "the first program did not play on:"; echo "$rest" | head -20; failed=1
fi
if ! grep -qaF "PersonMan" "$dir/game.sav" 2>/dev/null; then echo "no save of the first program"; failed=1; fi

third=$(printf '' | "$runner" "$1" --script - --seed 7 --dir "$dir" 2>/dev/null)
if [ "$third" != "$welcome" ]; then echo "after the first ended, a program began with: $third"; failed=1; fi
exit $failed
