#!/usr/bin/env bash
# The guided tutorial, headless, as a new player meets it: the menu's prompt and the first city
# start after the graphics calibration open its first dialog (the calibration itself never does);
# a scripted player reads every dialog and does the three tasks through the real panels (trains
# five cops in the police station, sends five into the marked skyscraper, builds a bank on the
# marked lot) and the store then records the tutorial as completed; a skip at a timed dialog and
# one while the player fights in the skyscraper end it at once, leave one zombie in every block
# of flats and open no step afterwards; and after the tutorial level is won, "play the tutorial
# again" starts it from its first dialog. Tap points belong to the seed's layout at 1280 x 720.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$2"; }
pref() { "$game" --data-dir "$1" --prefs | awk -F'\t' -v k="$2" '$1 == k { print $3 }'; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}
# A new player's data folder: the menu's first run has written its defaults.
new_player() {
  "$game" --headless --data-dir "$1" --frames 1 >/dev/null 2>&1
}
calibrated() {
  sqlite3 "$1/preferences.sqlite3" "INSERT OR REPLACE INTO preferences VALUES ('vir_QualityTested', 'int', 1)"
}
# The menu's first start as a new player meets it: the play-statistics form, then TUTORIAL and Yes.
menu_start='at=5 click ConsentDenyButton\nat=20 click TutorialButton\nat=25 click TutorialYesButton\n'
# The city's first frame follows the Yes at frame 25 and the frame that loads the city.
menu_frames=26
# The tutorial level as a player opens it: one run from the menu into the city. INPUT's frames
# (and FRAMES) count from the city's first frame.
tutorial_city() {  # tutorial_city DATA FRAMES INPUT [more options]
  local data=$1 frames=$2 input=$3
  shift 3
  {
    printf "$menu_start"
    awk -v d="$menu_frames" '/^at=/ { n = substr($1, 4) + d; sub(/^at=[0-9]+/, "at=" n) } { print }' "$input"
  } >"$input.menu"
  "$game" --headless --data-dir "$data" --seed 5 --dt 0.1 --window 1280x720 \
    --frames $((frames + menu_frames)) --input "$input.menu" "$@"
}
fresh_tutorial() {  # a new data folder each time: the form shows only on the first menu start
  rm -rf "$1"
  new_player "$1"
  calibrated "$1"
}
step1="Let’s start with the basics!\n\nThere are a few different kinds of people in the game."

# ---- Where it starts ----
new_player "$work/menu"
calibrated "$work/menu"
# The first menu start asks about play statistics first; then the tutorial's prompt.
printf "$menu_start" >"$work/prompt.txt"
"$game" --headless --data-dir "$work/menu" --seed 5 --dt 0.1 --frames 40 --input "$work/prompt.txt" --dump-ui \
  >"$work/prompt-ui.txt"
expect "prompt: first dialog" "$(shown TutorialText "$work/prompt-ui.txt")" "$step1"
expect "prompt: step counter" "$(shown TutorialStepText "$work/prompt-ui.txt")" "1 / 26"
expect "prompt: building set" "$(pref "$work/menu" vir_currentTutorialLvl)" 1

# A new player's first city start: the calibration runs behind the loading screen without the
# tutorial, then the level reloads and the tutorial begins.
new_player "$work/first"
"$game" --headless --data-dir "$work/first" --scene city --level 1 --seed 5 --dt 0.1 --frames 20 --dump-ui \
  >"$work/calibrating.txt"
grep -q '^LoadingUzsklanda' "$work/calibrating.txt" || { echo "the first city start did not calibrate"; exit 1; }
! grep -q '^CanvasTutorial' "$work/calibrating.txt" || { echo "the calibration run shows the tutorial"; exit 1; }
rm -rf "$work/first"
new_player "$work/first"
"$game" --headless --data-dir "$work/first" --scene city --level 1 --seed 5 --dt 0.1 --frames 300 --dump-ui \
  >"$work/first-level.txt"
expect "calibration done" "$(pref "$work/first" vir_QualityTested)" 1
expect "first campaign start: first dialog" "$(shown TutorialStepText "$work/first-level.txt")" "1 / 26"

