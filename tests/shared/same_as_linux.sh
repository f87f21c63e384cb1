#!/usr/bin/env bash
# Another system's build of the program prints the same lines in its scripted mode and leaves the
# same progress.ini, sound.ini, game.sav and debuglog.txt as the Linux program, for every transcript
# script and for random scripts that walk every menu. The runs go side by side, a few at a time
# (VANTREL_JOBS, 4).
# Usage: same_as_linux.sh WHAT LINUX_PROGRAM SOUNDS_DIR SOURCE_DIR RANDOM_SCRIPTS COMMAND...
# WHAT names the other program in the last line ("the Windows program"); COMMAND runs it (its
# emulator and the program, e.g. tools/wine-run vantrel.exe, or node vantrel.js), and gets the
# scripted mode's options after its own words.
set -euo pipefail
what=$1 linux=$2 sounds=$3 source=$4 randoms=$5
shift 5
other=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keys='Up Down Left Right Enter Shift+Enter Escape Shift+Escape Space Shift+Space Backspace Tab
PageUp PageDown Control A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 1 2 3 4 5 6 7 8 9 0
Ctrl+A Ctrl+C Ctrl+S Ctrl+Up Ctrl+Down Alt+X KP+ KP- [ ] , . F1 F7 F8 F9 Home End type_Ada type_'
for seed in $(seq 1 "$randoms"); do
  awk -v seed="$seed" -v keys="$keys" 'BEGIN {
    srand(seed); n = split(keys, k, /[ \n]+/)
    for (i = 0; i < 300; i++) { key = k[int(rand() * n) + 1]; sub(/^type_/, "type ", key); print key }
  }' >"$work/random$seed.script"
done
files=(progress.ini sound.ini game.sav debuglog.txt)
# One script on both sides, one after the other in the same folder (the debug log names it): each
# side's output (with the exit status when it is not 0) and its files.
run() {
  local script=$1 name side file
  name=$(basename "$script" .script)
  for side in linux other; do
    local dir="$work/$name" keep="$work/$name.$side"
    rm -rf "$dir" && mkdir -p "$dir" "$keep" && cp -r "$sounds" "$dir/"
    if [ "$side" = linux ]; then
      "$linux" --script "$script" --seed 7 --dir "$dir" >"$keep/out" 2>&1 || echo "exit $?" >>"$keep/out"
    else
      "${other[@]}" --script "$script" --seed 7 --dir "$dir" >"$keep/out" 2>&1 || echo "exit $?" >>"$keep/out"
    fi
    for file in "${files[@]}"; do
      if [ -f "$dir/$file" ]; then cp "$dir/$file" "$keep/$file"; else echo missing >"$keep/$file"; fi
    done
  done
}
scripts=("$source"/tests/transcripts/*.script "$work"/random*.script)
for script in "${scripts[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${VANTREL_JOBS:-4}" ]; do wait -n || true; done
  run "$script" &
done
wait
failed=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  for file in out "${files[@]}"; do
    if ! cmp -s "$work/$name.linux/$file" "$work/$name.other/$file"; then
      echo "$name: $file differs"
      diff "$work/$name.linux/$file" "$work/$name.other/$file" | head -10
      failed=1
    fi
  done
done
[ $failed = 0 ] && echo "$what printed and wrote the same as the Linux program over ${#scripts[@]} scripts"
exit $failed
