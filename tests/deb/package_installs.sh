#!/usr/bin/env bash
# The player's Debian package, as a player meets it: built from this tree (tools/package --deb),
# installed with apt-get (as root), played from /usr/games/vantrel over the transcript scripts with
# the output compared byte for byte with the build's program, its save and settings found in the
# player's data folder and none under /usr, then purged, with nothing of it left.
# Usage: tests/deb/package_installs.sh [BUILD_DIR]; BUILD_DIR (build/) holds the program compared.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
start=$SECONDS
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
[ -x "$build/vantrel" ] || fail "no program in $build (tools/setup builds it)"
if dpkg-query -W -f='${Status}' vantrel 2>/dev/null | grep -q 'ok installed' || [ -e /usr/games/vantrel ]; then
  fail "vantrel is already installed here; this test installs and purges its own"
fi
work=$(mktemp -d)
installed=0
cleanup() {
  # Never leave the package behind, whatever failed.
  if [ $installed = 1 ]; then
    DEBIAN_FRONTEND=noninteractive "$top/tools/apt-get-waiting" purge -y -qq vantrel >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

deb=$("$top/tools/package" --deb --out-dir "$work/dist" 2>"$work/package.log") ||
  { cat "$work/package.log" >&2; fail "tools/package --deb failed"; }
case $deb in "$work/dist/vantrel_"*"_$(dpkg --print-architecture).deb") ;; *) fail "unexpected package name: $deb" ;; esac
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian found errors"; }

installed=1
DEBIAN_FRONTEND=noninteractive "$top/tools/apt-get-waiting" install -y -q "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get install failed"; }
dpkg -L vantrel >"$work/files"
for path in /usr/games/vantrel /usr/share/games/vantrel/sounds/menu/arrows.wav /usr/share/doc/vantrel/readme.txt \
    /usr/share/doc/vantrel/copyright /usr/share/applications/vantrel.desktop /usr/share/man/man6/vantrel.6.gz \
    /usr/lib/games/vantrel/vantrel-window.so /usr/lib/games/vantrel/vantrel-mixer.so; do
  grep -qx "$path" "$work/files" || fail "the package holds no $path"
done
[ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/games command -v vantrel)" = /usr/games/vantrel ] || fail "vantrel not on a player's PATH"
man -w 6 vantrel >/dev/null 2>&1 || fail "man 6 vantrel finds no page"

# The installed program as root, whose writes /usr would not refuse, and the build's, over each
# transcript script: the same lines, byte for byte.
home="$work/home"
data="$home/.local/share/vantrel"
scripts=("$top"/tests/transcripts/*.script)
[ ${#scripts[@]} -gt 0 ] || fail "no transcript scripts"
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  rm -rf "$work/dir" && mkdir -p "$work/dir" "$home"
  "$build/vantrel" --script "$script" --seed 7 --dir "$work/dir" >"$work/$name.build" 2>&1 ||
    fail "$name: the build's program failed"
  (cd "$work" && env -u XDG_DATA_HOME HOME="$home" /usr/games/vantrel --script "$script" --seed 7) \
    >"$work/$name.installed" 2>&1 || fail "$name: the installed program failed"
  cmp -s "$work/$name.build" "$work/$name.installed" ||
    { diff "$work/$name.build" "$work/$name.installed" | head -20 >&2; fail "$name: the installed program printed otherwise"; }
  [ -s "$work/$name.installed" ] || fail "$name: nothing printed"
done
[ -f "$data/game.sav" ] || fail "no save in the data folder $data"
# In the terminal the installed program loads its sound module from /usr/lib/games/vantrel: the
# device opens and the game welcomes the player, where a module not found ends it at once.
played=$(cd "$work" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" SDL_AUDIODRIVER=disk \
  SDL_DISKAUDIOFILE=/dev/null /usr/games/vantrel --terminal --no-voice </dev/null 2>&1) || true
grep -q "Welcome to Vantrel" <<<"$played" || fail "the installed program did not start with its sound: $played"
! grep -q "File is missing" "$data/debuglog.txt" 2>/dev/null || fail "the installed program misses sounds"
written=$(find /usr/games /usr/share/games /usr/share/doc/vantrel -name game.sav -o -name progress.ini \
  -o -name sound.ini -o -name debuglog.txt -o -name vantrel.lock)
[ -z "$written" ] || fail "files written under /usr: $written"
ls "$work"/*.sav >/dev/null 2>&1 && fail "a save in the working folder"

# Purged, nothing of the package is left; the player's data folder stays theirs.
DEBIAN_FRONTEND=noninteractive "$top/tools/apt-get-waiting" purge -y -q vantrel >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log" >&2; fail "apt-get purge failed"; }
installed=0
! dpkg-query -W -f='${Status}' vantrel 2>/dev/null | grep -q 'installed' || fail "dpkg still lists vantrel"
! dpkg -L vantrel >/dev/null 2>&1 || fail "dpkg still has the file list"
while read -r path; do
  [ -d "$path" ] && ! grep -q vantrel <<<"$path" && continue  # /usr, /usr/share, ... belong to all
  [ ! -e "$path" ] || fail "left after the purge: $path"
done <"$work/files"
[ -f "$data/game.sav" ] || fail "the purge took the player's save"
echo "package_installs: built, installed, played ${#scripts[@]} scripts alike, purged clean in $((SECONDS - start)) s"
