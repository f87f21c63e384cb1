#!/usr/bin/env bash
# Random play of another system's build ends with the same figures as the Linux build's for the
# same seed: missions started and won, ends of turn, keys in each menu.
# Usage: random_play_same.sh WHAT KEYS LINUX_RANDOMPLAY COMMAND...
# WHAT names the other build in the output ("Windows"); COMMAND runs its random play (its emulator
# and the program, e.g. tools/wine-run vantrel_randomplay.exe, or node vantrel_randomplay.js).
set -euo pipefail
what=$1 keys=$2 linux=$3
shift 3
# The time taken differs; a Windows build ends its lines with CR LF.
figures() { tr -d '\r' | sed 's/restarts, [0-9.e+-]* s;/restarts;/'; }
ours=$("$linux" --seed 5 --keys "$keys" | figures)
theirs=$("$@" --seed 5 --keys "$keys" | figures)
echo "Linux: $ours"
echo "$what: $theirs"
[ "$ours" = "$theirs" ]
