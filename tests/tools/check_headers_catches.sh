#!/usr/bin/env bash
# tools/check-headers fails for each kind of operating-system or library header, and for a test of
# the system, outside src/platform/, and lets the standard library and src/platform/ through.
# Usage: check_headers_catches.sh TOOLS_CHECK_HEADERS
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for line in '#include <unistd.h>' '#include <sys/stat.h>' '#  include <poll.h>' '#include <termios.h>' \
            '#include <windows.h>' '#include <objbase.h>' '#include <dsound.h>' '#include <io.h>' \
            '#include <SDL2/SDL.h>' '#include <dbus/dbus.h>' '#include <libspeechd.h>' '#include <pthread.h>' \
            '#ifdef _WIN32' '#if defined(__linux__)'; do
  rm -rf "$work/src" && mkdir -p "$work/src/state" "$work/src/platform/posix"
  printf '%s\n' "$line" >"$work/src/state/x.cpp"
  if "$check" "$work" >/dev/null; then echo "not caught: $line"; failed=1; fi
  mv "$work/src/state/x.cpp" "$work/src/platform/posix/x.cpp"
  if ! "$check" "$work" >/dev/null; then echo "refused inside src/platform/: $line"; failed=1; fi
done
rm -rf "$work/src" && mkdir -p "$work/src/state"
printf '#include <cmath>\n#include <filesystem>\n#include <csignal>\n#include "state/game_state.h"\n' >"$work/src/state/x.cpp"
if ! "$check" "$work" >/dev/null; then echo "refused the standard library"; failed=1; fi
[ $failed = 0 ] && echo "every planted header was caught"
exit $failed
