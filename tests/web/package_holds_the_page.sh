#!/usr/bin/env bash
# tools/package --web packs the tested page: the folder and the zip hold index.html, its script and
# style, the program, its sounds and the help as a page, the zip unpacks to the same files, and a
# second run replaces both whole.
# Usage: package_holds_the_page.sh SOURCE_DIR WEB_BUILD_DIR
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$("$source/tools/package" --web --from "$build" --out-dir "$work/dist")
[ "$folder" = "$work/dist/vantrel-web" ] || { echo "tools/package --web printed $folder"; exit 1; }
failed=0
for file in index.html page.js page.css vantrel-page.js vantrel-page.wasm vantrel-page.data readme.html; do
  [ -s "$folder/$file" ] || { echo "no $file in the page's folder"; failed=1; }
done
cmp -s "$folder/vantrel-page.wasm" "$build/page/vantrel-page.wasm" || { echo "the packed program is not the build's"; failed=1; }
grep -q "PLAYING IN A WEB BROWSER" "$folder/readme.html" || { echo "readme.html lacks the help"; failed=1; }
# The help's text stands whole in the page, every character as it is in readme.txt.
python3 - "$folder/readme.html" "$source/readme.txt" <<'PY' || { echo "readme.html is not the help's text"; failed=1; }
import html, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
found = re.findall(r"<pre[^>]*>(.*)</pre>", page, re.S)
sys.exit(0 if len(found) == 1 and html.unescape(found[0]) == open(sys.argv[2], encoding="utf-8").read() else 1)
PY
mkdir "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$work/dist/vantrel-web.zip")
diff -r "$folder" "$work/unpacked/vantrel-web" || { echo "the zip differs from the folder"; failed=1; }
echo old >"$folder/stale.txt"
"$source/tools/package" --web --from "$build" --out-dir "$work/dist" >/dev/null
[ ! -e "$folder/stale.txt" ] || { echo "a second run kept a file of the first"; failed=1; }
[ $failed = 0 ] && echo "the page's package holds the page, the zip the same files"
exit $failed