# ---- The whole tutorial ----
{
  # Steps 1 to 16 open half a second after each acknowledgement: one tap on "got it" every 8 frames.
  for n in $(seq 0 15); do echo "at=$((10 + 8 * n)) click GotItButton"; done
  cat <<'SCRIPT'
# 16: the police station; 17: train five cops and wait for them.
at=135 tap 500 432
at=140 click GotItButton
at=142 click PolicemanButton
at=144 click PolicemanTrainButton5
# 18: the marked skyscraper; 19: five cops into it, who kill its zombie.
at=440 click GotItButton
at=445 tap 440 545
at=450 click GotItButton
at=452 click PolicemanButton
at=454 click PolicemanAddButton5
# 20 and 21: the marked empty lot and its bank button.
at=500 click GotItButton
at=505 click GotItButton
at=510 tap 400 350
at=515 click BankBuildButton
# 22, 24, 25 and 26, the last tips.
at=520 click GotItButton
at=525 click GotItButton
at=530 click GotItButton
at=535 click GotItButton
SCRIPT
} >"$work/play.txt"

# Selecting the police station opened the training step and emptied the station.
fresh_tutorial "$work/play"
tutorial_city "$work/play" 139 "$work/play.txt" --dump-ui >"$work/training.txt"
expect "training step" "$(shown TutorialStepText "$work/training.txt")" "17 / 26"
expect "selected building" "$(shown BuildingHeaderText "$work/training.txt")" "POLICE STATION 01"
expect "policemen left in the station" "$(shown PolicemanQtyText "$work/training.txt")" 0
# The training step waits for five trained policemen, not for the five queued.
fresh_tutorial "$work/play"
tutorial_city "$work/play" 300 "$work/play.txt" --dump-ui >"$work/queued.txt"
[ -z "$(shown TutorialStepText "$work/queued.txt")" ] || { echo "a step opened while the cops trained"; exit 1; }
# The bank is built: the last tips follow each other.
fresh_tutorial "$work/play"
tutorial_city "$work/play" 522 "$work/play.txt" --dump-ui >"$work/tips.txt"
expect "step after the bank" "$(shown TutorialStepText "$work/tips.txt")" "24 / 26"
expect "its header" "$(shown TutorialHeaderText "$work/tips.txt")" "EVACUATE BUILDING"

