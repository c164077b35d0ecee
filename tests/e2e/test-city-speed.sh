#!/usr/bin/env bash
# Game speed headless: a faster speed runs more game steps per shown frame, so N frames at 3x end
# where 3N frames at 1x do; a pause (Space) freezes the level, so a run with a long pause reports
# exactly what the same run without it reports; the keys 2 and 3 switch the speed mid-run.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/past-calibration.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
level=(--scene city --level 40 --seed 11 --report 5)
fresh() { past_calibration "$game" "$work/$1"; }
run() { "$game" --headless --data-dir "$work/$1" "${level[@]}" "${@:2}"; }
same() {
  diff "$work/$1" "$work/$2" >"$work/diff" || { echo "$3"; head -6 "$work/diff"; exit 1; }
}

fresh one; run one --speed 1 --frames 4500 >"$work/one.txt"
[ "$(grep -c . "$work/one.txt")" -ge 20 ] || { echo "too short a report"; cat "$work/one.txt"; exit 1; }
grep -Eq 'hordes=[1-9]' "$work/one.txt" || { echo "no hordes walked: pick a busier level"; exit 1; }
fresh three; run three --speed 3 --frames 1500 >"$work/three.txt"
same one.txt three.txt "1500 frames at 3x differ from 4500 at 1x"
fresh two; run two --speed 2 --frames 2250 >"$work/two.txt"
same one.txt two.txt "2250 frames at 2x differ from 4500 at 1x"
grep -Pq '^vir_gameSpeed\tint\t2$' <("$game" --data-dir "$work/two" --prefs) || { echo "2x not kept"; exit 1; }

# A pause of 2000 frames in the middle of the run changes nothing but the wall time.
printf 'at=1000 key space\nat=3000 key space\n' >"$work/pause.in"
fresh paused; run paused --speed 1 --frames 6500 --input "$work/pause.in" >"$work/paused.txt"
same one.txt paused.txt "a long pause changed the level"

# Keys: 1500 frames at 1x, then 3 (1000 frames, 3000 steps): 4500 steps in all.
printf 'at=1500 key 3\n' >"$work/keys.in"
fresh keys; run keys --speed 1 --frames 2500 --input "$work/keys.in" >"$work/keys.txt"
same one.txt keys.txt "key 3 did not run three steps per frame"
echo ok
