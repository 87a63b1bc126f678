#!/usr/bin/env bash
# Real playback: starts a private PulseAudio server with only a null sink,
# records its monitor while the probe plays an effect, the game's music and a
# one-second piece that must loop at its end, then has the probe check the
# recording. Stops the server by its process id. Exit 77 (skipped) when
# PulseAudio is not installed or will not start.
#
# Playing in real time, a machine busy with other work drops stretches of
# sound and restarts the loop late. A failed check on a recording with such
# dropouts, made while the machine had more to run than it has cores, judges
# nothing: it is played and recorded again, up to three times. A failed check
# on a clean recording, or with dropouts on an idle machine (where they are
# ours), fails the test at once. When every attempt dropped out on a busy
# machine, the test is skipped and says so: how fast the sound keeps up is for
# the benchmarks, not the tests.
#
#   real_playback.sh PROBE MUSIC.mid OZZLE-AUDIO [KEEP.wav]
set -u
probe=$1 music=$2 tool=$3 keep=${4:-}

for program in pulseaudio parec pactl; do
  if ! command -v "$program" >/dev/null; then
    echo "SKIPPED: $program is not installed (scripts/deps.sh installs pulseaudio and pulseaudio-utils)"
    exit 77
  fi
done

dir=$(mktemp -d)
server_pid='' recorder_pid=''
cleanup() {
  [[ -n $recorder_pid ]] && kill "$recorder_pid" 2>/dev/null && wait "$recorder_pid" 2>/dev/null
  [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# Everything the server and its clients keep goes into the temporary folder.
export HOME=$dir XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
export PULSE_RUNTIME_PATH=$dir/pulse PULSE_STATE_PATH=$dir/state PULSE_SERVER=unix:$dir/native
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$dir/server.log" \
  --load="module-null-sink sink_name=ozzle_null rate=44100 channels=2" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" &
server_pid=$!
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "SKIPPED: the private PulseAudio server did not start:"
  cat "$dir/server.log" 2>/dev/null
  exit 77
fi
pactl set-default-sink ozzle_null

# One second at 120 a minute: a short piano note, then rests.
printf 'tempo 120\ntime 2/4\ntrack Piano\n  program 1\n  C5/16 r/16 r/8 r/4 |\n' >"$dir/loop.txt"
"$tool" midi "$dir/loop.txt" "$dir/loop.mid" || exit 1

play_and_check() {
  parec -d ozzle_null.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 >"$dir/rec.raw" &
  recorder_pid=$!
  # The recorder takes a moment before the monitor's sound reaches the file.
  for _ in $(seq 100); do
    (($(stat -c %s "$dir/rec.raw") >= 44100 * 4 / 2)) && break
    sleep 0.05
  done
  "$probe" play "$music" "$dir/loop.mid"
  local status=$?
  sleep 0.5
  kill "$recorder_pid" && wait "$recorder_pid" 2>/dev/null
  recorder_pid=''
  if [[ $status -eq 77 ]]; then
    echo "SKIPPED: the probe found no sound device on the private server"
    exit 77
  fi
  [[ $status -eq 0 ]] || exit "$status"
  if [[ -n $keep ]] && command -v sox >/dev/null; then
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$dir/rec.raw" "$keep"
  fi
  "$probe" check "$dir/rec.raw"  # 0 passed, 1 failed, 2 dropped out: not judged
}

busy() {  # the last minute's load average at or above the number of cores
  awk -v cores="$(nproc)" '{ exit !($1 >= cores) }' /proc/loadavg
}

for attempt in 1 2 3; do
  echo "playing, attempt $attempt of 3"
  play_and_check
  status=$?
  ((status == 2)) || exit "$status"
  if ! busy; then
    echo "FAILED: the sound dropped out while the machine was not busy ($(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores)"
    exit 1
  fi
done
echo "SKIPPED: the sound dropped out in every attempt; the machine is too busy to judge real playback"
exit 77
