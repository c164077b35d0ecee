#!/usr/bin/env bash
# The city speaks the stored language, in the real game under the display run-all provides: with
# "vir_language" = "ru" a tap on the survival centre opens a building panel whose labels read in
# Russian, and its unit headers are drawn with Cyrillic glyphs that differ from the English ones.
# In German and Japanese the panel's title is the kind's name and the building's number, drawn
# inside the title's box, and the citizens' card offers its actions in the language.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/past-calibration.sh"
past_calibration "$game" "$work/base"

# Opens the survival centre's panel of level 1 with the language $1 (and then the card $2, when
# given); keeps frame 60.
play() {
  rm -rf "$work/data-$1"
  cp -r "$work/base" "$work/data-$1"
  sqlite3 "$work/data-$1/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_language', 'text', '$1')"
  printf 'at=40 tap 625 325\n' >"$work/tap.txt"
  [ -z "${2:-}" ] || printf 'at=50 click %s\n' "$2" >>"$work/tap.txt"
  "$game" --data-dir "$work/data-$1" --scene city --level 1 --seed 5 --dt 0.1 --window 1280x720 \
    --verbose --input "$work/tap.txt" --screenshot "$work/$1.png" --at-frame 60 --dump-ui >"$work/$1.txt" 2>"$work/$1.err" ||
    { echo "run $1 failed:"; cat "$work/$1.err"; exit 1; }
  grep -qx "selected SURVIVAL 01" "$work/$1.txt" || { echo "$1: the tap did not select the survival centre"; exit 1; }
}
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$work/$2.txt"; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}

play en
play ru
expect "English citizens header" "$(shown CitizenHeaderText en)" "CITIZENS"
expect "Russian citizens header" "$(shown CitizenHeaderText ru)" "ГРАЖДАНЕ"
expect "Russian cops header" "$(shown PolicemanHeaderText ru)" "ПОЛИЦЕЙСКИЕ"
expect "Russian zombies header" "$(shown ZombiesHeaderText ru)" "ЗОМБИ"
expect "language kept" "$("$game" --data-dir "$work/data-ru" --prefs | awk -F'\t' '$1 == "vir_language" { print $3 }')" ru

# The citizens' header: 167 x 27 pixels at (96, 307) in a 1280 x 720 window, below the top bar. The Russian word is
# drawn (enough light pixels) and is not the English one.
crop=167x27+96+307
ink() { /usr/bin/convert "$work/$1.png" -crop $crop +repage -colorspace gray -threshold 50% -format '%[fx:round(mean*w*h)]' info:; }
[ "$(ink ru)" -gt 60 ] || { echo "no glyphs drawn for the Russian header (ink $(ink ru))"; exit 1; }
for lang in en ru; do /usr/bin/convert "$work/$lang.png" -crop $crop +repage "$work/$lang-header.png"; done
changed=$(/usr/bin/compare -metric AE "$work/en-header.png" "$work/ru-header.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 60 ] || { echo "the header looks the same in both languages (changed pixels: $changed)"; exit 1; }

play de CitizenButton
play jp CitizenButton
expect "German title" "$(shown BuildingHeaderText de)" "NOTUNTERKUNFT 01"
expect "Japanese title" "$(shown BuildingHeaderText jp)" "避難所 01"
expect "German add" "$(shown CitizenAddHeaderText de)" "Hinzufügen"
expect "Japanese remove" "$(shown CitizenRemoveHeaderText jp)" "退去"
# The title's box: 470 x 64 reference units at (40, 118) (the panel stands below the top bar),
# that is 313 x 42 pixels at (27, 79). The
# strips of 5 pixels just above and below it hold no text.
title=313x42+27+79
for lang in de jp; do
  crop=$title; inside=$(ink $lang)
  crop=313x5+27+73; above=$(ink $lang)
  crop=313x5+27+122; below=$(ink $lang)
  echo "$lang title: $inside ink pixels inside, $above above, $below below"
  [ "$inside" -gt 150 ] || { echo "$lang: no glyphs drawn for the title"; exit 1; }
  [ "$above" -eq 0 ] && [ "$below" -eq 0 ] || { echo "$lang: the title spills out of its box"; exit 1; }
  /usr/bin/convert "$work/$lang.png" -crop $title +repage -colorspace gray -threshold 50% "$work/$lang-title.png"
done
differ=$(/usr/bin/compare -metric AE "$work/de-title.png" "$work/jp-title.png" null: 2>&1 || true)
[ "${differ%% *}" -gt 150 ] || { echo "the German and Japanese titles look the same ($differ pixels differ)"; exit 1; }
echo ok
