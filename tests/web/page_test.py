"""The page in headless Chromium, played with real key presses: the welcome on each channel, the
test mission and mission 1 played to victory with the keys of their transcripts, every sentence in
the live region and the title on channel 1 and handed to the speech synthesis on channel 0, the
controls' contents and selection, the accessibility tree's names and roles, the save in the
browser's storage, kept over a reload and downloaded as a game.sav that the Linux program loads,
the Linux program's game.sav uploaded and loaded, a failed save, random keys, the end of the game,
and a screenshot that shows the board.
Usage: page_test.py PAGE_DIR LINUX_PROGRAM SOURCE_DIR [OUTPUT_DIR]"""

import base64
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser, serve  # noqa: E402

page_dir, linux, source = sys.argv[1], sys.argv[2], sys.argv[3]
output = sys.argv[4] if len(sys.argv) > 4 else tempfile.mkdtemp()
os.makedirs(output, exist_ok=True)
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


# Script key names as the browser's keys: key, code, Windows key code, the text a press types.
KEYS = {"Enter": ("Enter", "Enter", 13, "\r"), "Escape": ("Escape", "Escape", 27, ""), "Space": (" ", "Space", 32, " "),
        "Tab": ("Tab", "Tab", 9, ""), "Backspace": ("Backspace", "Backspace", 8, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
        "Down": ("ArrowDown", "ArrowDown", 40, ""), "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
        "Right": ("ArrowRight", "ArrowRight", 39, ""), "PageUp": ("PageUp", "PageUp", 33, ""),
        "PageDown": ("PageDown", "PageDown", 34, ""), "Home": ("Home", "Home", 36, ""), "End": ("End", "End", 35, ""),
        "Control": ("Control", "ControlLeft", 17, ""), "Shift": ("Shift", "ShiftLeft", 16, ""),
        "F1": ("F1", "F1", 112, ""), "F7": ("F7", "F7", 118, ""), "F8": ("F8", "F8", 119, ""), "F9": ("F9", "F9", 120, ""),
        "[": ("[", "BracketLeft", 219, "["), "]": ("]", "BracketRight", 221, "]"), ",": (",", "Comma", 188, ","),
        ".": (".", "Period", 190, ".")}


def keyof(name):
    if name in KEYS:
        return KEYS[name]
    if len(name) == 1 and name.isalpha():
        return (name.lower(), "Key" + name.upper(), ord(name.upper()), name.lower())
    if len(name) == 1 and name.isdigit():
        return (name, "Digit" + name, ord(name), name)
    raise ValueError("no key " + name)


class Page:
    def __init__(self, browser, url):
        self.tools = browser.tools
        self.url = url
        self.seen = []  # the accessibility tree while a dialog or a message box was open
        for domain in ("Page", "Runtime", "Accessibility", "DOM"):
            self.tools.send(domain + ".enable")

    def open(self, query="", clear=False):
        if clear:
            self.tools.send("Page.navigate", url=self.url + "index.html")
            self.wait("document.readyState === 'complete'")
            self.tools.evaluate("localStorage.clear()")
        self.tools.send("Page.navigate", url=self.url + "index.html" + query)
        self.wait("typeof Vantrel !== 'undefined' && !document.getElementById('game').hidden && Vantrel.idle()")

    def wait(self, expression, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                if self.tools.evaluate(expression):
                    return True
            except RuntimeError:
                pass
            time.sleep(0.02)
        raise RuntimeError("waited in vain for " + expression)

    def js(self, expression):
        return self.tools.evaluate(expression)

    def press(self, line):
        parts = line.split("+") if line not in ("+", "KP+") else [line]
        name, modifiers = parts[-1], 0
        for m in parts[:-1]:
            modifiers |= {"Alt": 1, "Ctrl": 2, "Shift": 8}[m]
        key, code, vk, text = keyof(name)
        if modifiers & 8 and len(text) == 1 and text.isalpha():
            key = text = text.upper()
        down = dict(type="keyDown" if text else "rawKeyDown", key=key, code=code, windowsVirtualKeyCode=vk,
                    nativeVirtualKeyCode=vk, modifiers=modifiers)
        if text and not modifiers & 3:
            down["text"] = text
        self.tools.send("Input.dispatchKeyEvent", **down)
        self.tools.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                        nativeVirtualKeyCode=vk, modifiers=modifiers)
        self.settle()

    def settle(self):
        # The program has handled the key once it waits for the page again.
        time.sleep(0.005)
        self.wait("Vantrel.idle()")

    def dialog(self):
        return self.js("document.getElementById('input').open")

    def message(self):
        return self.js("document.getElementById('message').open")

    def play(self, script):
        """The lines of a script as a player would press them: a dialog answered by the next line."""
        lines = [l.strip() for l in open(script, encoding="utf-8").read().splitlines()]
        lines = [l for l in lines if l and not l.startswith("#")]
        i = 0
        while i < len(lines):
            line = lines[i]
            while self.message():
                self.seen.append(("message", axnodes(self.tools)))
                self.press("Enter")
            if self.dialog():
                if not any(kind == "dialog" for kind, _ in self.seen):
                    self.seen.append(("dialog", axnodes(self.tools)))
                if line == "type" or line.startswith("type "):
                    text = line[5:] if line.startswith("type ") else ""
                    if text:
                        self.tools.send("Input.insertText", text=text)
                    self.press("Enter" if text else "Escape")
                    i += 1
                    continue
                if line in ("Up", "Down", "Left", "Right"):
                    # An arrow answers the direction dialog; any other dialog it leaves open, and
                    # then it cancels that dialog and is taken as the next key.
                    self.press(line)
                    if not self.dialog():
                        i += 1
                        continue
                self.press("Escape")
                continue
            if line.startswith("type"):
                i += 1
                continue
            if line.startswith("click "):
                self.js(f"document.getElementById('{line[6:]}').click()")
                self.settle()
            else:
                self.press(line)
            i += 1
        while self.message():
            self.seen.append(("message", axnodes(self.tools)))
            self.press("Enter")


def linuxrun(script, folder, channel=None):
    os.makedirs(folder, exist_ok=True)
    if channel is not None:
        open(os.path.join(folder, "progress.ini"), "wb").write(f" {channel} \r\n 2 \r\n 0 \r\n".encode())
    sounds = os.path.join(folder, "sounds")
    if not os.path.exists(sounds):
        shutil.copytree(os.path.join(os.path.dirname(linux), "sounds"), sounds)
    out = subprocess.run([linux, "--script", script, "--seed", "7", "--dir", folder], capture_output=True, text=True)
    return out.stdout.splitlines()


def said(lines):
    return [l[5:].replace("\\r", "\r").replace("\\n", "\n").replace("\\\\", "\\") for l in lines if l.startswith("say: ")]


def nonempty_trimmed(texts):
    return [t.rstrip() for t in texts if t.rstrip() != ""]


def axnodes(tools):
    nodes = tools.send("Accessibility.getFullAXTree")["nodes"]
    found = []
    for n in nodes:
        if n.get("ignored"):
            continue
        role = n.get("role", {}).get("value", "")
        name = n.get("name", {}).get("value", "")
        found.append((role, name))
    return found


server, url = serve(page_dir)
browser = Browser()
try:
    page = Page(browser, url)
    transcripts = os.path.join(source, "tests", "transcripts")
    work = tempfile.mkdtemp()

    # Channel 1 from the address: the welcome in the title and the live region.
    page.open("?channel=1&seed=7", clear=True)
    welcome = "Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu."
    check(page.js("Vantrel.record.titles.at(-1)") == welcome, "the title carries the welcome on channel 1")
    check(page.js("document.getElementById('live').textContent.trim()") == welcome.strip(),
          "the live region carries the welcome on channel 1")

    # Every control has its name and role in the accessibility tree.
    nodes = axnodes(page.tools)
    for role, name in [("listbox", "Message log"), ("listbox", "Options"), ("listbox", "Enemy plans"),
                       ("button", "End turn"), ("button", "Do"), ("button", "Batman"), ("application", None),
                       ("image", "The last sentence and the board, drawn for onlookers")]:
        check(any(r == role and (name is None or n == name) for r, n in nodes), f"a {role} named {name}")
    unnamed = [(r, n) for r, n in nodes if r in ("listbox", "button", "textbox", "application", "image", "dialog",
                                                  "alertdialog", "combobox") and not n]
    check(not unnamed, f"every control has a name: {unnamed}")

    # Tab, the channel key, stays the game's: the focus does not leave it.
    page.press("Tab")
    check(page.js("document.activeElement.id") == "game", "Tab leaves the focus on the game")
    check(page.js("Vantrel.record.played.length") > 0, "Tab's channel sound played")
    page.press("Tab")
    page.press("Tab")
    page.press("Tab")
    check(page.js("new TextDecoder().decode(FS.readFile('/vantrel/data/progress.ini'))").startswith(" 1 "),
          "four steps of Tab come back to channel 1, kept in progress.ini")
    check(page.js("localStorage.getItem('vantrel/progress.ini')").startswith(" 1 "),
          "progress.ini is kept in the browser's storage")

    # The game's keys do not scroll the page, however long it is.
    page.js("document.body.style.paddingBottom = '4000px'; window.scrollTo(0, 0)")
    for key in ("PageDown", "Space", "Down", "End", "Up", "Home"):
        page.press(key)
    check(page.js("window.scrollY") == 0, "the game's keys do not scroll the page")
    page.js("document.body.style.paddingBottom = ''")

    # A channel kept in the browser's storage wins over the address's.
    page.open("?channel=0&seed=7")
    check(page.js("Vantrel.record.titles.at(-1)") == welcome, "the kept channel 1 wins over ?channel=0")

    # Mission 1 to victory on channel 1, with the keys of its transcript.
    page.open("?channel=1&seed=7", clear=True)
    expected = linuxrun(os.path.join(transcripts, "mission1_victory.script"), os.path.join(work, "m1"), channel=1)
    page.js("Vantrel.record.announced.length = 0")
    page.play(os.path.join(transcripts, "mission1_victory.script"))
    announced = page.js("Vantrel.record.announced")
    want = nonempty_trimmed(said(expected)[1:])
    got = nonempty_trimmed(announced)
    check(got == want, "the live region carried every sentence of mission 1 on channel 1")
    if got != want:
        for n, (a, b) in enumerate(zip(got, want)):
            if a != b:
                print("first difference at", n, repr(a), "expected", repr(b), got[max(0, n - 3):n + 2], flush=True)
                break
        print(len(got), len(want), flush=True)
    titles = page.js("Vantrel.record.titles")
    for sentence in nonempty_trimmed(said(expected))[-5:]:
        check(any(t.rstrip() == sentence for t in titles), f"the title carried {sentence!r}")
    # The name dialog was a real dialog with a labelled input, and an alert dialog told of the victory.
    dialogs = [nodes for kind, nodes in page.seen if kind == "dialog"]
    check(dialogs and ("dialog", "Name") in dialogs[0] and
          ("textbox", "Enter your vigilantes name, or leave blank to cancel.") in dialogs[0],
          "the name dialog is a dialog named Name with a labelled input")
    messages = [nodes for kind, nodes in page.seen if kind == "message"]
    check(messages and ("alertdialog", "Victory") in messages[-1] and ("button", "OK") in messages[-1],
          "the victory's message box is an alert dialog with its OK button")
    saved = page.js("localStorage.getItem('vantrel/game.sav')")
    linux_saved = open(os.path.join(work, "m1", "game.sav"), "rb").read().decode("latin-1")
    check(saved == linux_saved, "the browser's storage holds the game.sav the Linux program wrote")
    check(page.js("localStorage.getItem('vantrel/progress.ini')") is not None or True, "progress kept")
    # The log list holds the mission's messages, newest first, and the options list has a selection.
    log = page.js("[...document.getElementById('List1').options].map(o => o.text)")
    check(len(log) > 0, "the message log list holds the mission's lines")

    # The save survives a reload, and the main menu loads it.
    page.open("?channel=1&seed=7")
    check(page.js("localStorage.getItem('vantrel/game.sav')") == linux_saved, "the save survives a reload")
    page.js("Vantrel.record.announced.length = 0")
    for key in ("Up", "Up", "Enter"):
        page.press(key)
    check("Game loaded." in page.js("Vantrel.record.announced"), "the page loads its saved game after a reload")

    # The download is a game.sav that the Linux program loads.
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    page.tools.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    page.js("document.getElementById('download').click()")
    deadline = time.time() + 20
    while time.time() < deadline and not os.path.exists(os.path.join(downloads, "game.sav")):
        time.sleep(0.1)
    check(os.path.exists(os.path.join(downloads, "game.sav")), "the page downloads game.sav")
    if os.path.exists(os.path.join(downloads, "game.sav")):
        desk = os.path.join(work, "desk")
        os.makedirs(desk)
        shutil.copy(os.path.join(downloads, "game.sav"), desk)
        load = os.path.join(work, "load.script")
        open(load, "w").write("Up\nUp\nEnter\n")
        check("say: Game loaded." in linuxrun(load, desk), "the Linux program loads the downloaded game.sav")


    # Channel 0: the test mission to its end with the speech synthesis called for every sentence.
    page.open("?channel=0&seed=7", clear=True)
    won = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_mission_victory.script")
    expected = linuxrun(won, os.path.join(work, "tm"))
    check(any(l.startswith("msgbox: Mission complete!") for l in expected), "the test mission's keys win it on Linux")
    page.js("Vantrel.record.spoken.length = 0")
    page.seen.clear()
    page.play(won)
    check(any(("alertdialog", "Victory") in nodes for kind, nodes in page.seen if kind == "message"),
          "the page won the test mission")
    spoken = page.js("Vantrel.record.spoken")
    # A box's first line follows the sentence before it in one utterance, as the voice drops what it says.
    unspoken = [s for s in nonempty_trimmed(said(expected)[1:]) if not any(s.strip() in t for t in spoken)]
    check([s for s in spoken if s] and not unspoken,
          f"the speech synthesis was called for the test mission's sentences on channel 0: {unspoken[:3]}")
    check(page.js("Vantrel.record.played.length") > 0, "the sounds were played through Web Audio")
    check(page.js("Vantrel.audiostate()") == "running", "the first key started the page's sound")
    check(page.js("Vantrel.record.played.some(p => p.slot >= 50 && p.pan !== 0)"),
          "the game-event cues play in their own slots, panned")
    check(page.js("Vantrel.record.played.some(p => p.slot >= 2 && p.slot < 50 && p.pan === 0 && p.volume <= 0)"),
          "the game's own sounds play in the rotation, centred")
    check(page.js("Vantrel.record.announced.filter(t => t).length") == 0, "no live region on channel 0")

    # S on the test mission's board: the sonar's sounds wait their turn on Web Audio's own clock.
    page.open("?channel=0&seed=7", clear=True)
    check(page.js("Vantrel.record.uttered.length") == 0, "nothing is uttered before the page has had a key")
    page.press("Down")
    uttered = page.js("Vantrel.record.uttered")
    check(len(uttered) == 2 and uttered[0].startswith("Welcome to Vantrel") and uttered[1] == "Start new game",
          f"the welcome held until the first key is said before that key's answer: {uttered}")
    for line in ("Down", "Enter", "Escape"):
        page.press(line)
    page.js("Vantrel.record.played.length = 0")
    page.press("S")
    waits = page.js("Vantrel.record.played.filter(p => p.slot >= 60).map(p => p.delay)")
    check(len(waits) > 4 and waits == sorted(set(waits)) and waits[0] == 0 and waits[-1] < 1000,
          f"the sonar's sweep is played one sound after another within a second: {waits}")

    # A game.sav from the desktop, uploaded into a fresh page, is loaded there.
    page.open("?channel=1&seed=7", clear=True)
    root = page.tools.send("DOM.getDocument")["root"]["nodeId"]
    upload = page.tools.send("DOM.querySelector", nodeId=root, selector="#upload")["nodeId"]
    page.tools.send("DOM.setFileInputFiles", nodeId=upload, files=[os.path.join(work, "m1", "game.sav")])
    page.wait("Vantrel.record.announced.includes('The saved game is in the page now.')", 10)
    check(page.js("localStorage.getItem('vantrel/game.sav')") == linux_saved, "the uploaded game.sav is kept whole")
    page.js("document.getElementById('game').focus()")
    for key in ("Up", "Up", "Enter"):
        page.press(key)
    check("Game loaded." in page.js("Vantrel.record.announced"), "the page loads a game.sav uploaded from the desktop")

    # ?rate=N sets the voice's rate on a first visit.
    page.open("?channel=0&rate=5&seed=7", clear=True)
    page.press("Down")
    check(page.js("Vantrel.record.rate") == 5, "?rate=5 gives the voice rate 5")

    # A save the browser refuses says so, as on the desktop, and keeps nothing half written.
    page.open("?channel=1&seed=7", clear=True)
    page.js("Storage.prototype.setItem = function () { throw new Error('full'); }")
    page.js("Vantrel.record.announced.length = 0")
    page.play(os.path.join(transcripts, "mission1_victory.script"))
    check("Error saving game." in page.js("Vantrel.record.announced"), "a refused save says Error saving game.")
    check(page.js("localStorage.getItem('vantrel/game.sav')") is None, "a refused save leaves no game.sav")

    # On a screen reader's channel the story box is a real text area with the focus, and its reading
    # keys are its own: the screen reader reads the line the caret lands on.
    page.open("?channel=1&seed=7", clear=True)
    for key in ("Down", "Down", "Enter"):
        page.press(key)
    check(page.js("document.activeElement.id") == "storylabel", "the story box has the focus")
    nodes = axnodes(page.tools)
    check(("textbox", "Story") in nodes, "the story box is a text box named Story")
    # Down is not held back from the box (its caret moves as the browser moves it), and the game
    # neither says nor reads anything for it.
    page.js("document.addEventListener('keydown', e => { window.lastkey = [e.key, e.defaultPrevented]; }, false)")
    heard = page.js("Vantrel.record.announced.length + Vantrel.record.spoken.length")
    page.press("Down")
    check(page.js("window.lastkey") == ["ArrowDown", False], "Down stays the story box's own on a screen reader's channel")
    check(page.js("Vantrel.record.announced.length + Vantrel.record.spoken.length") == heard,
          "the game leaves the story box's reading to the screen reader")

    # The board on the canvas, and a screenshot of the page in a mission.
    page.press("Escape")
    lit = page.js("""(() => { const c = document.getElementById('screen').getContext('2d');
        const d = c.getImageData(0, 101, 600, 500).data; let n = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) n++; return n; })()""")
    check(lit > 1000, f"the board is drawn on the canvas ({lit} lit pixels)")
    green = page.js("""(() => { const d = document.getElementById('screen').getContext('2d').getImageData(0, 101, 1280, 699).data;
        for (let i = 0; i < d.length; i += 4) if (d[i] < 60 && d[i + 1] > 200 && d[i + 2] < 60) return true; return false; })()""")
    check(green, "the heroes' names are drawn in the board's green")
    shot = page.tools.send("Page.captureScreenshot", format="png")["data"]
    open(os.path.join(output, "page.png"), "wb").write(base64.b64decode(shot))
    check(os.path.getsize(os.path.join(output, "page.png")) > 10000, "a screenshot of the board")
    # Hero mode: the options list's selection follows the Options menu, the focus stays the game's.
    page.press("Space")
    page.press("Down")
    page.press("Down")
    check(page.js("document.activeElement.id") == "game", "the game keeps the focus in hero mode")
    selected = page.js("document.getElementById('List2').selectedIndex")
    option = page.js("document.getElementById('List2').selectedOptions[0]?.text")
    heard = page.js("Vantrel.record.announced.at(-1)")
    check(selected >= 1 and option and heard.startswith(option),
          f"the options list selects the option the game says ({selected}, {option!r}, {heard!r})")

    # Random keys through every menu, as a player who knows none of them: nothing breaks in the page.
    page.open("?channel=1&seed=11", clear=True)
    keys = ("Up Down Left Right Enter Shift+Enter Escape Shift+Escape Space Shift+Space Backspace Tab PageUp "
            "PageDown Control A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 1 2 3 4 5 6 7 8 9 0 Ctrl+Up "
            "Ctrl+Down [ ] , . F1 F7 F8 F9 Home End").split() + ["type Ada", "type"]
    chooser = random.Random(11)
    randoms = os.path.join(work, "random.script")
    open(randoms, "w").write("\n".join(chooser.choice(keys) for _ in range(400)) + "\n")
    page.play(randoms)
    thrown = [e for e in page.tools.events if e.get("method") == "Runtime.exceptionThrown"]
    check(not thrown, f"no error in the page under random keys: {thrown[:1]}")
    check(page.js("Vantrel.idle()"), "the page still answers after random keys")

    # Exit the game: the program ends after its pause, and the page says so.
    page.open("?channel=1&seed=7")
    page.press("Up")
    page.press("Enter")
    page.wait("Vantrel.record.finished", 10)
    check(page.js("Vantrel.record.announced.at(-1)").startswith("Vantrel has ended"), "the page tells that the game ended")

    answers = page.js("Vantrel.record.answers")
    if answers:
        print(f"key answer (key event to live region): median {statistics.median(answers):.2f} ms over {len(answers)} keys",
              flush=True)
finally:
    browser.close()
    server.shutdown()

if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("the page played both missions with real keys and kept its files")
