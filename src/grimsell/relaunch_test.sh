#!/usr/bin/env bash
# Starts a copy of the program whose build tries a renderer it can't paint before OpenGL, on the
# test display and with a scratch home. The first process must record the failed renderer, start
# itself again with OpenGL and end with 0; the second must paint, log its start with the earlier
# try and save OpenGL as the renderer that works. Then the second one is closed by its process id.
set -u
exe=$1
if [ -z "${DISPLAY:-}" ]; then
  echo "no display: run under xvfb-run (scripts/test does)"
  exit 77
fi
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
log="$work/.local/state/Vandrel Pro/start.log"
saved="$work/Documents/Vandrel Pro/graphics.txt"

# Only what the display needs: no variable of the caller's may steer the renderer or the folders.
env -i HOME="$work" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin ${XAUTHORITY:+XAUTHORITY="$XAUTHORITY"} \
  "$exe" >"$work/out.txt" 2>&1
code=$?
[ "$code" -eq 0 ] || { echo "the first process ended with $code, expected 0"; cat "$work/out.txt"; exit 1; }

# However long a loaded machine takes to start and paint: the test's time limit ends a wait for a
# relaunch that never paints.
until grep -q ': Started with OpenGL$' "$log" 2>/dev/null; do sleep 0.2; done
pid=$(sed -n 's/^   Process: \([0-9][0-9]*\)$/\1/p' "$log" | head -n 1)
[ -n "$pid" ] || { echo "no process id in the start log"; cat "$log"; exit 1; }

fail() { echo "$1"; echo "--- start log:"; cat "$log"; echo "--- output:"; cat "$work/out.txt"; exit 1; }
# The relaunch is this executable again, asked for OpenGL by name.
[ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$exe")" ] || fail "process $pid isn't $exe"
args=$(tr '\0' ' ' <"/proc/$pid/cmdline")
[ "$args" = "$(readlink -f "$exe") --renderer glow " ] || fail "relaunched as: $args"

# The first process's entry, then the second's, each with the failed try.
expected_try="   wgpu (wgpu): wgpu isn't in this build of Vandrel Pro."
failed=$(grep -n ": wgpu didn't start$" "$log" | cut -d: -f1)
started=$(grep -n ': Started with OpenGL$' "$log" | cut -d: -f1)
[ -n "$failed" ] || fail "no entry for the renderer that failed"
[ "$failed" -lt "$started" ] || fail "the entries are out of order"
[ "$(sed -n "$((failed + 1))p" "$log")" = "$expected_try" ] || fail "the failed entry lacks its try"
[ "$(sed -n "$((failed + 2))p" "$log")" = "   Trying OpenGL (glow) next." ] ||
  fail "the failed entry doesn't name the next renderer"
[ "$(sed -n "$((started + 1))p" "$log")" = "$expected_try" ] || fail "the start entry lacks the try"
sed -n "$((started + 2))p" "$log" | grep -q '^   Graphics: OpenGL' || fail "the start entry lacks the graphics"
[ "$(head -n 1 "$saved" 2>/dev/null)" = "glow" ] || fail "graphics.txt doesn't hold glow"
grep -q "isn't in this build" "$work/out.txt" || fail "the refusal wasn't printed"

echo "relaunched as process $pid, painted with OpenGL"
kill "$pid"
pid=""
exit 0
