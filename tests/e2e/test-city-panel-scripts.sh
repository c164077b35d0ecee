#!/usr/bin/env bash
# The building panel in German and in Japanese, in a real window: a tap on the survival centre
# opens a panel whose title is the kind's name in that language and the building's number, drawn
# with glyphs inside the title's box (nothing above or below it), and the two titles look
# different. The unit card's actions (Add / Remove) read in the language too.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/past-calibration.sh"
past_calibration "$game" "$work/base"

# Opens the survival centre's panel of level 1 with the language $1, then the citizens' card; keeps frame 60.
play() {
  rm -rf "$work/data-$1"
  cp -r "$work/base" "$work/data-$1"
  sqlite3 "$work/data-$1/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_language', 'text', '$1')"
  printf 'at=40 tap 625 325\nat=50 click CitizenButton\n' >"$work/tap.txt"
  "$game" --data-dir "$work/data-$1" --scene city --level 1 --seed 5 --dt 0.1 --window 1280x720 \
    --input "$work/tap.txt" --screenshot "$work/$1.png" --at-frame 60 --dump-ui >"$work/$1.txt" 2>"$work/$1.err" ||
    { echo "run $1 failed:"; cat "$work/$1.err"; exit 1; }
}
shown() { awk -F'\t' -v n="$1" '$1 == n { print $4 }' "$work/$2.txt"; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}
# Light pixels (text is white on the dark panel) in a crop of the screenshot of $1.
ink() { /usr/bin/convert "$work/$1.png" -crop "$2" +repage -colorspace gray -threshold 60% -format '%[fx:round(mean*w*h)]' info:; }

play de
play jp
expect "German title" "$(shown BuildingHeaderText de)" "ÜBERLEBENSZENTRUM 01"
expect "Japanese title" "$(shown BuildingHeaderText jp)" "避難所 01"
expect "German add" "$(shown CitizenAddHeaderText de)" "Hinzufügen"
expect "Japanese remove" "$(shown CitizenRemoveHeaderText jp)" "退去"

# The title's box: 470 x 64 reference units at (40, 28), that is 313 x 42 pixels at (27, 19) in a
# 1280 x 720 window. The strips of 5 pixels just above and below it hold no text.
box=313x42+27+19
for lang in de jp; do
  inside=$(ink $lang $box)
  above=$(ink $lang 313x5+27+13)
  below=$(ink $lang 313x5+27+62)
  echo "$lang title: $inside ink pixels inside, $above above, $below below"
  [ "$inside" -gt 150 ] || { echo "$lang: no glyphs drawn for the title"; exit 1; }
  [ "$above" -eq 0 ] && [ "$below" -eq 0 ] || { echo "$lang: the title spills out of its box"; exit 1; }
  /usr/bin/convert "$work/$lang.png" -crop $box +repage -colorspace gray -threshold 60% "$work/$lang-title.png"
done
differ=$(/usr/bin/compare -metric AE "$work/de-title.png" "$work/jp-title.png" null: 2>&1 || true)
[ "${differ%% *}" -gt 150 ] || { echo "the German and Japanese titles look the same ($differ pixels differ)"; exit 1; }
echo ok