fresh_tutorial "$work/play"
tutorial_city "$work/play" 560 "$work/play.txt" --dump-ui --report 0.1 >"$work/played.txt"
expect "completed after the last dialog" "$(pref "$work/play" vir_tutorialCompleted)" 1
! grep -q '^CanvasTutorial' "$work/played.txt" || { echo "the tutorial layer stays after the end"; exit 1; }
grep -q '^CanvasControls' "$work/played.txt" || { echo "the controls did not come back"; exit 1; }
# The bank button of the marked lot (frame 515) paid for a bank: the largest drop of gold from one
# report line to the next around then.
paid=$(awk -F'[= ]' '/^t=/ && $2 >= 51 && $2 <= 53 { if (seen && prev - $12 > most) most = prev - $12; prev = $12; seen = 1 }
  END { print most + 0 }' "$work/played.txt")
[ "$paid" -ge 990 ] && [ "$paid" -le 1000 ] || { echo "gold paid at the bank button: $paid"; exit 1; }

# ---- Skipping ----
# The store's writes, and no dialog afterwards while the city runs on.
check_skip() {  # check_skip NAME
  expect "$1: completed" "$(pref "$work/$1" vir_tutorialCompleted)" 1
  expect "$1: building set cleared" "$(pref "$work/$1" vir_currentTutorialLvl)" 0
  ! grep -Eq '^(TutorialDialog|CanvasTutorial)' "$work/$1-ui.txt" || { echo "$1: a dialog opened after the skip"; exit 1; }
  grep -q '^CanvasControls' "$work/$1-ui.txt" || { echo "$1: the controls did not come back"; exit 1; }
}
# At a timed dialog, while the city is paused: the 8 + 7 blocks of flats hold one zombie each,
# and nothing else in the city has turned yet.
printf 'at=10 click GotItButton\nat=18 click GotItButton\nat=26 click GotItButton\nat=34 click SkipTutorialButton\n' \
  >"$work/skip-timed.txt"
fresh_tutorial "$work/timed"
tutorial_city "$work/timed" 200 "$work/skip-timed.txt" --dump-ui --report 0.1 >"$work/timed-ui.txt"
check_skip timed
# The flats' people fight their zombie in the very tick after the skip, so the first report line
# after it counts the zombies still standing plus the ones killed (5 gold each, the only gold
# earned this early); the infected left are those outside the flats.
after=$(awk '/^t=/ && / zombies=[1-9]/ { print; exit }' "$work/timed-ui.txt")
field() { echo "$after" | tr ' ' '\n' | sed -n "s/^$1=//p"; }
[ -n "$after" ] && [ "$(($(field zombies) + ($(field gold) - 3000) / 5))" -eq 15 ] && [ "$(field infected)" -eq 17 ] ||
  { echo "zombies after the skip: $after"; exit 1; }

# While the cops fight the skyscraper's zombie: its clearing must not open a step later on, and
# another skyscraper, opened right after the skip, holds one zombie and no infected.
{ awk -F'[= ]' '/^at=/ && $2 <= 454' "$work/play.txt"; echo "at=456 click SkipTutorialButton"; } >"$work/skip-fight.txt"
fresh_tutorial "$work/fight"
tutorial_city "$work/fight" 700 "$work/skip-fight.txt" --dump-ui --report 1 >"$work/fight-ui.txt"
check_skip fight
# Gold a few seconds after the skip and at the end: the banks kept paying.
golds=$(awk -F'[= ]' '/^t=/ && $2 > 50 { if (!first) first = $12; last = $12 } END { print first, last }' \
  "$work/fight-ui.txt")
read -r after_skip at_end <<<"$golds"
[ "$at_end" -gt "$after_skip" ] || { echo "the city stopped after the skip: gold $golds"; exit 1; }
{ cat "$work/skip-fight.txt"; echo "at=458 tap 420 285"; } >"$work/skip-look.txt"
fresh_tutorial "$work/look"
tutorial_city "$work/look" 460 "$work/skip-look.txt" --dump-ui >"$work/look-ui.txt"
expect "skyscraper after the skip" "$(shown BuildingHeaderText "$work/look-ui.txt")" "SKYSCRAPER 02"
expect "its zombies" "$(shown ZombiesQtyText "$work/look-ui.txt")" 1
expect "its infected" "$(shown InfectedQtyText "$work/look-ui.txt")" 0

# ---- Playing it again after the tutorial level is won ----
# The level won after an early skip: find when, then claim and play the tutorial again.
fresh_tutorial "$work/won"
cp -r "$work/won" "$work/won-probe"
printf 'at=10 click SkipTutorialButton\n' >"$work/skip-early.txt"
tutorial_city "$work/won-probe" 20000 "$work/skip-early.txt" --report 1 >"$work/won-report.txt"
grep -q 'outcome=won' <<<"$(tail -1 "$work/won-report.txt")" || { echo "the level was not won:"; tail -1 "$work/won-report.txt"; exit 1; }
end=$(tail -1 "$work/won-report.txt" | awk -F'[= ]' '{ printf "%d", $2 * 10 }')
{ cat "$work/skip-early.txt"; echo "at=$((end + 20)) click ButtonClaimDefault"; echo "at=$((end + 30)) click ButtonRestartTutorial"; } \
  >"$work/again.txt"
cp -r "$work/won" "$work/won-end"
tutorial_city "$work/won-end" $((end + 25)) "$work/again.txt" --dump-ui >"$work/end-ui.txt"
expect "end screen: offer" "$(shown RestartTutorialText "$work/end-ui.txt")" "PLAY THE TUTORIAL AGAIN"
tutorial_city "$work/won" $((end + 50)) "$work/again.txt" --dump-ui >"$work/again-ui.txt"
expect "again: first dialog" "$(shown TutorialStepText "$work/again-ui.txt")" "1 / 26"
expect "again: pending" "$(pref "$work/won" vir_tutorialCompleted)" 0
expect "again: tutorial level" "$(pref "$work/won" vir_lvlActual)" 2
echo ok
