#!/usr/bin/env bash
# A level saved at any frame and resumed plays on exactly as if it had not stopped: a run stopped at
# the save frame and a second run that resumes it print together the same report lines and the
# same city at the end as one run that never stopped. Levels of every grid size, the bot, scripted
# input (a pause, speed keys, the tutorial from the menu), every game speed; then a game killed at
# random moments resumes at its last whole save, and a damaged or foreign saved level is put aside
# with one line and the level starts anew.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/past-calibration.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

saved_text() { sqlite3 "$1/preferences.sqlite3" "SELECT data FROM saved_level ORDER BY part"; }
pref_of() { "$game" --data-dir "$1" --prefs | awk -F'\t' -v k="$2" '$1 == k { print $3 }'; }
# Two runs' lines to compare: a run from the menu names each level it reports ("level 3"), a run
# straight into the city does not, so those names are left out.
same_game() { diff <(grep -v '^level ' "$1") <(grep -v '^level ' "$2"); }
saved_upto() { saved_text "$1" | awk '$1 == "upto" { f = $2 } END { print f }'; }

# exact NAME TOTAL SAVE OPTIONS...: the whole run against the run stopped at SAVE and resumed.
exact() {
  local name=$1 total=$2 save=$3
  shift 3
  past_calibration "$game" "$work/$name-whole"
  past_calibration "$game" "$work/$name-split"
  "$game" --headless --data-dir "$work/$name-whole" --frames "$total" --dump-city "$@" \
    >"$work/$name-whole.txt"
  "$game" --headless --save-level --data-dir "$work/$name-split" --frames "$save" "$@" \
    >"$work/$name-split.txt"
  [ "$(saved_upto "$work/$name-split")" = "$save" ] || { echo "$name: not saved at frame $save"; exit 1; }
  # With RESUME_OPTIONS set, the resuming run takes those instead (the saved level's own input then
  # plays the frames up to the save).
  local resume=("$@")
  [ -z "${RESUME_OPTIONS:-}" ] || read -ra resume <<<"$RESUME_OPTIONS"
  "$game" --headless --save-level --data-dir "$work/$name-split" --frames "$total" --dump-city \
    "${resume[@]}" >>"$work/$name-split.txt"
  same_game "$work/$name-whole.txt" "$work/$name-split.txt" >"$work/$name.diff" ||
    { echo "$name: the resumed game went another way"; head -8 "$work/$name.diff"; exit 1; }
  [ "$(grep -c '^t=' "$work/$name-whole.txt")" -ge 5 ] || { echo "$name: too short a report"; exit 1; }
}

# Grid sizes 5 to 9 (levels 1, 3, 14, 50, 65) under the bot, saved while hordes walk, towers fire
# (the report shows walking hordes in the busy level).
exact grid5 3000 1211 --scene city --level 1 --seed 3 --bot 3 --report 10
exact grid6 3000 1700 --scene city --level 3 --seed 8 --bot 8 --report 10
exact grid7 4500 2222 --scene city --level 14 --seed 5 --bot 5 --report 10
exact grid8 6000 4001 --scene city --level 50 --seed 2 --bot 2 --report 10
exact grid9 9000 5432 --scene city --level 65 --seed 9 --bot 9 --report 10
exact busy 12000 7777 --scene city --level 90 --seed 4 --bot 4 --report 10
grep -Eq 'hordes=[1-9]' "$work/busy-whole.txt" || { echo "no hordes walked: pick a busier level"; exit 1; }
# Every game speed, and a save on the very first frame of the level.
exact speed2 3000 1500 --scene city --level 40 --seed 11 --bot 11 --report 10 --speed 2
exact speed3 3000 999 --scene city --level 40 --seed 11 --bot 11 --report 10 --speed 3
exact first 2000 1 --scene city --level 40 --seed 11 --bot 11 --report 10

