#!/bin/sh
# Remakes the default levels' solutions in assets/levels/default.solutions from
# assets/levels/solutions/X.route, for every level (or the letters given):
# ozzle-solve plays each route on the level source into a replay, and
# ozzle-levels record keeps it as that level's solution, with the fingerprint
# of the level as default.txt has it now.
#   tools/solve/remake_solutions.sh BUILD_DIR [LETTERS]
set -e
build=${1:?usage: remake_solutions.sh BUILD_DIR [LETTERS]}
letters=${2:-ABCDEFGHIJ}
here=$(cd "$(dirname "$0")/../.." && pwd)
dir=$here/assets/levels/solutions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/ozzle-levels" encode "$here/assets/levels/default.txt" "$work/default.pbl"
n=0
for letter in A B C D E F G H I J; do
  n=$((n + 1))
  case $letters in *$letter*) ;; *) continue ;; esac
  [ -f "$dir/$letter.route" ] || continue
  "$build/bin/ozzle-solve" "$here/assets/levels/default.txt" $n "$dir/$letter.route" "$work/$letter.replay"
  "$build/bin/ozzle-levels" record "$work/default.pbl" $letter "$work/$letter.replay" \
    "$here/assets/levels/default.solutions"
done
