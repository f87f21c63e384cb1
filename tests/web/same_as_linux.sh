#!/usr/bin/env bash
# The web build's program under Node prints the same lines and leaves the same progress.ini,
# sound.ini, game.sav and debuglog.txt as the Linux program, for every transcript script and for
# random scripts that walk every menu. The runs go side by side, a few at a time.
# Usage: same_as_linux.sh LINUX_PROGRAM WEB_PROGRAM(.js) SOUNDS_DIR SOURCE_DIR [RANDOM_SCRIPTS]
set -euo pipefail
linux=$1 web=$2 sounds=$3 source=$4 randoms=${5:-20}
node=$(command -v node)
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
# One script on both sides, one after the other in the same folder (the debug log names it): each
# side's output (with the exit status when it is not 0) and its files.
run() {
  local script=$1 name side file
  name=$(basename "$script" .script)
  for side in linux web; do
    local dir="$work/$name" keep="$work/$name.$side"
    rm -rf "$dir" && mkdir -p "$dir" "$keep" && cp -r "$sounds" "$dir/"
    if [ "$side" = linux ]; then
      "$linux" --script "$script" --seed 7 --dir "$dir" >"$keep/out" 2>&1 || echo "exit $?" >>"$keep/out"
    else
      "$node" "$web" --script "$script" --seed 7 --dir "$dir" >"$keep/out" 2>&1 || echo "exit $?" >>"$keep/out"
    fi
    for file in progress.ini sound.ini game.sav debuglog.txt; do
      if [ -f "$dir/$file" ]; then cp "$dir/$file" "$keep/$file"; else echo missing >"$keep/$file"; fi
    done
  done
}
export -f run
export linux web node work sounds
scripts=("$source"/tests/transcripts/*.script "$work"/random*.script)
printf '%s\n' "${scripts[@]}" | xargs -P "${VANTREL_JOBS:-4}" -I {} bash -c 'run "$0"' {}
failed=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  for what in out progress.ini sound.ini game.sav debuglog.txt; do
    if ! cmp -s "$work/$name.linux/$what" "$work/$name.web/$what"; then
      echo "$name: $what differs"
      diff "$work/$name.linux/$what" "$work/$name.web/$what" | head -10
      failed=1
    fi
  done
done
[ $failed = 0 ] && echo "the web program printed and wrote the same as the Linux program over ${#scripts[@]} scripts"
exit $failed
