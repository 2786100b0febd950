#!/usr/bin/env bash
# Start-up, tick rate, memory and size of the release program in a private Xvfb, measured from
# outside with xwatch: prints the median of N runs of each figure, then the Google Benchmark
# figures of sdl_bench in the same X server. Usage: bash bench/x11_bench.sh [N]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
program=build/release/viewer/qlm

work=$(mktemp -d)
xvfb_pid=
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

gcc -O2 -o "$work/xwatch" ../shared/tools/xwatch.c -lX11 -lXdamage -lXfixes 2>/dev/null ||
  gcc -O2 -o "$work/xwatch" "${XWATCH_SOURCE:?set XWATCH_SOURCE to xwatch.c}" -lX11 -lXdamage -lXfixes

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { grep -o "$1=[-0-9.]*" | cut -d= -f2; }

# Time to the first frame: from the fork of the program to frame 0 whole on the screen.
: >"$work/start"
for _ in $(seq "$runs"); do
  "$work/xwatch" -T 10 -D 300 -L 120000 -- "$program" 2>/dev/null >>"$work/start" || true
done

# Ticks at speed 0: the pointer goes to the inner top-left pixel (k = 0) once the frames are in;
# the move takes effect after the first tick, which still counts to the start value. Two play
# times with the same start give the rate of the quick ticks alone from their difference.
# The window lies centred on the 1280 x 1024 screen; its inner area starts at client (2, 2).
play() {
  (sleep 0.5; xdotool mousemove $(((1280 - 472) / 2 + 2)) $(((1024 - 552) / 2 + 2))) &
  "$work/xwatch" -T 10 -D 300 -L 120000 -P "$1" -x "$xvfb_pid" -- "$program" 2>/dev/null || true
  wait
}
: >"$work/rate"
for _ in $(seq "$(( (runs + 2) / 3 ))"); do
  short=$(play 4)
  long=$(play 8)
  echo "$short" >>"$work/play"
  echo "$long" >>"$work/play"
  a=$(echo "$short" | field dmg_batches); ta=$(echo "$short" | field play_s)
  b=$(echo "$long" | field dmg_batches); tb=$(echo "$long" | field play_s)
  awk -v a="$a" -v b="$b" -v ta="$ta" -v tb="$tb" 'BEGIN { printf "%.0f\n", (b - a) / (tb - ta) }' >>"$work/rate"
done

echo "runs: $runs start-ups, $(wc -l <"$work/rate") pairs of plays, display $DISPLAY"
echo "window mapped, ms (median):          $(field map_ms <"$work/start" | median)"
echo "frame 0 on screen, ms (median):      $(field first_ms <"$work/start" | median)"
echo "peak memory at frame 0, kB (median): $(field vmhwm_kb <"$work/start" | median)"
echo "peak memory playing, kB (median):    $(field vmhwm_kb <"$work/play" | median)"
echo "screen updates a second at k = 0:    $(median <"$work/rate")"
echo "binary size, bytes:                  $(stat -c %s "$program")"
echo
build/release/bench/sdl_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
