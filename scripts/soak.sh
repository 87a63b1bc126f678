#!/usr/bin/env bash
# A soak the team runs by hand before calling hostile input handled; it is not
# part of scripts/test.sh.
#
#   bash scripts/soak.sh MINUTES [SEED]
#
# Builds the whole program and the fuzzers with AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-soak/), then for MINUTES at once:
#  - runs every libFuzzer target in turn, each for its share of the time, on a
#    copy of its seeds;
#  - drives the game's window under Xvfb with openbox and a seeded random
#    monkey: game keys, menu shortcuts and menus by their letters, clicks and
#    drags anywhere in the window (the editor's palette and map, the replay
#    bar, the title's table), dialogs opened and closed. A run that ends (a
#    close, a crash) is started again with the next seed.
# Prints the executions, the seeds and every finding: a sanitizer report, a
# crash, or a stall (the window's thread answering nothing for 20 seconds
# while the monkey is at it). Exit status 0 when nothing was found.
# Run as root, the game runs as "nobody", so a monkey in a file dialog can
# write nowhere but its own temporary folder.
set -euo pipefail
minutes=${1:-}
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/soak.sh MINUTES [SEED]" >&2
  exit 2
fi
seed=${2:-$(date +%s)}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-soak"
jobs=$(nproc)
bash "$root/scripts/deps.sh"

echo "== Building the program and the fuzzers with sanitizers ($build)"
sanitizers="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$sanitizers -O1" "${launcher[@]}" \
  -DOZZLE_FUZZ=ON -DOZZLE_BENCH=OFF -DOZZLE_WERROR=OFF >/dev/null
fuzzers=(level_file_fuzzer level_source_fuzzer replay_file_fuzzer solutions_file_fuzzer)
cmake --build "$build" -j "$jobs" --target ozzle ozzle_help fuzz_seed_files "${fuzzers[@]}"

work=$(mktemp -d /tmp/ozzle-soak.XXXXXX)
chmod 755 "$work"
end=$((SECONDS + minutes * 60))
echo "== Soaking for $minutes minutes, seed $seed (work folder $work)"

# --- The fuzzers, one after another, in the background ----------------------
share=$((minutes * 60 / ${#fuzzers[@]}))
(
  for fuzzer in "${fuzzers[@]}"; do
    case $fuzzer in
      replay_file_fuzzer) seeds="$build/tests/fuzz/replay-seeds" ;;
      solutions_file_fuzzer) seeds="$build/tests/fuzz/solutions-seeds" ;;
      *) seeds="$build/tests/fuzz/seeds" ;;
    esac
    corpus="$work/$fuzzer-corpus"
    mkdir -p "$corpus" "$work/$fuzzer-findings"
    cp -r "$seeds/." "$corpus/"
    status=0
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/bin/$fuzzer" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -seed="$seed" -artifact_prefix="$work/$fuzzer-findings/" "$corpus" >"$work/$fuzzer.log" 2>&1 || status=$?
    echo "$fuzzer $status" >>"$work/fuzzers.done"
  done
) &
fuzzing=$!

# --- The window under Xvfb and openbox --------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 100); do
  display=$(tr -dc 0-9 <"$work/display" 2>/dev/null || true)
  [[ -n "$display" ]] && break
  sleep 0.1
done
if [[ -z "$display" ]]; then
  echo "Xvfb did not start" >&2
  exit 2
fi
export DISPLAY=":$display"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.1
done

