#!/usr/bin/env bash
# Random play of the Windows build under Wine ends with the same figures as the Linux build's for
# the same seed: missions started and won, ends of turn, keys in each menu.
# Usage: random_play_same.sh LINUX_RANDOMPLAY WINDOWS_RANDOMPLAY.exe [KEYS]
set -euo pipefail
runner=$(cd "$(dirname "$0")/../../../tools" && pwd)/wine-run
keys=${3:-20000}
# The Windows build's text output ends its lines with CR LF.
figures() { tr -d '\r' | sed 's/restarts, [0-9.e+-]* s;/restarts;/'; }
linux=$("$1" --seed 5 --keys "$keys" | figures)
windows=$("$runner" "$2" --seed 5 --keys "$keys" | figures)
echo "Linux:   $linux"
echo "Windows: $windows"
[ "$linux" = "$windows" ]
