#!/usr/bin/env bash
# Starts grimsell on the test display with a sample job, closes its window the way a window
# manager's close button does, and checks that the program ends with 0 and writes nothing to its
# error output. Three runs: the job as opened; the job nudged and "Save your changes?" answered
# Save (the file holds the change); the same answered Don't save (the file is as it was). Save is
# clicked as a hand clicks, held a while and let go a pixel away; Don't save all at once.
#
# usage: close_test.sh <grimsell> <grimsell_test_display> <sample job> <design tokens>
set -u
exe=$1
display_tool=$2
sample=$3
tokens=$4
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: run under xvfb-run (scripts/test does)"
  exit 77
fi
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# The accent the prompt's Save button is filled with; the dim behind a prompt covers every other.
accent=$(python3 -c 'import json, sys
def find(v):
    if isinstance(v, dict):
        if v.get("name") == "chalk": return v["value"]["light"]
        v = list(v.values())
    if isinstance(v, list):
        for x in v:
            if (f := find(x)): return f
print(find(json.load(open(sys.argv[1]))) or "")' "$tokens")
[ -n "$accent" ] || { echo "no accent colour in $tokens"; exit 1; }

fail() {
  echo "$1"
  for f in out err; do [ -s "$run/$f.txt" ] && { echo "--- std$f:"; cat "$run/$f.txt"; }; done
  exit 1
}

# The waits have no count of their own: a loaded machine takes longer, and only the test's time
# limit ends a wait for something that never comes.
shot() { import -window "$win" "$run/shot.png" 2>/dev/null; }
corner() { convert "$run/shot.png" -format '%[hex:u.p{2,2}]' info:; }

# Starts the program on a fresh HOME with its own copy of the sample, and waits until its window
# has painted the job.
start() {
  run="$work/$1"
  job="$run/home/Documents/Vandrel Pro/jobs/$(basename "$sample")"
  mkdir -p "$(dirname "$job")"
  cp "$sample" "$job"
  HOME="$run/home" "$exe" "$job" >"$run/out.txt" 2>"$run/err.txt" &
  pid=$!
  win=""
  while [ -z "$win" ]; do
    kill -0 "$pid" 2>/dev/null || fail "grimsell ended before showing its window"
    sleep 0.2
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  done
  while :; do
    sleep 0.2
    shot && [ "$(convert "$run/shot.png" -format '%k' info:)" -gt 100 ] && break
  done
}

# Waits for the program to end: with 0, and not a word on stderr.
ends_quietly() {
  while kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
  wait "$pid"
  local code=$?
  pid=""
  [ "$code" -eq 0 ] || fail "$1: grimsell ended with $code, expected 0"
  [ -s "$run/err.txt" ] && fail "$1: grimsell wrote to its error output"
  echo "$1: ended with 0, nothing on stderr"
}

# Nudges every room (Ctrl+A, then an arrow, with the pointer on the plan so that the keys reach
# the window) and waits until the title shows unsaved changes. The pointer is left on the plan
# away from the middle, where the prompt comes, so that no button of the prompt is lit by it.
nudge() {
  xdotool mousemove --window "$win" 300 700
  xdotool key ctrl+a Right
  until xdotool getwindowname "$win" | grep -q '•$'; do sleep 0.2; done
}

# Asks the window to close, waits for "Save your changes?" (the dim behind it has reached the
# window's corner and the Save button has painted); the Save button's box is then bw x bh at
# bx, by.
prompt() {
  local before
  shot
  before=$(corner)
  "$display_tool" close "$win" || fail "the close request wasn't sent"
  while :; do
    sleep 0.2
    shot || continue
    [ "$(corner)" != "$before" ] || continue
    box=$(convert "$run/shot.png" -alpha off -fill black +opaque "$accent" -fill white \
      -opaque "$accent" -format '%@' info: | tr 'x+' '  ')
    read -r bw bh bx by <<<"$box"
    [ "$bw" -gt 10 ] && [ "$bw" -lt 300 ] && [ "$bh" -gt 10 ] && [ "$bh" -lt 100 ] && break
  done
}

start as_opened
"$display_tool" close "$win" || fail "the close request wasn't sent"
ends_quietly "closed as opened"

start saved
nudge
prompt
x=$((bx + bw / 2))
y=$((by + bh / 2))
xdotool mousemove --window "$win" "$x" "$y" mousedown 1
sleep 0.12
xdotool mousemove --window "$win" $((x + 1)) $((y + 1))
sleep 0.05
xdotool mouseup 1
ends_quietly "nudged, closed and saved"
cmp -s "$sample" "$job" && fail "the nudge wasn't saved"

start not_saved
nudge
prompt
# Don't save is the next button along: past the box's background to the right of Save.
y=$((by + bh / 2))
from=$((bx + bw + 2))
edge=$(convert "$run/shot.png" -crop "200x1+$from+$y" +repage txt:- |
  awk -F'[ ,:]+' 'NR == 2 { ground = $0; sub(/^[^#]*/, "", ground) }
    NR > 2 { c = $0; sub(/^[^#]*/, "", c); if (c != ground) { print $1; exit } }')
[ -n "$edge" ] || fail "no button after Save"
xdotool mousemove --window "$win" $((from + edge + 12)) "$y" click 1
ends_quietly "nudged, closed and not saved"
cmp -s "$sample" "$job" || fail "the job changed though its changes weren't saved"
exit 0
