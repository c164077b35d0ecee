#!/usr/bin/env bash
# The building panel in the real game under the display run-all provides, with a fixed seed:
# a tap on the police station opens its panel and orders five new cops; once they are trained, a
# tap on the survival centre opens its panel and "add 5" moves them in. The cops' count changes
# in the saved state (the shown label) and on screen (the label's pixels), and the panel shows the
# change number. Tap points belong to the seed's layout of level 1 at 1280 x 720.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data folder past the first run and the one-time graphics calibration.
source "$(dirname "$0")/past-calibration.sh"
past_calibration "$game" "$work/base"

# Runs level 1 from a copy of that folder with the input script $1; saves the screen and the
# shown interface of frame 430 under the name $2.
play() {
  rm -rf "$work/data-$2"
  cp -r "$work/base" "$work/data-$2"
  "$game" --data-dir "$work/data-$2" --scene city --level 1 --seed 5 --dt 0.1 --window 1280x720 \
    --verbose --input "$1" --screenshot "$work/$2.png" --at-frame 430 --dump-ui >"$work/$2.txt" 2>"$work/$2.err" ||
    { echo "run $2 failed:"; cat "$work/$2.err"; exit 1; }
}
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$work/$2.txt"; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}

cat >"$work/train.txt" <<'SCRIPT'
at=40 tap 975 425
at=45 click PolicemanButton
at=47 click PolicemanTrainButton5
at=49 click CloseBuildingButton
at=400 tap 625 325
at=405 click PolicemanButton
SCRIPT
{ cat "$work/train.txt"; echo "at=410 click PolicemanAddButton5"; } >"$work/add.txt"
play "$work/train.txt" before
play "$work/add.txt" after

for run in before after; do
  grep -qx "selected POLICE 01" "$work/$run.txt" || { echo "$run: the tap did not select the police station"; exit 1; }
  grep -qx "selected SURVIVAL 01" "$work/$run.txt" || { echo "$run: the tap did not select the survival centre"; exit 1; }
  expect "$run: panel header" "$(shown BuildingHeaderText $run)" "SURVIVAL CENTRE 01"
done
before=$(shown PolicemanQtyText before)
after=$(shown PolicemanQtyText after)
expect "cops in the survival centre after add 5" "$after" "$((before + 5))"
expect "change number" "$(shown PolicemanQtyTextLoss after)" "+5"

# The cops' count label: 74 x 34 pixels at (96, 358) in a 1280 x 720 window.
crop=74x34+96+358
ink() { /usr/bin/convert "$work/$1.png" -crop $crop +repage -colorspace gray -threshold 60% -format '%[fx:round(mean*w*h)]' info:; }
[ "$(ink after)" -gt 20 ] || { echo "no digits drawn in the cops' count label"; exit 1; }
for run in before after; do /usr/bin/convert "$work/$run.png" -crop $crop +repage "$work/$run-count.png"; done
changed=$(/usr/bin/compare -metric AE "$work/before-count.png" "$work/after-count.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 20 ] || { echo "the cops' count looks the same on screen before and after (changed pixels: $changed)"; exit 1; }
echo ok
