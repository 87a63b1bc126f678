#!/bin/sh
# Remakes the solutions' replays from their routes for every level (or the
# letters given), playing each route on the level source with ozzle-solve.
# The default set's are in assets/levels/solutions/, another set's (orchard, thornwood)
# in assets/levels/solutions/SET/.
#   tools/solve/remake_solutions.sh BUILD_DIR [LETTERS] [SET]
set -e
build=${1:?usage: remake_solutions.sh BUILD_DIR [LETTERS] [SET]}
letters=${2:-ABCDEFGHIJ}
set_name=${3:-default}
here=$(cd "$(dirname "$0")/../.." && pwd)
dir=$here/assets/levels/solutions
[ "$set_name" = default ] || dir=$dir/$set_name
n=0
for letter in A B C D E F G H I J; do
  n=$((n + 1))
  case $letters in *$letter*) ;; *) continue ;; esac
  [ -f "$dir/$letter.route" ] || continue
  "$build/bin/ozzle-solve" "$here/assets/levels/$set_name.txt" $n "$dir/$letter.route" "$dir/$letter.replay"
done
