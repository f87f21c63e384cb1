#!/usr/bin/env bash
# The Windows program needs no DLL beyond those every Windows 10 and 11 has.
# Usage: system_dlls_only.sh PROGRAM.exe
set -euo pipefail
allowed='^(KERNEL32|msvcrt|USER32|GDI32|ole32|OLEAUT32|SHELL32|DSOUND|ADVAPI32|COMCTL32|WINMM)\.dll$'
dlls=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "no imports read from $1"; exit 1; }
bad=$(grep -viE "$allowed" <<<"$dlls" || true)
if [ -n "$bad" ]; then
  echo "$1 needs DLLs that Windows does not bring: $bad"
  exit 1
fi
echo "$1 imports only system DLLs:" $dlls