cleanup() {
  kill "$fuzzing" 2>/dev/null || true
  [[ -n "${game:-}" ]] && kill "$game" 2>/dev/null || true
  kill "$wm" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# The game from a folder of its own: what the monkey saves lands there.
program="$work/program"
mkdir -p "$program"
cp -r "$build/bin/." "$program/"
rm -f "$program"/*_fuzzer "$program"/*_tests "$program"/fuzz_seeds
as_player=()
if [[ $(id -u) == 0 ]]; then
  as_player=(runuser -u nobody --)
  chown -R nobody "$program"
fi

runs=0
actions=0
findings=()

# The window's thread: how often it has gone to sleep to wait for events.
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/task/$1/status" 2>/dev/null || echo gone; }

# Sets `key` (no subshell: the seeded sequence must stay the shell's own).
random_key() {
  local keys=(Left Right Up Down Left Right Up Down space Return Escape Tab
    ctrl+p ctrl+s ctrl+q ctrl+m ctrl+z ctrl+y ctrl+t ctrl+r ctrl+k ctrl+1 ctrl+2 ctrl+3 ctrl+4 ctrl+5 ctrl+6
    ctrl+c ctrl+x ctrl+v ctrl+h ctrl+j ctrl+plus ctrl+minus F11 a b c x y z 1 2 3 w s d)
  key=${keys[RANDOM % ${#keys[@]}]}
}

# One thing a player might do; keys go to whatever has the focus, a dialog too.
monkey_step() {
  local window=$1 x y w h
  case $((RANDOM % 12)) in
    0 | 1 | 2) # walk: an arrow held a while
      local arrow=(Left Right Up Down)
      arrow=${arrow[RANDOM % 4]}
      xdotool keydown "$arrow"
      sleep "0.$((RANDOM % 9 + 1))"
      xdotool keyup "$arrow"
      ;;
    3 | 4)
      random_key
      xdotool key "$key"
      ;;
    5) # a menu by its letter, then an item by its letter or by the arrows
      local menus=(g l f o t h v)
      xdotool key "alt+${menus[RANDOM % ${#menus[@]}]}"
      sleep 0.2
      if ((RANDOM % 2)); then
        local letters=(n p w r o e s l c a t u i f h x g k)
        xdotool key "${letters[RANDOM % ${#letters[@]}]}"
      else
        xdotool key --repeat $((RANDOM % 6 + 1)) Down
        xdotool key Return
      fi
      ;;
    6) # a new game from the title, a game started from the menu
      xdotool key alt+g n
      ;;
    7 | 8 | 9) # a click or a drag anywhere in the window
      eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 0
      w=${WIDTH:-640} h=${HEIGHT:-480}
      x=$((RANDOM % w)) y=$((RANDOM % h))
      xdotool mousemove --window "$window" "$x" "$y"
      case $((RANDOM % 4)) in
        0) xdotool click --repeat 2 1 ;;
        1) xdotool mousedown 1 mousemove --window "$window" $((RANDOM % w)) $((RANDOM % h)) mouseup 1 ;;
        2) xdotool click 3 ;;
        *) xdotool click 1 ;;
      esac
      ;;
    10) # the bottom of the window: the replay bar while a replay is watched
      eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || return 0
      xdotool mousemove --window "$window" $((RANDOM % ${WIDTH:-640})) $((${HEIGHT:-480} - 1 - RANDOM % 40)) click 1
      ;;
    11) # a dialog closed, whichever has the focus
      if ((RANDOM % 2)); then xdotool key Escape; else xdotool key Return; fi
      ;;
  esac
  sleep "0.0$((RANDOM % 9 + 1))"
}

while ((SECONDS < end)); do
  runs=$((runs + 1))
  run_seed=$((seed + runs))
  RANDOM=$run_seed
  home="$work/home-$runs"
  mkdir -p "$home"
  chmod 700 "$home"
  if [[ ${#as_player[@]} -gt 0 ]]; then chown nobody "$home"; fi
  log="$work/window-$runs.log"
  (cd "$program" && exec "${as_player[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$program/ozzle") >"$log" 2>&1 &
  launcher=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^Ozzle's Garden" 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  game=$(pgrep -n -f "^$program/ozzle\$" || true)
  echo "window run $runs: seed $run_seed, window ${window:-not found}"
  last=$( [[ -n "$game" ]] && wakeups "$game" || echo none)
  quiet_since=$SECONDS
  while ((SECONDS < end)) && kill -0 "$launcher" 2>/dev/null; do
    # Dialogs take the focus as they open; now and then one of the game's
    # windows, the main one or a dialog, gets it (a dialog left open disables
    # the main window, and only its own keys close it).
    if [[ -n "$game" ]] && ((RANDOM % 8 == 0)); then
      mapfile -t shown < <(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true)
      ((${#shown[@]})) && xdotool windowactivate "${shown[RANDOM % ${#shown[@]}]}" 2>/dev/null || true
    fi
    for _ in 1 2 3 4 5; do
      monkey_step "${window:-0}" || true
      actions=$((actions + 1))
    done
    [[ -n "$game" ]] || continue
    now=$(wakeups "$game")
    if [[ "$now" != "$last" ]]; then
      last=$now
      quiet_since=$SECONDS
    elif ((SECONDS - quiet_since >= 20)); then
      findings+=("stall in window run $runs (seed $run_seed): its thread answered nothing for 20 s; see $log")
      if command -v gdb >/dev/null; then
        gdb -p "$game" -batch -ex "thread apply all bt" >>"$log" 2>&1 || true
      fi
      kill -9 "$game" 2>/dev/null || true
      break
    fi
  done
  # How the screen looked when the run ended (kept with the logs).
  import -window root "$work/window-$runs.png" 2>/dev/null || true
  if kill -0 "$launcher" 2>/dev/null; then
    kill "$game" 2>/dev/null || true
    sleep 1
    kill -9 "$game" 2>/dev/null || true
  fi
  status=0
  wait "$launcher" || status=$?
  game=""
  if grep -qE "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer" "$log"; then
    findings+=("sanitizer report in window run $runs (seed $run_seed): $log")
  elif ((status >= 128 && status != 143 && status != 137)); then
    findings+=("window run $runs (seed $run_seed) ended by signal $((status - 128)): $log")
  fi
done

wait "$fuzzing" || true
echo
echo "== Figures"
for fuzzer in "${fuzzers[@]}"; do
  executions=$(awk '/stat::number_of_executed_units/ {print $NF}' "$work/$fuzzer.log" 2>/dev/null | tail -1)
  status=$(awk -v f="$fuzzer" '$1 == f {print $2}' "$work/fuzzers.done" 2>/dev/null)
  echo "$fuzzer: ${executions:-?} executions in ${share} s, seed $seed, exit ${status:-?}"
  if [[ "${status:-1}" != 0 ]]; then
    findings+=("$fuzzer found a problem: $work/$fuzzer.log, $work/$fuzzer-findings/")
  fi
done
echo "window: $runs runs (seeds $((seed + 1)) to $((seed + runs))), $actions monkey actions in $minutes minutes"
if ((${#findings[@]})); then
  echo "findings: ${#findings[@]}"
  printf '  %s\n' "${findings[@]}"
  exit 1
fi
echo "findings: none"
# The logs and the screens at the end of each window run stay.
rm -rf "$work/program" "$work"/*-corpus "$work"/home-*
echo "logs: $work"