# Scripted input: a pause around the save, speed keys and taps on the city.
cat >"$work/keys.in" <<'SCRIPT'
at=300 tap 640 360
at=400 key 3
at=900 key space
at=1400 key space
at=1500 key 2
at=1700 tap 500 430
SCRIPT
exact paused 3000 1000 --scene city --level 40 --seed 11 --report 5 --input "$work/keys.in"
exact keys 3000 1600 --scene city --level 40 --seed 11 --report 5 --input "$work/keys.in"
# Defences and a purchase: a bank raised on an empty lot with a barricade (hordes hit it from frame
# 3327 on) or a tower (firing from frame 2026 on), saved also while its panel is open; a power-up
# bought at frame 86, saved before, at and after the purchase (whose store write is followed by a
# save at once; the store then holds the power-up the level's start did not).
defended() {  # defended DEFENCE: the script that raises the bank and its defence
  printf '%s\n' 'at=10 tap 700 300' 'at=15 click BankBuildButton' 'at=40 tap 700 300' \
    'at=50 click BuildingUpgradesButton' "at=55 click $1" 'at=70 key back' 'at=75 key back'
}
defended BarricadsUpgradeButton >"$work/barricade.in"
defended TowerUpgradeButton >"$work/tower.in"
printf '%s\n' 'at=80 click PowerupsButton' 'at=85 click MaxUnits2XBuildButton' \
  'at=90 click ClosePowerupsButton' >"$work/powerup.in"
exact barricade 4500 3340 --scene city --level 40 --seed 11 --report 10 --input "$work/barricade.in"
exact tower 3000 2030 --scene city --level 40 --seed 11 --report 10 --input "$work/tower.in"
exact tower-panel 3000 45 --scene city --level 40 --seed 11 --report 10 --input "$work/tower.in"
for save in 85 86 87 90; do
  exact powerup-$save 3000 $save --scene city --level 40 --seed 11 --report 10 --input "$work/powerup.in"
done
awk -F'\t' 'NF == 8 && $7 == 1' "$work/barricade-whole.txt" | grep -q . || { echo "no barricade raised"; exit 1; }
awk -F'\t' 'NF == 8 && $8 == 1' "$work/tower-whole.txt" | grep -q . || { echo "no tower raised"; exit 1; }
[ "$(pref_of "$work/powerup-86-split" vir_powerUpUsedMaxUnits2X)" = 1 ] || { echo "the power-up was not kept"; exit 1; }

# The bot from the menu (it answers the form and presses Play): the bot of the resumed run goes on
# from where the first one entered the level.
printf 'at=5 click ConsentDenyButton\n' >"$work/consent.in"
for dir in menu-bot-whole menu-bot-split; do
  past_calibration "$game" "$work/$dir"
  "$game" --headless --data-dir "$work/$dir" --frames 10 --input "$work/consent.in" >/dev/null
done
"$game" --headless --data-dir "$work/menu-bot-whole" --bot 6 --frames 4000 --dump-city >"$work/menu-bot-whole.txt"
"$game" --headless --save-level --data-dir "$work/menu-bot-split" --bot 6 --frames 2500 >"$work/menu-bot-split.txt"
level=$(saved_text "$work/menu-bot-split" | awk '$1 == "level" { print $2 + 1 }')
[ -n "$level" ] || { echo "menu-bot: the bot's level was not saved"; exit 1; }
"$game" --headless --save-level --data-dir "$work/menu-bot-split" --scene city --level "$level" --bot 6 \
  --frames 4000 --dump-city >>"$work/menu-bot-split.txt"
same_game "$work/menu-bot-whole.txt" "$work/menu-bot-split.txt" >"$work/menu-bot.diff" ||
  { echo "menu-bot: the resumed game went another way"; head -8 "$work/menu-bot.diff"; exit 1; }
[ "$(grep -c '^t=' "$work/menu-bot-whole.txt")" -ge 5 ] || { echo "menu-bot: too short a report"; exit 1; }

# The resuming run without the script: the saved input plays the frames up to the save, and the
# rest (after a pause the script would have ended) differs only because no key resumes it.
printf 'at=900 key space\n' >"$work/pause.in"
RESUME_OPTIONS="--scene city --level 40 --seed 11 --report 5" \
  exact saved-input 3000 1000 --scene city --level 40 --seed 11 --report 5 --input "$work/pause.in"

