// The page's side of the game: the controls, the canvas, the live region, the keys, the browser's
// voice, Web Audio and the browser's storage, as the program (vantrel-page.js) calls them.
"use strict";

const Vantrel = (() => {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const stored = (name) => "vantrel/" + name;
  const datafolder = "/vantrel/data";
  const keptfiles = ["progress.ini", "sound.ini", "game.sav"];

  // What the tests and the benchmarks read back.
  const record = { announced: [], titles: [], spoken: [], uttered: [], played: [], answers: [], keyat: 0,
                   answered: true, finished: false };

  // The records keep the latest twenty thousand entries, so that a long game does not fill the memory.
  const keep = (list, entry) => {
    list.push(entry);
    if (list.length > 20000) list.splice(0, 10000);
  };

  // Bytes kept in the browser's storage as a text of one character a byte.
  const tobinary = (bytes) => {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return text;
  };
  const frombinary = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);

  // The program's files from the browser's storage, before the game starts; a first visit's
  // ?channel=N and ?rate=N make its progress file.
  function prepare() {
    FS.mkdirTree(datafolder);
    for (const name of keptfiles) {
      let text = null;
      try { text = localStorage.getItem(stored(name)); } catch (e) { text = null; }
      if (text !== null) FS.writeFile(datafolder + "/" + name, frombinary(text));
    }
    let haveprogress = false;
    try { haveprogress = localStorage.getItem(stored("progress.ini")) !== null; } catch (e) { haveprogress = false; }
    const channel = params.get("channel"), rate = params.get("rate");
    if (!haveprogress && (channel !== null || rate !== null)) {
      const number = (text, low, high, otherwise) => {
        const n = Math.floor(Number(text));
        return text !== null && Number.isFinite(n) && n >= low && n <= high ? n : otherwise;
      };
      const line = (n) => (n < 0 ? String(n) : " " + n) + " \r\n";
      FS.writeFile(datafolder + "/progress.ini", line(number(channel, 0, 3, 0)) + line(number(rate, 1, 10, 2)) + line(0));
    }
  }

  // The live region: every text a change, also the same sentence twice.
  let shown = "", flip = false, sametask = null;
  function announce(text) {
    const clean = text.replace(/\s+$/, "");
    if (sametask !== null && sametask === clean) return;  // the title's extra blank, in one go
    sametask = clean;
    queueMicrotask(() => { sametask = null; });
    flip = !flip;
    shown = clean + (flip ? "\u00a0" : "");
    $("live").textContent = shown;
    keep(record.announced, clean);
    if (!record.answered && clean !== "") {
      keep(record.answers, performance.now() - record.keyat);
      record.answered = true;
    }
  }

  // The canvas: what the game draws stays until painted over.
  const screen = () => $("screen").getContext("2d");
  let colour = "#ffffff", font = "28pt Arial", clipping = null;
  const css = (rgb) => "#" + rgb.toString(16).padStart(6, "0");
  const families = { "Arial": "Arial, 'Liberation Sans', sans-serif", "MS Sans Serif": "'MS Sans Serif', 'Liberation Sans', sans-serif" };

  // The keys: Windows key codes, as the game reads them, from the browser's (Firefox's own three mended).
  const mended = { 173: 189, 61: 187, 59: 186 };
  const fkeys = new Set([112, 118, 119, 120]);
  function gamekey(e) {
    const code = mended[e.keyCode] || e.keyCode;
    const character = (code >= 48 && code <= 57) || (code >= 65 && code <= 90);
    // Control or Alt with a letter or digit is the browser's (a new tab, the address bar).
    if (character && (e.ctrlKey || e.altKey || e.metaKey)) return 0;
    if (character || fkeys.has(code)) return code;
    if ([8, 9, 13, 16, 17, 18, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 46, 107, 109, 186, 187, 188, 189, 190, 219, 221].includes(code))
      return code;
    return 0;
  }
  const readingcodes = [38, 40, 36, 35, 33, 34, 37, 39];
  let readingmask = 0, focused = "game";

  const events = [];
  let waiting = null;
  function push(event) {
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake(event);
    } else {
      events.push(event);
    }
  }

  // Sound: one buffer a slot, started on the first key or click.
  let audio = null;
  const slots = {}, decoded = new Map();
  function context() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      audio = new Context();
    }
    return audio;
  }
  function startaudio() {
    const c = context();
    if (c && c.state === "suspended") c.resume().catch(() => {});
  }
  // A PCM wave file (8 or 16 bits) as an audio buffer; null when it is not one.
  function wave(bytes) {
    const c = context();
    if (!c || bytes.length < 12) return null;
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const tag = (at) => String.fromCharCode(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
    if (tag(0) !== "RIFF" || tag(8) !== "WAVE") return null;
    let format = null, data = null;
    for (let at = 12; at + 8 <= bytes.length;) {
      const size = view.getUint32(at + 4, true);
      if (tag(at) === "fmt " && size >= 16)
        format = { kind: view.getUint16(at + 8, true), channels: view.getUint16(at + 10, true),
                   rate: view.getUint32(at + 12, true), bits: view.getUint16(at + 22, true) };
      if (tag(at) === "data") data = { at: at + 8, size: Math.min(size, bytes.length - at - 8) };
      at += 8 + size + (size & 1);
    }
    if (!format || !data || format.kind !== 1 || format.channels < 1 || format.channels > 2 ||
        (format.bits !== 16 && format.bits !== 8) || format.rate < 3000 || format.rate > 192000) return null;
    const width = format.bits / 8 * format.channels;
    const frames = Math.floor(data.size / width);
    if (frames < 1) return null;
    const buffer = c.createBuffer(format.channels, frames, format.rate);
    for (let ch = 0; ch < format.channels; ch++) {
      const out = buffer.getChannelData(ch);
      for (let i = 0; i < frames; i++) {
        const at = data.at + i * width + ch * format.bits / 8;
        out[i] = format.bits === 16 ? view.getInt16(at, true) / 32768 : (bytes[at] - 128) / 128;
      }
    }
    return buffer;
  }
  const slot = (n) => (slots[n] = slots[n] || { buffer: null, volume: 0, pan: 0, playing: null });
  const gainof = (volume) => Math.pow(10, volume / 2000);

  const page = {
    record,
    // "running" once a key has started the sound; the tests read it.
    audiostate() { return audio ? audio.state : "none"; },
    prepare,
    announce,
    settitle(text, announced) {
      document.title = text;
      keep(record.titles, text);
      if (announced) announce(text);
    },

    font(name, points, bold) {
      font = (bold ? "bold " : "") + Math.round(points * 4 / 3) + "px " + (families[name] || "'" + name + "', sans-serif");
    },
    color(rgb) { colour = css(rgb); },
    fill(x1, y1, x2, y2) {
      const g = screen();
      g.fillStyle = colour;
      g.fillRect(Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1) + 1, Math.abs(y2 - y1) + 1);
    },
    line(x1, y1, x2, y2) {
      const g = screen();
      g.strokeStyle = colour;
      g.lineWidth = 1;
      g.beginPath();
      g.moveTo(x1 + 0.5, y1 + 0.5);
      g.lineTo(x2 + 0.5, y2 + 0.5);
      g.stroke();
    },
    text(x, y, str) {
      const g = screen();
      g.save();
      if (clipping) {
        g.beginPath();
        g.rect(clipping[0], clipping[1], clipping[2] - clipping[0] + 1, clipping[3] - clipping[1] + 1);
        g.clip();
      }
      g.font = font;
      g.fillStyle = colour;
      g.textBaseline = "top";
      g.fillText(str, x, y);
      g.restore();
    },
    clip(x1, y1, x2, y2) { clipping = [x1, y1, x2, y2]; },
    unclip() { clipping = null; },

    listchanged(name, change, index, line) {
      const list = $(name);
      if (change === 0) list.replaceChildren();
      if (change === 1) list.append(new Option(line));
      if (change === 2) list.insertBefore(new Option(line), list.firstChild);
      if (change === 3) list.selectedIndex = index;
    },
    caption(name, text) { $(name).textContent = text; },
    boxtext(name, text, ontop) {
      const box = $(name);
      box.value = ontop ? text + "\n" + box.value : text.replace(/\r\n/g, "\n");
    },
    boxshown(name, text) {
      const box = $(name);
      box.value = text.replace(/\r\n/g, "\n");
      box.parentElement.hidden = false;
    },
    boxhidden(name) { $(name).parentElement.hidden = true; },
    focus(name) {
      focused = name;
      const target = $(name);
      if (target && !target.closest("[hidden]")) target.focus({ preventScroll: true });
      else $("game").focus({ preventScroll: true });
    },
    readingkeys(mask) { readingmask = mask; },
    markline(name, line) {
      const box = $(name);
      if (readingmask !== 0 || line < 0 || document.activeElement !== box) return;
      const lines = box.value.split("\n");
      if (line >= lines.length) return;
      const start = lines.slice(0, line).reduce((sum, l) => sum + l.length + 1, 0);
      box.setSelectionRange(start, start + lines[line].length);
    },
    show() {
      $("loading").hidden = true;
      $("game").hidden = false;
      page.focus(focused);
    },
    ended() {
      record.finished = true;
      $("game").setAttribute("aria-label", "Vantrel has ended. Reload the page to play again.");
      announce("Vantrel has ended. Reload the page to play again.");
    },

    // True while the program waits for the page: for a key, in a dialog or in a message box.
    idle() {
      return (waiting !== null && events.length === 0) || page.dialogwaiting !== null || page.messagewaiting !== null ||
        record.finished;
    },
    nextevent() {
      if (events.length) return Promise.resolve(events.shift());
      return new Promise((resolve) => { waiting = resolve; });
    },

    // The text-input dialog: its events one at a time, as the program asks for them.
    dialogevents: [], dialogwaiting: null, typedtexts: [],
    openinput(prompt, title) {
      $("inputtitle").textContent = title;
      $("inputprompt").textContent = prompt;
      $("inputtext").value = "";
      page.dialogevents = [];
      page.typedtexts = [];
      $("input").showModal();
      $("inputtext").focus();
    },
    dialogpush(event) {
      if (page.dialogwaiting) {
        const wake = page.dialogwaiting;
        page.dialogwaiting = null;
        wake(event);
      } else {
        page.dialogevents.push(event);
      }
    },
    inputevent() {
      if (page.dialogevents.length) return Promise.resolve(page.dialogevents.shift());
      return new Promise((resolve) => { page.dialogwaiting = resolve; });
    },
    inputvalue() { return $("inputtext").value; },
    typed() { return page.typedtexts.shift() || ""; },
    closeinput() { if ($("input").open) $("input").close(); },

    // The message box: open until OK, Enter, Escape or Space.
    messagewaiting: null,
    openmessage(text, title) {
      $("messagetitle").textContent = title;
      $("messagetext").textContent = text;
      $("message").showModal();
      $("messageok").focus();
    },
    messageclosed() { return new Promise((resolve) => { page.messagewaiting = resolve; }); },
    closemessage() { if ($("message").open) $("message").close(); },

    voiceworks() { return "speechSynthesis" in window && typeof SpeechSynthesisUtterance === "function"; },
    speak(text, rate) {
      keep(record.spoken, text);
      record.rate = rate;
      try {
        speechSynthesis.cancel();
        // Browsers speak only once the page has had a key or a click: what the game says before
        // that (its welcome) is held, and said first, ahead of the first key's own answer.
        if (navigator.userActivation && !navigator.userActivation.hasBeenActive) {
          page.unheard = text;
          return true;
        }
        const texts = page.unheard !== undefined ? [page.unheard, text] : [text];
        page.unheard = undefined;
        for (const said of texts) {
          if (said === "") continue;
          const utterance = new SpeechSynthesisUtterance(said);
          utterance.rate = Math.max(0.1, Math.min(10, 1 + rate / 10));  // the voice's own scale, 0 normal
          keep(record.uttered, said);
          speechSynthesis.speak(utterance);
        }
        return true;
      } catch (e) {
        return false;
      }
    },

    soundload(n, path, bytes) {
      const key = path + ":" + bytes.length;
      let buffer = decoded.get(key);
      if (buffer === undefined) {
        buffer = wave(bytes);
        if (buffer) decoded.set(key, buffer);
      }
      if (!buffer) return false;
      page.soundstop(n);
      slot(n).buffer = buffer;
      return true;
    },
    soundstop(n) {
      const s = slot(n);
      if (s.playing) {
        try { s.playing.source.stop(); } catch (e) { /* never started */ }
        s.playing = null;
      }
    },
    soundvolume(n, volume) {
      const s = slot(n);
      s.volume = volume;
      if (s.playing) s.playing.gain.gain.value = gainof(volume);
    },
    soundpan(n, pan) {
      const s = slot(n);
      s.pan = pan;
      if (s.playing && s.playing.panner) s.playing.panner.pan.value = pan / 10000;
    },
    soundplay(n, loop, delayms) {
      const s = slot(n), c = context();
      keep(record.played, { slot: n, volume: s.volume, pan: s.pan, delay: delayms || 0 });
      if (!c || !s.buffer) return;
      page.soundstop(n);
      const source = c.createBufferSource();
      source.buffer = s.buffer;
      source.loop = !!loop;
      const gain = c.createGain();
      gain.gain.value = gainof(s.volume);
      let last = source.connect(gain);
      let panner = null;
      if (c.createStereoPanner) {
        panner = c.createStereoPanner();
        panner.pan.value = s.pan / 10000;
        last = last.connect(panner);
      }
      last.connect(c.destination);
      source.start(delayms > 0 ? c.currentTime + delayms / 1000 : 0);
      s.playing = { source, gain, panner };
    },

    store(name, bytes) {
      try {
        localStorage.setItem(stored(name), tobinary(bytes));
        return true;
      } catch (e) {
        return false;
      }
    },
  };

  // Every key the game uses goes to the game while it has the focus, so that the browser neither
  // scrolls nor moves the focus; the page's own controls below the game keep theirs.
  document.addEventListener("keydown", (e) => {
    if ($("input").open || $("message").open) return;
    if (e.target && e.target.closest && e.target.closest("#files")) return;
    if ($("game").hidden) return;
    const code = gamekey(e);
    if (!code) return;
    startaudio();
    // Where the screen reader reads the focused box itself, its reading keys stay the box's.
    const bit = readingcodes.indexOf(code);
    if (bit >= 0 && (readingmask & (1 << bit)) && !e.shiftKey && !e.ctrlKey && !e.altKey) return;
    e.preventDefault();
    e.stopPropagation();
    const shift = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    record.keyat = e.timeStamp || performance.now();
    record.answered = false;
    push((1 << 24) | ((e.repeat ? 1 : 0) << 19) | (shift << 16) | code);
  }, true);

  document.addEventListener("DOMContentLoaded", () => {
    for (const n of [1, 2, 3]) {
      $("Command" + n).addEventListener("click", () => {
        startaudio();
        push((2 << 24) | n);
        page.focus(focused);
      });
    }
    const input = $("inputtext");
    input.addEventListener("keydown", (e) => {
      if (e.key === "Enter") { e.preventDefault(); page.dialogpush(1 << 16); }
      else if (e.key === "Escape") { e.preventDefault(); page.dialogpush(2 << 16); }
      else if (e.key === "Backspace" && input.value !== "") page.dialogpush(5 << 16);
      else if ([37, 38, 39, 40].includes(e.keyCode) && !e.shiftKey && !e.ctrlKey && !e.altKey)
        page.dialogpush((3 << 16) | e.keyCode);
      e.stopPropagation();
    });
    input.addEventListener("input", (e) => {
      if (e.inputType && e.inputType.startsWith("insert") && e.data) {
        page.typedtexts.push(e.data);
        page.dialogpush(4 << 16);
      }
    });
    $("input").addEventListener("cancel", (e) => { e.preventDefault(); page.dialogpush(2 << 16); });
    const closemessage = () => {
      if (page.messagewaiting) {
        const wake = page.messagewaiting;
        page.messagewaiting = null;
        wake();
      }
    };
    $("messageok").addEventListener("click", closemessage);
    $("message").addEventListener("cancel", (e) => { e.preventDefault(); closemessage(); });
    $("message").addEventListener("keydown", (e) => {
      if (e.key === "Enter" || e.key === " " || e.key === "Escape") { e.preventDefault(); closemessage(); }
      e.stopPropagation();
    });

    // The saved game moves between the page and the desktop as a file.
    $("download").addEventListener("click", () => {
      let text = null;
      try { text = localStorage.getItem(stored("game.sav")); } catch (e) { text = null; }
      if (text === null) { announce("There is no saved game in this page yet."); return; }
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([frombinary(text)], { type: "application/octet-stream" }));
      link.download = "game.sav";
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    });
    $("upload").addEventListener("change", async () => {
      const file = $("upload").files[0];
      if (!file) return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (bytes.length > 1 << 20 || !page.store("game.sav", bytes)) {
        announce("Error saving game.");
        return;
      }
      try { FS.writeFile(datafolder + "/game.sav", bytes); } catch (e) { /* read at the next start */ }
      announce("The saved game is in the page now.");
    });
  });
  return page;
})();

// The program's module: its files prepared before it starts; ?seed=N seeds the game (replays, tests).
var Module = {
  arguments: new URLSearchParams(location.search).has("seed")
    ? ["--seed", new URLSearchParams(location.search).get("seed")] : [],
  preRun: [() => Vantrel.prepare()],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
