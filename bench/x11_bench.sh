#!/usr/bin/env bash
# Start-up, tick rate, CPU, memory and size of the release program in a private Xvfb, measured
# from outside with window_watch: prints the median of N runs of each figure, then the Google
# Benchmark figures of sdl_bench in the same X server. Usage: bash bench/x11_bench.sh [N] (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}

bash scripts/setup
cmake --preset release >/dev/null
cmake --build --preset release --target qlm window_watch sdl_bench >/dev/null
program=build/release/viewer/qlm
watch=build/release/bench/window_watch

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes the display number it took to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break  # it gave up
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "x11_bench: Xvfb did not start (no display reported within 10 s); its output:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { grep -o "$1=[-0-9.]*" | cut -d= -f2; }

# Start-ups: from the start of the program to its window mapped and to frame 0 whole on screen.
for _ in $(seq "$runs"); do "$watch" "$program" >>"$work/start"; done
# Plays: 4 s of ticks at speed 0 (the pointer on the inner area's top-left pixel).
for _ in $(seq "$runs"); do "$watch" -p 4 -x "$xvfb_pid" "$program" >>"$work/play"; done

echo "runs: $runs start-ups and $runs plays of 4 s, display $DISPLAY"
echo "window mapped, ms (median):            $(field map_ms <"$work/start" | median)"
echo "frame 0 on screen, ms (median):        $(field frame0_ms <"$work/start" | median)"
echo "peak memory at frame 0, kB (median):   $(field peak_kb <"$work/start" | median)"
echo "peak memory playing, kB (median):      $(field peak_kb <"$work/play" | median)"
echo "screen updates a second at k = 0:      $(field updates_per_s <"$work/play" | median)"
echo "CPU playing, cores (median):           $(field cpu_cores <"$work/play" | median)"
echo "X server CPU playing, cores (median):  $(field server_cpu_cores <"$work/play" | median)"
echo "binary size, bytes:                    $(stat -c %s "$program")"
echo
build/release/bench/sdl_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
