#!/usr/bin/env bash
# The menu on a fresh data folder, in the real game under the display run-all provides: the first
# run shows 3000 / 200 / 200, a tap on the map selects a level, quitting through the quit dialog
# and starting again keeps the selection, and Play starts that level's 5 x 5 city (after the
# one-time graphics calibration).
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
run() { "$game" --data-dir "$data" --window 1280x720 --dt 0.0333333 "$@"; }
pref() { "$game" --data-dir "$data" --prefs | awk -F'\t' -v k="$1" '$1 == k { print $3 }'; }
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$2"; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}

# First run: the carried resources and the selected level (index 1, shown as 2).
run --frames 30 --dump-ui >"$work/first.txt"
expect "gold label" "$(shown GoldValue "$work/first.txt")" 3000
expect "healing potion label" "$(shown CureValue "$work/first.txt")" 200
expect "blue elixir label" "$(shown BlueElixirValue "$work/first.txt")" 200
expect "level label" "$(shown LevelNoValueText "$work/first.txt")" 2
expect "grid label" "$(shown SquaresSizeValueText "$work/first.txt")" 5X5

# Answer the first start's play-statistics form, tap the marker of level index 4 (a 5 x 5 level)
# once the camera has settled on level 1, then quit through the quit dialog: the run must end by itself, long before its frame limit.
cat >"$work/select.txt" <<'SCRIPT'
at=5 click ConsentDenyButton
at=60 tap 1058 421
at=120 click QuitButton
at=125 click QuitYesButton
SCRIPT
run --frames 2000 --input "$work/select.txt" --dump-ui >"$work/select-ui.txt"
expect "selected level" "$(pref vir_currentMission)" 4
grep -q $'^QuitYesButton\tbutton\tyes' "$work/select-ui.txt" || { echo "the run did not end in the quit dialog"; exit 1; }

# Starting again keeps the selection and the resources.
run --frames 30 --dump-ui >"$work/again.txt"
expect "level label after restart" "$(shown LevelNoValueText "$work/again.txt")" 5
expect "gold label after restart" "$(shown GoldValue "$work/again.txt")" 3000

# Play: the level's parameters are stored and the city starts; the first city run calibrates
# the graphics on a 10 x 10 city and then reloads the real 5 x 5 level.
printf 'at=10 click PlayButton\n' >"$work/play.txt"
run --frames 1500 --input "$work/play.txt" --dump-ui >"$work/city.txt"
expect "grid size written" "$(pref vir_squaresSize)" 5
expect "Play count" "$(pref vir_playClicked)" 1
expect "calibration done" "$(pref vir_QualityTested)" 1
if grep -q $'^GoldValue\ttext\t-\t3000$' "$work/city.txt" && grep -q '^PlayButton' "$work/city.txt"; then
  echo "still in the menu after Play"; exit 1
fi
# Every building shows a floating display: a 5 x 5 grid has at most 25 of them, besides those of
# the city's templates (at most one per building kind); the calibration's 10 x 10 city had ~100.
buildings=$(grep -c '^BuildingDisplay' "$work/city.txt" || true)
if [ "$buildings" -lt 1 ] || [ "$buildings" -gt 34 ]; then
  echo "the city shows $buildings building displays, want 1 to 34 for a 5 x 5 grid"; exit 1
fi
echo ok
