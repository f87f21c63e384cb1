#!/usr/bin/env bash
# tools/apt-get-waiting against a stand-in apt-get and fuser: a lock held for a while is waited for
# (said once) and the install goes on; one held past the limit fails with apt-get's own status; any
# other failure is not retried.
# Usage: apt_waits_for_lock.sh SOURCE_DIR
set -euo pipefail
top=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
# apt-get fails with the lock message while the count file says so, then succeeds.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
n=$(cat "$STUBS/locked"); echo "$*" >>"$STUBS/calls"
if [ "$n" = other ]; then echo "E: Unable to locate package nothere" >&2; exit 100; fi
if [ "$n" -gt 0 ]; then
  echo $((n - 1)) >"$STUBS/locked"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "installed"
STUB
# fuser says a lock is held while its own count lasts.
cat >"$stubs/fuser" <<'STUB'
#!/usr/bin/env bash
n=$(cat "$STUBS/held"); [ "$n" -gt 0 ] || exit 1
echo $((n - 1)) >"$STUBS/held"
STUB
chmod +x "$stubs/apt-get" "$stubs/fuser"
export STUBS=$stubs PATH="$stubs:$PATH" VANTREL_LOCK_POLL=0.1
fail() { echo "FAIL: $*" >&2; exit 1; }
run() {  # locked held limit -> output (stdout and stderr) in $stubs/out, status in $status
  echo "$1" >"$stubs/locked"; echo "$2" >"$stubs/held"; : >"$stubs/calls"
  status=0
  VANTREL_LOCK_WAIT=$3 "$top/tools/apt-get-waiting" install -y foo >"$stubs/out" 2>&1 || status=$?
}

run 2 3 600
[ $status = 0 ] || fail "a lock let go of: status $status"; grep -qx installed "$stubs/out" || fail "no install"
[ "$(grep -c 'waiting up to 10 minutes' "$stubs/out")" = 1 ] || fail "the wait not said once: $(cat "$stubs/out")"
grep -q 'going on' "$stubs/out" || fail "the end of the wait not said"
[ "$(wc -l <"$stubs/calls")" = 3 ] || fail "apt-get not tried three times"
grep -q -- '-o DPkg::Lock::Timeout=[0-9]* install -y foo' "$stubs/calls" || fail "apt-get not told to wait: $(cat "$stubs/calls")"

run 1000000 0 1
[ $status = 100 ] || fail "a lock held past the limit: status $status"
grep -q 'Could not get lock' "$stubs/out" || fail "apt-get's message not shown"

run other 0 600
[ $status = 100 ] || fail "another failure: status $status"
[ "$(wc -l <"$stubs/calls")" = 1 ] || fail "another failure retried"
! grep -q waiting "$stubs/out" || fail "another failure said to wait"

run 0 0 600
[ $status = 0 ] && ! grep -q waiting "$stubs/out" || fail "a free lock: status $status, $(cat "$stubs/out")"
echo "apt_waits_for_lock: all cases passed"
