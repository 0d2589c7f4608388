#!/usr/bin/env bash
# Starts grimsell on the test display, waits for its window, takes a screenshot, checks that the
# window has its size and title and is not blank, then closes the program by its process id.
set -u
exe=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: run under xvfb-run (scripts/test does)"
  exit 77
fi
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# The local app folder follows HOME too, never the caller's state folder.
env -u XDG_STATE_HOME HOME="$work" "$exe" >"$work/out.txt" 2>&1 &
pid=$!

# The waits below have no count of their own: a loaded machine takes longer to start and paint,
# and only the test's time limit ends a wait for a window that never comes.
win=""
while [ -z "$win" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "grimsell ended before showing its window:"; cat "$work/out.txt"; exit 1
  fi
  sleep 0.2
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
done

geometry=$(xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
[ "$geometry" = "1500x920" ] || { echo "window is $geometry, expected 1500x920"; exit 1; }

# Look at it until it has painted: its first frame waits for the fonts to be baked and handed
# to the graphics driver, which takes a while on a busy machine.
colours=0
until [ "$colours" -gt 2 ]; do
  sleep 0.5
  import -window "$win" "$work/shot.png" || { echo "screenshot failed"; exit 1; }
  colours=$(convert "$work/shot.png" -format '%k' info:)
done
title=$(xdotool getwindowname "$win")
echo "window $win: $geometry, $colours colours, titled $title"
case $title in
  *"Vandrel Pro") ;;
  *) echo "the window's title doesn't end in the program's name"; exit 1 ;;
esac
[ -n "${GRIMSELL_SHOT:-}" ] && cp "$work/shot.png" "$GRIMSELL_SHOT"

kill "$pid"
wait "$pid" 2>/dev/null
exit 0