# The tutorial as a new player plays it from the menu (the play-statistics form, TUTORIAL, Yes; the
# city's first frame is frame 27), saved in its dialogs, while the cops train and later; resumed
# straight into the city (the tutorial is campaign level 1), with the same script.
tutorial_player() {
  "$game" --headless --data-dir "$1" --frames 1 >/dev/null 2>&1
  sqlite3 "$1/preferences.sqlite3" "INSERT OR REPLACE INTO preferences VALUES ('vir_QualityTested', 'int', 1)"
}
{
  printf '%s\n' 'at=5 click ConsentDenyButton' 'at=20 click TutorialButton' 'at=25 click TutorialYesButton'
  for n in $(seq 0 15); do echo "at=$((36 + 8 * n)) click GotItButton"; done
  printf '%s\n' 'at=161 tap 500 432' 'at=166 click GotItButton' 'at=168 click PolicemanButton' \
    'at=170 click PolicemanTrainButton5' 'at=466 click GotItButton' 'at=471 tap 440 545' \
    'at=476 click GotItButton' 'at=478 click PolicemanButton' 'at=480 click PolicemanAddButton5'
} >"$work/tutorial.in"
tutorial_exact() {  # tutorial_exact SAVE
  local name=tutorial-$1 options=(--seed 5 --dt 0.1 --report 2 --input "$work/tutorial.in")
  tutorial_player "$work/$name-whole"
  tutorial_player "$work/$name-split"
  "$game" --headless --data-dir "$work/$name-whole" --frames 700 --dump-city "${options[@]}" \
    >"$work/$name-whole.txt"
  "$game" --headless --save-level --data-dir "$work/$name-split" --frames "$1" "${options[@]}" \
    >"$work/$name-split.txt"
  [ "$(saved_upto "$work/$name-split")" = "$1" ] || { echo "$name: not saved"; exit 1; }
  "$game" --headless --save-level --data-dir "$work/$name-split" --scene city --level 1 \
    --frames 700 --dump-city "${options[@]}" >>"$work/$name-split.txt"
  same_game "$work/$name-whole.txt" "$work/$name-split.txt" >"$work/$name.diff" ||
    { echo "$name: the resumed tutorial went another way"; head -8 "$work/$name.diff"; exit 1; }
}
for save in 30 100 200 470 600; do tutorial_exact $save; done
[ "$(pref_of "$work/tutorial-600-whole" vir_currentTutorialLvl)" = 1 ] || { echo "not the tutorial"; exit 1; }

echo ok exactness

# ---- Killed at random moments: the resumed level is the one of the last whole save ----
for round in 1 2 3 4 5; do
  dir="$work/killed-$round"
  past_calibration "$game" "$dir"
  "$game" --headless --save-level --data-dir "$dir" --scene city --level 50 --seed "$round" \
    --bot "$round" --frames 1000000 >/dev/null 2>&1 &
  pid=$!
  # Once the level has begun (its start is saved at once), a random moment of its play.
  for _ in $(seq 300); do
    [ -n "$(saved_upto "$dir" 2>/dev/null)" ] && break
    sleep 0.1
  done
  sleep "0.$((RANDOM % 8 + 2))"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  upto=$(saved_upto "$dir")
  [ -n "$upto" ] || { echo "killed round $round: nothing saved"; exit 1; }
  # Resumed and stopped at once: the state of the last save, as a run that stops there has it (the
  # resumed run prints no report lines of the frames it plays again).
  "$game" --headless --save-level --data-dir "$dir" --scene city --level 50 --seed "$round" \
    --bot "$round" --frames "$upto" --dump-city | grep -v '^t=' >"$dir.resumed.txt"
  past_calibration "$game" "$dir-whole"
  "$game" --headless --data-dir "$dir-whole" --scene city --level 50 --seed "$round" \
    --bot "$round" --frames "$upto" --dump-city | grep -v '^t=' >"$dir.whole.txt"
  [ -s "$dir.whole.txt" ] || { echo "killed round $round: no city dumped"; exit 1; }
  diff -q "$dir.whole.txt" "$dir.resumed.txt" >/dev/null ||
    { echo "killed round $round: the resumed level is not the one saved at frame $upto"; exit 1; }
