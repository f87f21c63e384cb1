#!/usr/bin/env bash
# The Windows program in its own window under Wine, played with real key events (xdotool) and read
# back from outside through the native controls (the probe): the main menu, the test mission with
# its option list, the direction dialog, the end of turn and the turn's log box with the line read
# marked; the voice is the stand-in registered over SAPI's class, and sound goes to a file. Then the
# title reader's channel: the title follows every sentence, and the Control+Shift+T that the
# program sends itself is dropped instead of being taken for the player's keys. With the system's
# flag that a screen reader runs (which the probe sets, as a screen reader sets it when it starts):
# the game reads nothing of its boxes and dialogs itself while the reading keys move the boxes'
# own carets, and every list and box has its name. Without a sound device, the message box and the
# end. At another DPI, the controls' places.
# Runs inside tools/win32-xvfb --run, which gives it a display and ends Wine afterwards.
# Usage: window_play.sh EMULATOR PROGRAM.exe PROBE.exe STANDINS.dll SOUNDS_DIR
set -uo pipefail
runner=$1 program=$2 probe=$3 standins=$4 sounds=$5
work=$(mktemp -d)
game=
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  "$runner" "$probe" screenreader 0 </dev/null >/dev/null 2>&1
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAILED: $*"
  echo "--- the window:"; "$runner" "$probe" 2>/dev/null | head -60
  echo "--- what the game said:"; tail -30 "$work/said.txt" 2>/dev/null
  echo "--- debuglog:"; tail -10 "$work/dir/debuglog.txt" 2>/dev/null
  exit 1
}
# Waits for a condition, checking it again and again, for up to a minute.
waitfor() {  # description command...
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    [ $SECONDS -lt $deadline ] || fail "$1"
    kill -0 "$game" 2>/dev/null || fail "$1: the program ended"
    sleep 0.1
  done
}
field() { "$runner" "$probe" 2>/dev/null | tr -d '\r' | sed -n "s/^$1=//p"; }
is() { [ "$(field "$1")" = "$2" ]; }
has() { field "$1" | grep -qF -- "$2"; }
said() { grep -qxF -- "say: $1" "$work/said.txt" 2>/dev/null; }
saidcount() { grep -cxF -- "say: $1" "$work/said.txt" 2>/dev/null; }
readaloud() { grep -qxF -- "read: $1" "$work/said.txt" 2>/dev/null; }
voice() { grep -qF -- "$1" "$work/voice.log" 2>/dev/null; }
key() { xdotool key --clearmodifiers "$@"; }
titleis() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
countis() { [ "$(saidcount "$1")" = "$2" ]; }

# The stand-in voice and screen reader in this prefix; Wine's sound into a file.
"$runner" regsvr32 /s "$standins" </dev/null >/dev/null 2>&1 || fail "the stand-ins could not be registered"
cat >"$work/asound.conf" <<CONF
</usr/share/alsa/alsa.conf>
pcm.!default { type plug slave { pcm "capture" format S16_LE rate 48000 channels 2 } }
pcm.capture { type file slave.pcm "silence" file "$work/audio.raw" format "raw" }
pcm.silence { type null }
CONF
export ALSA_CONFIG_PATH=$work/asound.conf PULSE_SERVER=unix:$work/no-pulse-server
export VANTREL_STANDIN_LOG=$work/voice.log

start() {  # starts the game in $work/dir and waits for its window
  : >"$work/said.txt"
  "$runner" "$program" --dir "$work/dir" --seed 5 --transcript "$work/said.txt" </dev/null >"$work/out.txt" 2>&1 &
  game=$!
  waitfor "the window shows" is visible 1
  window=$(xdotool search --onlyvisible --classname vantrel.exe | head -n1)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null
}

# Waits for the program to end by itself; its exit status must be 0.
ends() {  # description
  local deadline=$((SECONDS + 60)) status
  while kill -0 "$game" 2>/dev/null; do [ $SECONDS -lt $deadline ] || fail "$1"; sleep 0.1; done
  wait "$game"; status=$?; game=
  [ $status = 0 ] || fail "$1: the program ended with $status"
}
# Shift+Escape opens the main menu at its exit entry; Enter there ends the program after its pause.
quit() {
  key shift+Escape; waitfor "Shift+Escape opens the main menu" said "Main menu"
  waitfor "Shift+Escape's menu is at the exit entry" said "Exit the game"
  key Return; waitfor "the exit entry says good bye" said "Good bye."
  ends "the exit entry did not end the program"
}

