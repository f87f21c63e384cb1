#!/usr/bin/env bash
# The Windows program's scripted mode under Wine prints the same lines and leaves the same
# progress.ini, game.sav and debuglog.txt as the Linux program, for every transcript script and
# for random scripts that walk every menu.
# Usage: same_as_linux.sh LINUX_PROGRAM WINDOWS_PROGRAM SOURCE_DIR [RANDOM_SCRIPTS]
set -euo pipefail
linux=$1 windows=$2 source=$3 randoms=${4:-20}
runner=$(cd "$(dirname "$0")/../../../tools" && pwd)/wine-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys='Up Down Left Right Enter Shift+Enter Escape Shift+Escape Space Shift+Space Backspace Tab
PageUp PageDown Control A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 1 2 3 4 5 6 7 8 9 0
Ctrl+A Ctrl+C Ctrl+S Ctrl+Up Ctrl+Down Alt+X KP+ KP- [ ] , . type_Ada type_'
for seed in $(seq 1 "$randoms"); do
  awk -v seed="$seed" -v keys="$keys" 'BEGIN {
    srand(seed); n = split(keys, k, /[ \n]+/)
    for (i = 0; i < 300; i++) { key = k[int(rand() * n) + 1]; sub(/^type_/, "type ", key); print key }
  }' >"$work/random$seed.script"
done
failed=0
for script in "$source"/tests/transcripts/*.script "$work"/random*.script; do
  name=$(basename "$script" .script)
  for side in linux windows; do
    rm -rf "$work/dir" && mkdir -p "$work/dir" && cp -r "$(dirname "$linux")/sounds" "$work/dir/"
    if [ $side = linux ]; then
      "$linux" --script "$script" --seed 7 --dir "$work/dir" >"$work/out.$side" 2>&1 || echo "exit $?" >>"$work/out.$side"
    else
      "$runner" "$windows" --script "$script" --seed 7 --dir "$work/dir" >"$work/out.$side" 2>&1 || echo "exit $?" >>"$work/out.$side"
    fi
    for file in progress.ini game.sav debuglog.txt; do
      if [ -f "$work/dir/$file" ]; then cp "$work/dir/$file" "$work/$file.$side"; else echo missing >"$work/$file.$side"; fi
    done
  done
  for what in out progress.ini game.sav debuglog.txt; do
    if ! cmp -s "$work/$what.linux" "$work/$what.windows"; then
      echo "$name: $what differs"
      diff "$work/$what.linux" "$work/$what.windows" | head -10
      failed=1
    fi
  done
done
[ $failed = 0 ] && echo "the Windows program printed and wrote the same as the Linux program"
exit $failed
