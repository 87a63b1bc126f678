#!/bin/sh
# Remakes assets/levels/solutions/X.replay from X.route for every level (or the
# letters given), playing each route on the level source with ozzle-solve.
#   tools/solve/remake_solutions.sh BUILD_DIR [LETTERS]
set -e
build=${1:?usage: remake_solutions.sh BUILD_DIR [LETTERS]}
letters=${2:-ABCDEFGHIJ}
here=$(cd "$(dirname "$0")/../.." && pwd)
dir=$here/assets/levels/solutions
n=0
for letter in A B C D E F G H I J; do
  n=$((n + 1))
  case $letters in *$letter*) ;; *) continue ;; esac
  [ -f "$dir/$letter.route" ] || continue
  "$build/bin/ozzle-solve" "$here/assets/levels/default.txt" $n "$dir/$letter.route" "$dir/$letter.replay"
done
