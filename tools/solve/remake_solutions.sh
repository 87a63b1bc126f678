#!/bin/sh
# Remakes a level set's solutions file, assets/levels/SET.solutions, from the
# routes in assets/levels/solutions/ (the default set) or
# assets/levels/solutions/SET/ (orchard, thornwood), for every level or the
# letters given: ozzle-solve plays each route on the level source into a
# replay, and ozzle-levels record keeps it as that level's solution, with the
# fingerprint of the level as the source has it now.
#   tools/solve/remake_solutions.sh BUILD_DIR [LETTERS] [SET]
set -e
build=${1:?usage: remake_solutions.sh BUILD_DIR [LETTERS] [SET]}
letters=${2:-ABCDEFGHIJ}
set_name=${3:-default}
here=$(cd "$(dirname "$0")/../.." && pwd)
dir=$here/assets/levels/solutions
[ "$set_name" = default ] || dir=$dir/$set_name
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/ozzle-levels" encode "$here/assets/levels/$set_name.txt" "$work/$set_name.pbl"
n=0
for letter in A B C D E F G H I J; do
  n=$((n + 1))
  case $letters in *$letter*) ;; *) continue ;; esac
  [ -f "$dir/$letter.route" ] || continue
  "$build/bin/ozzle-solve" "$here/assets/levels/$set_name.txt" $n "$dir/$letter.route" "$work/$letter.replay"
  "$build/bin/ozzle-levels" record "$work/$set_name.pbl" $letter "$work/$letter.replay" \
    "$here/assets/levels/$set_name.solutions"
done