done
echo ok killed

# ---- A damaged and a foreign saved level: one line, put aside, the level starts anew ----
anew() {  # anew NAME SQL: the saved level edited by SQL, then the level started again
  local dir="$work/$1"
  past_calibration "$game" "$dir"
  "$game" --headless --save-level --data-dir "$dir" --scene city --level 40 --seed 11 --frames 700 >/dev/null
  sqlite3 "$dir/preferences.sqlite3" "$2"
  "$game" --headless --save-level --data-dir "$dir" --scene city --level 40 --seed 11 --frames 300 \
    --report 5 >"$dir.out" 2>"$dir.err"
  [ "$(grep -c 'saved level cannot be resumed' "$dir.err")" = 1 ] ||
    { echo "$1: no line about the saved level"; cat "$dir.err"; exit 1; }
  [ "$(sqlite3 "$dir/preferences.sqlite3" 'SELECT count(*) FROM saved_level_aside')" -ge 1 ] ||
    { echo "$1: the saved level was not put aside"; exit 1; }
  past_calibration "$game" "$dir-new"
  "$game" --headless --data-dir "$dir-new" --scene city --level 40 --seed 11 --frames 300 --report 5 \
    >"$dir-new.out"
  diff -q "$dir-new.out" "$dir.out" >/dev/null || { echo "$1: the level did not start anew"; exit 1; }
}
anew damaged "UPDATE saved_level SET data = substr(data, 1, 900) || 'x%zz' || substr(data, 905) WHERE part = (SELECT min(part) FROM saved_level)"
anew foreign "UPDATE saved_level SET data = replace(data, 'murkfield-saved-level 1', 'murkfield-saved-level 99')"
anew garbage "UPDATE saved_level SET data = randomblob(3000)"

# --fresh leaves the saved level and starts anew; winning or losing ends it (the store keeps none).
dir="$work/fresh"
past_calibration "$game" "$dir"
"$game" --headless --save-level --data-dir "$dir" --scene city --level 40 --seed 11 --frames 700 >/dev/null
"$game" --headless --save-level --fresh --data-dir "$dir" --scene city --level 40 --seed 11 --frames 300 \
  --report 5 >"$dir.out"
diff -q "$work/damaged-new.out" "$dir.out" >/dev/null || { echo "--fresh resumed the level"; exit 1; }
"$game" --headless --save-level --data-dir "$dir" --scene city --level 1 --seed 3 --bot 3 \
  --frames 200000 --report 100 >"$dir.end"
grep -Eq 'outcome=(won|lost)' "$dir.end" || { echo "the level did not end"; exit 1; }
[ -z "$(saved_text "$dir")" ] || { echo "an ended level is still saved"; exit 1; }
# The quit question's yes lets the level's progress go: back in the menu, nothing is saved.
printf '%s\n' 'at=100 key back' 'at=110 click QuitYesButton' >"$work/quit.in"
"$game" --headless --save-level --data-dir "$dir" --scene city --level 40 --seed 11 --frames 400 \
  --input "$work/quit.in" --dump-ui >"$dir.quit"
grep -q '^PlayButton' "$dir.quit" || { echo "the quit question did not lead to the menu"; exit 1; }
[ -z "$(saved_text "$dir")" ] || { echo "the level left for the menu is still saved"; exit 1; }

# --reset-progress erases the saved level with the rest.
"$game" --headless --save-level --data-dir "$dir" --scene city --level 40 --seed 11 --frames 50 >/dev/null
[ -n "$(saved_text "$dir")" ] || { echo "nothing saved before the reset"; exit 1; }
"$game" --data-dir "$dir" --reset-progress --yes >/dev/null
[ -z "$(saved_text "$dir")" ] || { echo "--reset-progress left the saved level"; exit 1; }
echo ok anew
