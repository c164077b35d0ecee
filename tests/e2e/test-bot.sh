#!/usr/bin/env bash
# The bot as a new player from the menu: a fresh data folder, the play-statistics form answered,
# the graphics calibration, the tutorial played through (or skipped, on its seeds), and then the
# campaign levels one after another, each game seen to move. And the bot that never ended a
# level: with gold to spare it met refused purchases and pressed them again for ever.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$(realpath "$0")")/past-calibration.sh"
source "$(dirname "$(realpath "$0")")/game-moves.sh"
pref() { sqlite3 "$1/preferences.sqlite3" "SELECT value FROM preferences WHERE key = '$2'"; }
acted() { awk -v n="$2" '$2 == "act" && $3 == n { found = 1 } END { exit !found }' "$1"; }

# new_player SEED FRAMES: a bot game from the menu on a fresh folder; report and press log.
new_player() {
  "$game" --headless --data-dir "$work/new-$1" --bot "$1" --frames "$2" --report 30 \
    --press-log "$work/new-$1.log" >"$work/new-$1.txt"
}

new_player 1 60000
grep -q '^level tutorial$' "$work/new-1.txt" || { echo "seed 1 never reached the tutorial"; exit 1; }
[ "$(pref "$work/new-1" vir_tutorialCompleted)" = 1 ] || { echo "seed 1 did not finish the tutorial"; exit 1; }
acted "$work/new-1.log" ConsentAllowButton || { echo "seed 1 did not answer the play-statistics form"; exit 1; }
for task in PolicemanTrainButton5 PolicemanAddButton5 BankBuildButton; do
  acted "$work/new-1.log" "$task" || { echo "seed 1 did not do the tutorial's task $task"; exit 1; }
done
! acted "$work/new-1.log" SkipTutorialButton || { echo "seed 1 skipped the tutorial"; exit 1; }
# After the tutorial, campaign levels in order: each level named is the one before or the next.
levels=$(awk '/^level [0-9]+$/ { print $2 }' "$work/new-1.txt")
[ "$(wc -w <<<"$levels")" -ge 2 ] || { echo "seed 1 played no campaign levels after the tutorial: $levels"; exit 1; }
awk 'NR > 1 && $1 != prev && $1 != prev + 1 { print "level " $1 " after level " prev; bad = 1 } { prev = $1 }
  END { exit bad }' <<<"$levels"
game_moves "$work/new-1.txt" 120
echo "seed 1: tutorial, then levels $(tr '\n' ' ' <<<"$levels")"

new_player 3 3000
acted "$work/new-3.log" SkipTutorialButton || { echo "seed 3 did not skip the tutorial"; exit 1; }
[ "$(pref "$work/new-3" vir_tutorialCompleted)" = 1 ] || { echo "seed 3: the skip was not recorded"; exit 1; }
new_player 2 100
acted "$work/new-2.log" ConsentDenyButton || { echo "seed 2 did not decline the play-statistics form"; exit 1; }

# 50,000 gold, level 1 at triple speed: the level ends.
past_calibration "$game" "$work/rich"
sqlite3 "$work/rich/preferences.sqlite3" "INSERT OR REPLACE INTO preferences VALUES ('vir_goldActual', 'float', 50000)"
"$game" --headless --data-dir "$work/rich" --scene city --level 1 --bot 4 --speed 3 --frames 60000 \
  --report 60 >"$work/rich.txt"
grep -Eq 'outcome=(won|lost)' <<<"$(tail -1 "$work/rich.txt")" ||
  { echo "with 50,000 gold the level did not end: $(tail -1 "$work/rich.txt")"; exit 1; }
game_moves "$work/rich.txt" 120
echo ok
