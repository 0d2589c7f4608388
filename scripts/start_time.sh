#!/usr/bin/env bash
# Times the start of the real program, from outside, for one or more builds side by side: each
# run starts the program on a job file under the given X display with a fresh home folder and
# watches the screen (start_watch.c) until it settles. Runs alternate between the builds so that
# the machine's load falls on them alike; the medians are printed per build.
#
#   scripts/start_time.sh DISPLAY RUNS JOB.json GRIMSELL [GRIMSELL...]
#
# A program named "floor" is start_floor.c, the least any GLFW and OpenGL program does to show a
# painted window: timed in the same runs, it is what the display and the graphics driver cost.
#
# The job is copied under a name of its own into a fresh jobs folder each run (so the start is
# not a first start with its guide); a build that writes its start's steps gets a table of them.
#
# "window" is the first change of the screen (the window came up), "painted" the last one (the
# job window as it then stays). The display must be free of other windows (a bare Xvfb). Each
# run is watched for START_LIMIT_MS (6000 unless given): long enough for a loaded machine.
set -euo pipefail
if [ $# -lt 4 ]; then
  echo "usage: $0 DISPLAY RUNS JOB.json GRIMSELL [GRIMSELL...]" >&2
  exit 2
fi
display=$1
runs=$2
job=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/start_watch" "$here/start_watch.c" -lX11 -ldl
for program in "$@"; do
  if [ "$program" = floor ]; then
    cc -O2 -o "$work/floor" "$here/start_floor.c" -lglfw -lGL
    break
  fi
done

declare -A firsts painteds
for ((r = 1; r <= runs; r++)); do
  index=0
  for program in "$@"; do
    index=$((index + 1))
    home="$work/home"
    jobs="$home/Documents/Vandrel Pro/jobs"
    rm -rf "$home"
    mkdir -p "$jobs"
    # Under a name of the user's own, in the jobs folder the program lists: an empty jobs folder
    # (or one of samples alone) would be a first start, which shows the getting-started guide
    # over the job window.
    cp "$job" "$jobs/start-time.json"
    run=$program
    [ "$program" = floor ] && run="$work/floor"
    line=$(cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_STATE_HOME="$home/.state" XDG_DATA_HOME="$home/.data" \
      "$work/start_watch" "$display" "${START_LIMIT_MS:-6000}" "$run" "$jobs/start-time.json" 2>"$work/steps")
    first=$(echo "$line" | awk '{print $2}')
    painted=$(echo "$line" | awk '{print $4}')
    grep '^start: ' "$work/steps" | sed "s/^start: //" >>"$work/steps.$index" || true
    firsts[$program]+="$first "
    painteds[$program]+="$painted "
    echo "run $r $program: window $first ms, painted $painted ms" >&2
  done
done

# The builds that write their start's steps (GRIMSELL_START_TIMES, set by start_watch) get a
# table of each step's median time since the program was started.
index=0
for program in "$@"; do
  index=$((index + 1))
  [ -s "$work/steps.$index" ] || continue
  echo "$program: steps, median ms since start over $runs runs"
  python3 - "$work/steps.$index" <<'PY'
import statistics, sys
order, times = [], {}
for line in open(sys.argv[1]):
    ms, _, step = line.strip().partition(" ")
    if step not in times:
        order.append(step)
        times[step] = []
    times[step].append(float(ms))
for step in order:
    print(f"  {statistics.median(times[step]):8.1f}  {step}")
PY
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for program in "$@"; do
  echo "$program: median window $(echo "${firsts[$program]}" | median) ms," \
    "painted $(echo "${painteds[$program]}" | median) ms over $runs runs"
done
