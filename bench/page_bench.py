"""The page's key answer in headless Chromium: from the browser's key event to the change of the live
region that carries its sentence (channel 1), for steps in the Options menu of the test mission,
keys a player's distance apart. Prints the median and p90 in milliseconds, and with --json FILE
writes them there.
Usage: page_bench.py PAGE_DIR [KEYS] [--json FILE]"""

import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from devtools import Browser, serve  # noqa: E402

args = sys.argv[1:]
out = None
if "--json" in args:
    at = args.index("--json")
    out = args[at + 1]
    del args[at:at + 2]
page_dir = args[0]
count = int(args[1]) if len(args) > 1 else 200

server, url = serve(page_dir)
browser = Browser()
try:
    tools = browser.tools
    tools.send("Page.enable")
    tools.send("Page.navigate", url=url + "index.html")
    deadline = time.time() + 30

    def wait(expression):
        while time.time() < deadline + 600:
            try:
                if tools.evaluate(expression):
                    return
            except RuntimeError:
                pass
            time.sleep(0.01)

    wait("document.readyState === 'complete'")
    tools.evaluate("localStorage.clear()")
    tools.send("Page.navigate", url=url + "index.html?channel=1&seed=7")
    wait("typeof Vantrel !== 'undefined' && !document.getElementById('game').hidden && Vantrel.idle()")

    def press(key, code, vk):
        for kind in ("rawKeyDown", "keyUp"):
            tools.send("Input.dispatchKeyEvent", type=kind, key=key, code=code, windowsVirtualKeyCode=vk,
                       nativeVirtualKeyCode=vk)
        wait("Vantrel.idle()")

    # The test mission, its story left, hero mode: the Options menu.
    for key, code, vk in [("ArrowDown", "ArrowDown", 40), ("ArrowDown", "ArrowDown", 40), ("Enter", "Enter", 13),
                          ("Escape", "Escape", 27), (" ", "Space", 32)]:
        press(key, code, vk)
    tools.evaluate("Vantrel.record.answers.length = 0")
    for i in range(count):
        press(*(("ArrowDown", "ArrowDown", 40) if i % 2 == 0 else ("ArrowUp", "ArrowUp", 38)))
        time.sleep(0.03)  # a held key repeats about thirty times a second
    answers = tools.evaluate("Vantrel.record.answers")
finally:
    browser.close()
    server.shutdown()

answers.sort()
median = statistics.median(answers)
p90 = answers[int(0.9 * (len(answers) - 1))]
print(f"key: Options step, the page in Chromium (key event to live region)  median {median:.3f} ms  "
      f"p90 {p90:.3f} ms  ({len(answers)} keys)")
if out:
    json.dump({"page_key_to_live_region_ms": {"median": median, "p90": p90, "trials": len(answers)}},
              open(out, "w"), indent=2)
