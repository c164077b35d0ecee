#!/usr/bin/env bash
# Spending gold with the mouse in the real game under the display run-all provides, with a fixed
# seed: a tap on an empty lot and the bank button raise a bank there; a tap on the new bank and its
# upgrades dialog buy a machine-gun tower; the power-up panel then refuses a power-up the rest of
# the gold cannot pay. Tap points belong to the seed's layout of level 1 at 1280 x 720.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/past-calibration.sh"
past_calibration "$game" "$work/data"
cat >"$work/play.txt" <<'SCRIPT'
at=40 tap 550 350
at=45 click BankBuildButton
at=80 tap 550 350
at=85 click BuildingUpgradesButton
at=87 click TowerUpgradeButton
at=120 click PowerupsButton
at=122 click MaxUnits2XBuildButton
SCRIPT
"$game" --data-dir "$work/data" --scene city --level 1 --seed 5 --dt 0.1 --window 1280x720 --verbose \
  --report 4 --input "$work/play.txt" --screenshot "$work/end.png" --at-frame 130 --dump-ui >"$work/ui.txt" 2>"$work/err.txt" ||
  { echo "the run failed:"; cat "$work/err.txt"; exit 1; }
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$work/ui.txt"; }

grep -qx "selected EMPTY 0[0-9]*" "$work/ui.txt" || { echo "the first tap did not find the empty lot"; exit 1; }
grep -qx "selected BANK 01" "$work/ui.txt" || { echo "no bank stands where the lot was"; exit 1; }
[ "$(shown PowerupsInfoText)" = "Not enough gold." ] || { echo "power-up refusal: '$(shown PowerupsInfoText)'"; exit 1; }
# 3000 at the start, 1000 for the bank and 500 for the tower; kills and the bank add a little.
gold=$(grep '^t=12.0 ' "$work/ui.txt" | sed 's/.* gold=\([0-9]*\).*/\1/')
[ -n "$gold" ] && [ "$gold" -ge 1500 ] && [ "$gold" -lt 2000 ] || { echo "gold after building: '$gold'"; exit 1; }
echo ok
