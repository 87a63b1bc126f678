#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  - the whole program with its tests, as the Release build the game ships
#    as (GUI tests run offscreen; tests/xcb starts its own Xvfb on a free
#    display with openbox, so no display is needed); play.sh uses the same build;
#  - the core again with AddressSanitizer and UndefinedBehaviorSanitizer,
#    its tests, and the level-file, level-source, replay and solutions-file
#    fuzzers for a bounded time.
# Both builds treat warnings in our own code as errors (OZZLE_WERROR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOZZLE_WERROR=ON
cmake --build "$root/build" -j "$jobs"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== Core under sanitizers, and fuzzing"
sanitizers="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$sanitizers -O1" \
  -DOZZLE_CORE_ONLY=ON -DOZZLE_FUZZ=ON -DOZZLE_BENCH=OFF -DOZZLE_WERROR=ON
cmake --build "$root/build-sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"
