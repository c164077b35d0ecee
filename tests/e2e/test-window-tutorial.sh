#!/usr/bin/env bash
# The tutorial in a real window under the display run-all provides: the dialog of step 16 ("click
# on police station") draws its text with real glyphs, and the marker with its arrow stands over
# the police station, clear of the dialog. The points belong to the seed's layout at 1280 x 720.
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
trap 'rm -rf "$data"' EXIT

# The tutorial as a player opens it, in one run: the menu's play-statistics form, TUTORIAL and Yes;
# the city's first frame is frame 27. Steps 1 to 15 acknowledged, one every 8 frames; step 16
# opens half a second after the last.
printf 'at=5 click ConsentDenyButton\nat=20 click TutorialButton\nat=25 click TutorialYesButton\n' >"$data/read.txt"
for n in $(seq 0 14); do echo "at=$((36 + 8 * n)) click GotItButton"; done >>"$data/read.txt"
shot="$data/step16.png"
"$binary" --seed 5 --dt 0.1 --data-dir "$data" --input "$data/read.txt" \
  --screenshot "$shot" --at-frame 166 --dump-ui >"$data/ui.txt" 2>/dev/null
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$data/ui.txt"; }
[ "$(shown TutorialStepText)" = "16 / 26" ] || { echo "open step: '$(shown TutorialStepText)'"; exit 1; }
[ "$(shown TutorialText)" = "Let’s train some cops. Tap the police station." ] ||
  { echo "dialog text: '$(shown TutorialText)'"; exit 1; }

# The police station stands about (475, 436); the dialog keeps to the left column beside it.
dialog="260x600+15+60"
panel=$(count_pixels "$shot" 'abs(r-0.063)<0.03 && abs(g-0.11)<0.03 && abs(b-0.165)<0.03' "$dialog")
ink=$(count_pixels "$shot" 'r>0.8 && g>0.8 && b>0.8' "240x120+25+250")
marker=$(count_pixels "$shot" 'r>0.9 && g>0.8 && b<0.25' "180x240+360+200")
stray=$(count_pixels "$shot" 'r>0.9 && g>0.8 && b<0.25')
echo "dialog_pixels=$panel text_ink=$ink marker_pixels=$marker yellow_pixels=$stray"
[ "$panel" -gt 80000 ] || { echo "the dialog is not drawn at the left"; exit 1; }
[ "$ink" -gt 500 ] || { echo "the dialog's text has no glyphs"; exit 1; }
[ "$marker" -gt 3000 ] || { echo "no marker over the police station"; exit 1; }
[ "$((stray - marker))" -lt 500 ] || { echo "marker-yellow drawn away from the police station"; exit 1; }
echo ok
