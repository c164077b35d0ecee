#!/usr/bin/env bash
# The game's services through their local providers, headless: the prize button's reward clip
# opens the wheel and a spin adds one of the eight prizes to the stored gold; the end screen's
# doubled claim through the clip stores the multiplied bonus; a clip closed early grants nothing;
# --rewards off offers no clip; a store with 600 kills signs in and the leaderboard screen lists
# the Apprentice achievement; the play statistics file is written only with consent.
set -euo pipefail
game=$1
here=$(dirname "$(realpath "$0")")
source "$here/past-calibration.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --data-dir "$work/$1" --seed 1 "${@:2}"; }
pref() { "$game" --data-dir "$work/$1" --prefs | awk -F'\t' -v k="$2" '$1 == k { print $3 }'; }
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$2"; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}
script() { printf '%s\n' "$@" >"$work/script.txt"; }

# Prize button -> clip (10 s) -> wheel -> spin (at most 30 s) -> the prize a second later.
script "at=3 click ConsentAllowButton" "at=5 click PrizeButton" "at=330 click WheelSpinButton"
run prize --frames 1400 --input "$work/script.txt" --dump-ui >"$work/prize.txt"
gold=$(pref prize vir_goldActual)
prize=$(shown PrizeText "$work/prize.txt")
case "$((gold - 3000))" in
  200 | 400 | 800 | 1000 | 2000 | 3000) ;;
  *) echo "the store holds $gold gold, want 3000 and one of the prizes"; exit 1 ;;
esac
expect "prize shown" "$prize" "$((gold - 3000))"
expect "gold label" "$(shown GoldValue "$work/prize.txt")" "$gold"

# Closing the clip early opens no wheel; a second press in the same visit finds no video.
script "at=3 click ConsentDenyButton" "at=5 click PrizeButton" "at=100 click RewardClipCloseButton" \
  "at=120 click PrizeButton"
run early --frames 500 --input "$work/script.txt" --dump-ui >"$work/early.txt"
if grep -Eq '^(WheelSpinButton|RewardClip)'$'\t' "$work/early.txt"; then
  echo "a clip closed early still opened the wheel"; exit 1
fi
expect "gold after an early close" "$(pref early vir_goldActual)" 3000
# No statistics without consent (Play would have written a level start).
[ ! -e "$work/early/analytics.jsonl" ] || { echo "statistics written without consent"; exit 1; }

# With rewards off the prize button shows no clip.
script "at=3 click ConsentDenyButton" "at=5 click PrizeButton"
run off --rewards off --frames 20 --input "$work/script.txt" --dump-ui >"$work/off.txt"
if grep -q '^RewardClip' "$work/off.txt"; then echo "--rewards off still showed a clip"; exit 1; fi

# A level that is won at once: the doubled claim through the clip, then back to the menu.
won_level() {
  mkdir -p "$work/$1"
  past_calibration "$game" "$work/$1"
  sqlite3 "$work/$1/preferences.sqlite3" "INSERT OR REPLACE INTO preferences VALUES
    ('vir_squaresSize','int',5), ('vir_difficulty','int',0), ('vir_sendEnemyTimeDelayMin','float',15),
    ('vir_sendEnemyTimeDelayMax','float',18), ('vir_newSurvivalUnitTime','float',50)"
}
won_level ends
run ends --scene city --report 10 --frames 3000 >"$work/report.txt"
grep -q 'outcome=won' <<<"$(tail -1 "$work/report.txt")" || { echo "the level was not won: $(tail -1 "$work/report.txt")"; exit 1; }
level_gold=$(tail -1 "$work/report.txt" | sed -E 's/.* gold=([0-9]+).*/\1/')
for claim in double early plain; do
  won_level "$claim"
  case $claim in
    double) script "at=300 click ButtonClaimDouble" "at=640 click ButtonMenu" ;;
    early) script "at=300 click ButtonClaimDouble" "at=400 click RewardClipCloseButton" \
      "at=410 click ButtonClaimDefault" "at=420 click ButtonMenu" ;;
    plain) script "at=300 click ButtonClaimDefault" "at=310 click ButtonMenu" ;;
  esac
  # The offer is read on a copy: the level's end saves its gold, and the claim must start from
  # the same store as the level whose gold was measured above.
  cp -r "$work/$claim" "$work/$claim-offer"
  run "$claim-offer" --scene city --frames 299 --dump-ui >"$work/end.txt"
  bonus=$(shown TextClaimDefault "$work/end.txt")
  offer=$(shown TextClaimDouble "$work/end.txt")
  run "$claim" --scene city --frames 700 --input "$work/script.txt" >/dev/null
  stored=$(pref "$claim" vir_goldActual)
  case $claim in
    double) want=$((level_gold + bonus * ${offer%%x*})) ;;
    *) want=$((level_gold + bonus)) ;;
  esac
  expect "gold after the $claim claim of $offer" "${stored%%.*}" "$want"
done

# 600 kills: the silent sign-in reports Apprentice; the leaderboard button opens the screen.
mkdir -p "$work/board"
run board --frames 1 >/dev/null
sqlite3 "$work/board/preferences.sqlite3" "INSERT OR REPLACE INTO preferences VALUES ('vir_zombieKills','int',600)"
script "at=3 click ConsentAllowButton" "at=10 click LeaderboardButton"
run board --frames 15 --input "$work/script.txt" --dump-ui >"$work/board.txt"
expect "first achievement" "$(shown LeaderboardAchievement1 "$work/board.txt")" Apprentice
grep -Eq '^Earned [0-9]{4}-[0-9]{2}-[0-9]{2}$' <<<"$(shown LeaderboardAchievementStatus1 "$work/board.txt")" ||
  { echo "Apprentice is not shown as earned: $(shown LeaderboardAchievementStatus1 "$work/board.txt")"; exit 1; }
expect "progress toward Advanced" "$(shown LeaderboardAchievementStatus2 "$work/board.txt")" "600 / 1000"
expect "best score" "$(shown LeaderboardScore1 "$work/board.txt")" "1.  600"
[ "$(sqlite3 "$work/board/preferences.sqlite3" "SELECT count(*) FROM local_achievements")" = 1 ] ||
  { echo "the achievement is not in the local table"; exit 1; }

# With consent, Play writes a level start to the statistics file.
script "at=5 click PlayButton"
run board --frames 20 --input "$work/script.txt" >/dev/null
grep -q '"name":"level_start"' "$work/board/analytics.jsonl" || { echo "no level start in the statistics"; exit 1; }
echo ok
