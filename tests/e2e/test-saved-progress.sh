#!/usr/bin/env bash
# Saved progress through the real binary: the first-run set-up happens once, whatever scene comes
# first; stored values the game cannot use are named at start and read as absent; a whole number
# stored for a float is that number.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --data-dir "$work/$1" "${@:2}"; }
value() { "$game" --data-dir "$work/$1" --prefs | awk -F'\t' -v k="$2" '$1 == k { print $3 }'; }
sql() { sqlite3 "$work/$1/preferences.sqlite3" "$2"; }
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$2"; }
expect() { [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }; }

# A first start straight into level 5; progress made after it survives the first menu visit.
run direct --scene city --level 5 --frames 30 >/dev/null 2>&1
expect "set up by the direct start" "$(value direct vir_notFirstTime)" 1
expect "language chosen at the set-up" "$(value direct vir_language)" en
sql direct "UPDATE preferences SET value = 1234.5 WHERE key = 'vir_goldActual';
            UPDATE preferences SET value = 17 WHERE key = 'vir_zombieKills'"
run direct --frames 3 --dump-ui >"$work/menu.txt" 2>"$work/menu-err.txt"
expect "level kept by the menu" "$(value direct vir_currentMission)" 4
expect "gold kept by the menu" "$(value direct vir_goldActual)" 1234.5
expect "kills kept by the menu" "$(value direct vir_zombieKills)" 17
expect "gold shown" "$(shown GoldValue "$work/menu.txt")" 1234

# A tutorial flag left behind does not follow a direct start of a campaign level.
sql direct "UPDATE preferences SET value = 1 WHERE key = 'vir_currentTutorialLvl'"
run direct --scene city --level 5 --frames 1 >/dev/null 2>&1
expect "tutorial flag after a campaign start" "$(value direct vir_currentTutorialLvl)" 0

# An int row where a float is expected is that number, read without a word.
sql direct "UPDATE preferences SET type = 'int', value = 4369 WHERE key = 'vir_goldActual'"
run direct --frames 3 --dump-ui >"$work/menu.txt" 2>"$work/menu-err.txt"
expect "whole-number gold shown" "$(shown GoldValue "$work/menu.txt")" 4369
[ ! -s "$work/menu-err.txt" ] || { echo "a whole number was reported:"; cat "$work/menu-err.txt"; exit 1; }

# Rows the game cannot use are named at start, once each, and the game goes on without them.
sql direct "UPDATE preferences SET type = 'text', value = 'lots' WHERE key = 'vir_goldActual';
            INSERT OR REPLACE INTO preferences VALUES ('vir_qsLevel', 'int', 9), ('vir_mode', 'float', 0.5)"
run direct --frames 30 --dump-ui >"$work/menu.txt" 2>"$work/menu-err.txt"
for key in vir_goldActual vir_qsLevel vir_mode; do
  expect "warnings naming $key" "$(grep -c "$key" "$work/menu-err.txt")" 1
done
expect "unusable gold shown" "$(shown GoldValue "$work/menu.txt")" 0

# An absurd difficulty stands aside for the level's own: no level of one infected won at once.
run absurd --scene city --level 12 --frames 1 >/dev/null 2>&1
sql absurd "INSERT OR REPLACE INTO preferences VALUES ('vir_QualityTested', 'int', 1), ('vir_difficulty', 'int', 2000000000)"
run absurd --scene city --report 5 --frames 600 --seed 3 >"$work/report.txt" 2>"$work/report-err.txt"
grep -q "vir_difficulty is 2000000000" "$work/report-err.txt" || { echo "no warning for the difficulty"; cat "$work/report-err.txt"; exit 1; }
infected=$(head -1 "$work/report.txt" | sed -E 's/.* infected=([0-9]+).*/\1/')
[ "$infected" -gt 10 ] || { echo "the level starts with $infected infected"; head -2 "$work/report.txt"; exit 1; }
if grep -q 'outcome=won' "$work/report.txt"; then echo "won within 20 s"; exit 1; fi
[ -z "$(value absurd vir_missionCompleted11)" ] || { echo "the level was recorded as won"; exit 1; }

# So does a grid size the city cannot be: none, one square (no room for a building) or absurd.
for squares in 0 1 2147483647 -2147483648; do
  sql absurd "INSERT OR REPLACE INTO preferences VALUES ('vir_squaresSize', 'int', $squares)"
  run absurd --scene city --report 5 --frames 300 --seed 3 >"$work/report.txt" 2>"$work/report-err.txt"
  grep -q "vir_squaresSize is $squares" "$work/report-err.txt" || { echo "no warning for $squares squares"; exit 1; }
  healthy=$(head -1 "$work/report.txt" | sed -E 's/.* healthy=([0-9]+).*/\1/')
  [ "$healthy" -gt 0 ] || { echo "$squares squares: a city of nobody"; head -2 "$work/report.txt"; exit 1; }
  if grep -q 'outcome=won' "$work/report.txt"; then echo "$squares squares: won within 10 s"; exit 1; fi
done
echo ok
