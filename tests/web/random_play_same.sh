#!/usr/bin/env bash
# Random play of the web build under Node ends with the same figures as the Linux build's for the
# same seed: missions started and won, ends of turn, keys in each menu.
# Usage: random_play_same.sh LINUX_RANDOMPLAY WEB_RANDOMPLAY.js [KEYS]
set -euo pipefail
keys=${3:-20000}
figures() { sed 's/restarts, [0-9.e+-]* s;/restarts;/'; }
linux=$("$1" --seed 5 --keys "$keys" | figures)
web=$(node "$2" --seed 5 --keys "$keys" | figures)
echo "Linux: $linux"
echo "web:   $web"
[ "$linux" = "$web" ]
