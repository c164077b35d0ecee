#!/usr/bin/env bash
# What a player reads of the outbreak at a glance, through --dump-ui and the --verbose log: the
# buildings' threat rows match the city's zombies and infected and are gone after a win; the Tab
# key visits every threatened building once and then the walking hordes before it starts again;
# a tap on an alert flies the camera to the alert's building; a won level's stars are kept in
# their own table (not among the keys), shown on the map with the menu's total, and erased with
# the progress.
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=past-calibration.sh
. "$here/past-calibration.sh"
work=${KEEP_WORK:-$(mktemp -d)}
[ -n "${KEEP_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
fail() { echo "$@"; exit 1; }
# A saved start past the calibration; every city run plays level 5 from a copy of it, so the same
# seed plays the same game each time.
past_calibration "$game" "$work/start"
city() {
  rm -rf "$work/$1"
  cp -r "$work/start" "$work/$1"
  "$game" --headless --data-dir "$work/$1" --scene city --level 5 --seed 2 "${@:2}" 2>/dev/null
}

# Threat rows while the quit dialog freezes the city: the zombies and infected shown over the
# buildings are, as a list of counts, those of --dump-city.
echo "at=880 click PauseButton" >"$work/pause.txt"
city rows --input "$work/pause.txt" --frames 900 --dump-city --dump-ui >"$work/rows.txt"
counts() {  # COLUMN-OF-DUMP-CITY LABEL
  diff <(awk -F'\t' -v c="$1" 'NF == 8 && $c > 0 { print $c }' "$work/rows.txt" | sort -n) \
    <(awk -F'\t' -v l="$2" '$1 == l && $2 == "text" { print $4 }' "$work/rows.txt" | sort -n) ||
    fail "the $2 rows differ from the city's counts"
  [ "$(grep -c "^$2	text" "$work/rows.txt")" -gt 0 ] || fail "no $2 shown at all"
}
counts 6 ZombiesCount
counts 5 InfectedCount

# The Tab key on a paused city: each threatened building once, then what is not a building (the
# hordes), then the first building again.
{
  echo "at=1800 key space"
  for i in $(seq 0 79); do echo "at=$((1810 + 2 * i)) key tab"; done
} >"$work/tabs.txt"
city tabs --input "$work/tabs.txt" --frames 1980 --verbose --dump-city >"$work/tabs.out"
awk -F'\t' 'NF == 8 && ($5 > 0 || $6 > 0) { print $1 }' "$work/tabs.out" | sort >"$work/threatened"
awk -F'\t' 'NF == 8 { print $1 }' "$work/tabs.out" | sort >"$work/buildings"
sed -n 's/^camera to //p' "$work/tabs.out" >"$work/visits"
[ "$(wc -l <"$work/visits")" -eq 80 ] || fail "not every Tab flew the camera"
b=$(wc -l <"$work/threatened")
[ "$b" -gt 1 ] || fail "too few threatened buildings to check the order"
head -n "$b" "$work/visits" | sort | diff - "$work/threatened" >/dev/null ||
  fail "the first $b visits are not the threatened buildings, once each"
first=$(head -1 "$work/visits")
rest=$(tail -n +$((b + 1)) "$work/visits" | awk -v f="$first" '$0 == f { exit } { print }')
hordes=$(grep -cvxFf "$work/buildings" <<<"$rest" || true)
[ "$hordes" -ge 1 ] && [ "$hordes" -eq "$(grep -c . <<<"$rest")" ] ||
  fail "after the buildings come the hordes only, then the first building again: $rest"

# An alert tapped: the camera flies to the place of the newest alert.
frame=
for f in $(seq 300 60 3000); do
  city alerts --frames "$f" --dump-ui >"$work/ui.txt"
  if grep -q '^Alert1	button	yes' "$work/ui.txt"; then frame=$f; break; fi
done
[ -n "$frame" ] || fail "no alert showed in the first 100 seconds"
city alerts --frames "$frame" --verbose >"$work/before.out"
place=$(sed -n 's/^alert [a-z]* //p' "$work/before.out" | tail -1)
echo "at=$frame click Alert1" >"$work/tap.txt"
city alerts --input "$work/tap.txt" --frames $((frame + 5)) --verbose >"$work/tap.out"
grep -qxF "camera to $place" "$work/tap.out" || fail "the tap on the alert of $place flew elsewhere"

# A won level (the bot wins level 3 with seed 1): its stars in their own table, on the map and in
# the menu's total; the same game again keeps one row with the same best; a reset erases them.
rm -rf "$work/stars"
cp -r "$work/start" "$work/stars"
win() {
  "$game" --headless --data-dir "$work/stars" --scene city --level 3 --bot 1 --speed 3 \
    --frames 14000 2>/dev/null | tail -1
}
[[ "$(win)" == *outcome=won ]] || fail "the bot did not win level 3"
stars=$(sqlite3 "$work/stars/preferences.sqlite3" "SELECT stars FROM level_results WHERE level = 2")
[[ "$stars" =~ ^[123]$ ]] || fail "no result kept for level 3: '$stars'"
"$game" --data-dir "$work/stars" --prefs >"$work/keys.txt"
grep -q level_results "$work/keys.txt" && fail "the result is among the keys"
menu() { "$game" --headless --data-dir "$work/stars" --frames 30 --dump-ui 2>/dev/null; }
menu >"$work/menu.txt"
[ "$(grep -cE '^MarkerStar[123]	image' "$work/menu.txt")" -eq "$stars" ] || fail "the map shows other stars"
grep -qx "StarTotalText	text	-	$stars/300" "$work/menu.txt" || fail "the menu's total is not $stars"
win >/dev/null
[ "$(sqlite3 "$work/stars/preferences.sqlite3" "SELECT count(*), max(stars) FROM level_results")" = "1|$stars" ] ||
  fail "a second win did not keep the one best result"
"$game" --data-dir "$work/stars" --reset-progress --yes >/dev/null
[ "$(sqlite3 "$work/stars/preferences.sqlite3" "SELECT count(*) FROM level_results")" = 0 ] ||
  fail "--reset-progress left the results"
echo "threat rows, next threat, alerts and stars: ok"