# The screen's density, which the controls' places follow.
setdpi() { "$runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1; }

mkdir -p "$work/dir"
setdpi 96
"$runner" "$probe" screenreader 0 </dev/null >/dev/null 2>&1 || fail "the probe could not clear the screen reader's flag"
cp -r "$sounds" "$work/dir/sounds"

# 1. The voice's channel: the welcome reaches the stand-in voice, the title stays "Vantrel".
start
waitfor "the welcome is spoken" voice "Speak(Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu., 3)"
[ "$(xdotool getwindowname "$window")" = "Vantrel" ] || fail "the title is not Vantrel: $(xdotool getwindowname "$window")"
is Command1 "End turn" && is Command2 "Do" && is Command3 "Batman" || fail "the buttons' captions"
is Summarylabel.visible 0 && is storylabel.visible 0 || fail "a text box shows at the start"
# The controls at their places: twips at the screen's 96 dots an inch, 15 twips a pixel.
is list1.place 576,16,697,251 && is list2.place 576,272,185,329 && is list3.place 776,280,97,121 ||
  fail "the lists are not at their places"

# The test mission: its story in the focused story box, closed with Escape.
key Down; waitfor "Down speaks the first entry" said "Start new game"
key Down; waitfor "Down speaks the test mission" said "Test mission where you control 2 established heroes against many foes."
voice "Speak(Test mission where you control 2 established heroes against many foes., 3)" || fail "the voice missed an entry"
key Return
waitfor "the story box shows" is storylabel.visible 1
has storylabel.text "Batman and Ironman storm into a pool hall" || fail "the story box's text"
waitfor "the story box has the focus" is focus 105
waitfor "the story is read" readaloud "Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take them down.  Press Escape to continue."
key Escape
waitfor "Escape closes the story box" is storylabel.visible 0
is focus 0 || fail "the focus did not go back to the window"

# Hero mode: the option list, its selection following the spoken entry.
key space; waitfor "Space selects Batman" said "Batman selected at location B 5."
is list2.0 "Move" || fail "the option list's first line is not Move"
[ "$(field list2.count)" -ge 3 ] || fail "the option list has too few lines"
key Down; waitfor "Down speaks Move" has list2.selected 0
said "Move.  Moving is only allowed if you are not currently engaged in a fight, or in some way held in place.  You can move only 1 tile per turn." || fail "Move was not spoken"
key Down; waitfor "the next option is selected" is list2.selected 1
key Up; waitfor "Up goes back to Move" is list2.selected 0

# A click in the option list does not move the game's selection, which the Do button carries out.
xdotool mousemove --window "$window" 620 320 click 1
# The Do button (at 9840, 9240 twips) asks for the direction in a real dialog; the typed letter is
# read and shown, Enter accepts.
xdotool mousemove --window "$window" 708 632 click 1
waitfor "the Do button opens the direction dialog" is dialog "Choose direction"
is list2.selected 0 || fail "a click on the list's second line moved its selection"
key w; waitfor "the typed letter shows in the dialog" is dialog.typed w
readaloud w || fail "the typed letter was not read aloud"
key Return; waitfor "Batman moves" said "Batman moves to the West."
is dialog "" || fail "the dialog stayed open"
has list1.0 "Batman moves to the West." || fail "the message log's top line"

# Shift+E ends the turn: its report in the focused log box; Escape closes it.
key shift+e; waitfor "the turn's log shows" is Summarylabel.visible 1
has Summarylabel.text "End of turn number 1." || fail "the log box's text"
waitfor "the log box has the focus" is focus 104
# The line the game reads in the focused box is the box's selected text, for a screen reader's review.
markedisread() {
  local marked; marked=$(field Summarylabel.marked)
  [ -n "$marked" ] && [ "$(grep '^read: ' "$work/said.txt" | tail -n1)" = "read: $marked" ]
}
# The end of turn was spoken, so the box waits for a reading key.
key Down; waitfor "the log box's line being read is marked" markedisread
first=$(field Summarylabel.marked)
key Down; waitfor "Down marks the log's next line" eval '[ "$(field Summarylabel.marked)" != "$first" ] && markedisread'
grep -qF "say:   -End of turn number 1." "$work/said.txt" || fail "the end of turn was not spoken"
key Escape; waitfor "Escape closes the log box" is Summarylabel.visible 0
[ -s "$work/audio.raw" ] || fail "no sound reached Wine's audio"

quit

# 2. The title reader's channel: every sentence is the title, and the program's own keystroke is
# dropped (its Control would silence the voice and empty the title).
printf ' 2 \r\n 2 \r\n 0 \r\n' >"$work/dir/progress.ini"
start
welcome="Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu."
waitfor "the welcome is the title" titleis "$welcome"
key Down; waitfor "Down's entry is the title" titleis "Start new game"
key Down; waitfor "the next entry is the title" titleis "Test mission where you control 2 established heroes against many foes."
key Up; waitfor "Up's entry is spoken again" countis "Start new game" 2
waitfor "Up's entry is the title" titleis "Start new game"
countis "" 0 || fail "a key the program sent itself silenced the voice"
# A Control of the player's does silence it.
key ctrl; waitfor "the player's Control silences the voice" countis "" 1
quit

# 3. A screen reader runs (here on the JAWS channel, through the stand-in): it reads the focused
# boxes and the dialog itself, so the game reads nothing of them, while the reading keys reach the
# boxes and move their carets. The game still speaks its own sentences and reads its help.
printf ' 3 \r\n 2 \r\n 0 \r\n' >"$work/dir/progress.ini"
"$runner" "$probe" screenreader 1 </dev/null >/dev/null 2>&1 || fail "the probe could not set the screen reader's flag"
: >"$work/voice.log"
start
sayto() { grep -qxF -- "SayString($1, 0)" "$work/voice.log" 2>/dev/null; }
waitfor "the welcome reaches the screen reader" sayto "$welcome"
# Every list and box is named by its label, as the window's order gives it; the accessibility
# interface gives the boxes those names (Wine gives a list box none).
for named in "list1 Message log" "list2 Options" "list3 Enemy plans" "Summarylabel Turn log" "storylabel Story"; do
  control=${named%% *} name=${named#* }
  is "$control.label" "$name" || fail "$control is not labelled \"$name\": $(field "$control.label")"
  accessible=$(field "$control.name")
  [ -z "$accessible" ] || [ "$accessible" = "$name" ] || fail "$control's accessible name is \"$accessible\""
done
is Summarylabel.name "Turn log" && is storylabel.name "Story" || fail "the boxes' accessible names"
story="Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take them down.  Press Escape to continue."
key Down; waitfor "Down speaks the first entry" sayto "Start new game"
key Down; waitfor "Down speaks the test mission" said "Test mission where you control 2 established heroes against many foes."
key Return
waitfor "the story box shows" is storylabel.visible 1
waitfor "the story box has the focus" is focus 105
is storylabel.name "Story" || fail "the shown story box lost its name"
key Down; waitfor "Down moves the story box's caret" eval '[ "$(field storylabel.caret)" -gt 0 ]'
# The box's opening is over once Down has been handled: the game has read nothing of it, nor marked
# a line of its own; the caret is the box's.
! sayto "$story" || fail "the game read the story box itself"
is storylabel.marked "" || fail "the game marked the line it reads: $(field storylabel.marked)"
# The help is no control: the game reads it itself.
closings=$(grep -c '^sound: /sounds/Menu/previous.wav$' "$work/said.txt")
key F1; waitfor "F1 reads the help" grep -qF "SayString(Story box: " "$work/voice.log"
key Escape
waitfor "Escape closes the help, not the box" eval '[ "$(grep -c "^sound: /sounds/Menu/previous.wav$" "$work/said.txt")" -gt "$closings" ]'
is storylabel.visible 1 || fail "Escape closed the story box with the help"
key Escape; waitfor "Escape closes the story box" is storylabel.visible 0
key space; waitfor "Space selects Batman" sayto "Batman selected at location B 5."
key Down; waitfor "Down selects Move" is list2.selected 0
prompt="Enter N S E W to choose your direction, or leave blank to cancel."
key Return; waitfor "Enter on Move opens the direction dialog" is dialog "Choose direction"
is dialog.name "$prompt" || fail "the dialog's field is not named by its prompt: $(field dialog.name)"
key w; waitfor "the typed letter shows in the dialog" is dialog.typed w
key Return; waitfor "Batman moves" sayto "Batman moves to the West."
key shift+e; waitfor "the turn's log shows" is Summarylabel.visible 1
waitfor "the log box has the focus" is focus 104
key Down; waitfor "Down moves the log box's caret" eval '[ "$(field Summarylabel.caret)" -gt 0 ]'
is Summarylabel.marked "" || fail "the game marked the log's line it reads: $(field Summarylabel.marked)"
key Escape; waitfor "Escape closes the log box" is Summarylabel.visible 0
quit
# Nothing of the boxes or the dialog was read by the game: only the help's line.
! sayto "$prompt" || fail "the game read the dialog's prompt itself"
! sayto w || fail "the game echoed the typed letter itself"
grep '^read: ' "$work/said.txt" | grep -vq '^read: Story box: ' && fail "the game read a box or dialog: $(grep '^read: ' "$work/said.txt")"
"$runner" "$probe" screenreader 0 </dev/null >/dev/null 2>&1 || fail "the probe could not clear the screen reader's flag"

# 4. No sound device at all: the message box says so, and closing it ends the program.
printf 'pcm.!default { type hw card 97 }\n' >"$work/nosound.conf"
ALSA_CONFIG_PATH=$work/nosound.conf "$runner" "$program" --dir "$work/dir" --seed 5 </dev/null >/dev/null 2>&1 &
game=$!
message() { "$runner" "$probe" message 2>/dev/null | tr -d '\r' | grep -qF -- "$1"; }
waitfor "the message box shows" message "message=Unable to start DirectSound. Check to see that your sound card is properly installed."
is visible 0 || fail "the main window showed although the program cannot start"
box=$(xdotool search --onlyvisible --name '^Vantrel$' | head -n1)
[ -n "$box" ] && xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
ends "closing the message box did not end the program"
# 5. At 144 dots an inch the controls are half as large again.
setdpi 144
rm -f "$work/dir/progress.ini"
start
is list1.place 864,24,1046,377 && is list2.place 864,408,278,494 || fail "the lists at 144 dots an inch"
quit
setdpi 96
echo "the window plays the test mission with real keys, and drops its own keystroke; with a screen reader it leaves the boxes and dialogs to it; without sound it ends at its message; its controls follow the DPI"
