#!/usr/bin/env bash
# The game's CPU use and start-up time on a virtual display, side by side with
# a bare Qt window animated at the same tick rate, all in one run:
#   bash bench/cpu/run.sh [build folder]      (default: build)
# For each zoom (1x and 3x) it starts the game with settings of its own, waits
# for the title, reads the process's CPU time over 10 s on the title screen,
# starts a game (Game, New with the keyboard) and reads it over 10 s while the
# game runs at the default speed; then the bare window at the same size.
# Then the start-up time to the first painted title frame (median of 7), and
# one tick with its drawing at 4x (ozzle_tick_bench).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
bin=$build/bin
seconds=${OZZLE_BENCH_SECONDS:-10}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A screen large enough for the window at 4x.
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 2600x1800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <&3
export DISPLAY=:$display
exec 3>&-

ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() {  # utime + stime of a process, in clock ticks
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Percent of one core a process uses over $seconds.
cpu_percent() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$seconds"
  after=$(cpu_ticks "$1")
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

settings_for_zoom() {  # a settings folder of its own, at a zoom
  local dir=$work/config-$1
  mkdir -p "$dir/Ozzle"
  # The bench measures a running game: turning away must not pause it.
  printf '[1.0]\nZoom=%s\nPauseWhenInactive=0\n' "$1" >"$dir/Ozzle/Ozzle.conf"
  echo "$dir"
}

wait_window() {  # the id of the first visible window named $1
  xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

declare -A result
for zoom in 1 3; do
  config=$(settings_for_zoom "$zoom")
  (cd "$bin" && XDG_CONFIG_HOME=$config exec ./ozzle) >"$work/ozzle-$zoom.log" 2>&1 &
  game=$!
  pids+=("$game")
  window=$(wait_window "Ozzle's Garden")
  sleep 2
  result[title-$zoom]=$(cpu_percent "$game")
  xdotool windowfocus --sync "$window"
  xdotool key --window "$window" alt+g
  sleep 0.3
  xdotool key --window "$window" n
  sleep 1
  result[game-$zoom]=$(cpu_percent "$game")
  import -window root "$work/game-$zoom.png" 2>/dev/null || true
  kill "$game"
  wait "$game" 2>/dev/null || true

  "$bin/ozzle_bare_window" --zoom "$zoom" >/dev/null 2>&1 &
  bare=$!
  pids+=("$bare")
  wait_window "bare window" >/dev/null
  sleep 2
  result[bare-$zoom]=$(cpu_percent "$bare")
  kill "$bare"
  wait "$bare" 2>/dev/null || true
done

# Start-up: from just before the process starts to its first painted frame.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
startup() {
  for _ in 1 2 3 4 5 6 7; do
    local t0 t1
    t0=$(date +%s%N)
    t1=$("$@" 2>/dev/null | tail -n 1)
    echo $(((t1 - t0) / 1000000))
  done | median
}
config=$(settings_for_zoom 1)
game_start=$(cd "$bin" && XDG_CONFIG_HOME=$config startup ./ozzle_startup_probe)
bare_start=$(startup "$bin/ozzle_bare_window" --first-paint)

echo "CPU, percent of one core over ${seconds} s (tick 55 ms), game | bare Qt window of the same size:"
for zoom in 1 3; do
  printf '  %sx  title screen %5s %% | %5s %%    game running %5s %% | %5s %%\n' "$zoom" \
    "${result[title-$zoom]}" "${result[bare-$zoom]}" "${result[game-$zoom]}" "${result[bare-$zoom]}"
done
echo "Start-up to the first painted frame (median of 7): game $game_start ms | bare Qt window $bare_start ms" \
  "(the game takes $((game_start - bare_start)) ms more)"
XDG_CONFIG_HOME=$(settings_for_zoom 4) "$bin/ozzle_tick_bench" --zoom 4 --ticks 2000 2>/dev/null
if [[ -n "${OZZLE_BENCH_SHOTS:-}" ]]; then cp "$work"/game-*.png "$OZZLE_BENCH_SHOTS/"; fi
