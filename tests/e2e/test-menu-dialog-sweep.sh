#!/usr/bin/env bash
# Menu dialogs are modal: with each dialog open, a tap on any point of a grid (every 80 px of the
# 1280 x 720 screen), each from the same saved start, reaches only the dialog. No button of the
# menu behind it acts (read from the interface's press log) and the selected level stays unless a
# button of the dialog itself acted.
set -uo pipefail
binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=tap-grid.sh
. "$here/tap-grid.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start="$work/start"
mkdir -p "$start"
"$binary" --headless --data-dir "$start" --frames 2 >/dev/null 2>&1

run_menu() {  # OUT INPUT
  local data
  data=$(mktemp -d -p "$work")
  cp -r "$start/." "$data/"
  "$binary" --headless --data-dir "$data" --seed 2 --frames 40 --input "$2" --press-log "$1.presses" \
    --dump-ui >"$1.ui" 2>&1
  sqlite3 "$data/preferences.sqlite3" \
    "SELECT value FROM preferences WHERE key = 'vir_currentMission'" >"$1.mission"
  rm -rf "$data"
}
# One tap of the sweep, after the clicks that open the dialog named in $dialog.
tap_menu() {  # X Y
  local tag="$dialog-$1-$2"
  { cat "$work/open-$dialog"; echo "at=20 tap $1 $2"; } >"$work/in-$tag"
  run_menu "$work/out-$tag" "$work/in-$tag"
}
export -f run_menu tap_menu
export binary work start

: >"$work/none"
run_menu "$work/plain" "$work/none"
cut -f1 "$work/plain.ui" | sort -u >"$work/behind"

# Whether the tap at X Y with the dialog in $dialog open reached anything behind it.
check_menu() {  # X Y
  local out="$work/out-$dialog-$1-$2" late element
  taps=$((taps + 1))
  # Handlers run from frame 20 on, when the dialog is open.
  late=$(awk '$1 >= 20 && $2 == "act" { print $3 }' "$out.presses")
  [ -n "$late" ] && acted=$((acted + 1))
  for element in $late; do
    grep -qx "$element" "$work/behind" || continue
    echo "$dialog: the tap at $1 $2 reached $element behind the dialog"
    failed=1
  done
  if [ -z "$late" ] && ! cmp -s "$out.mission" "$work/base-$dialog.mission"; then
    echo "$dialog: the tap at $1 $2 changed the selected level behind the dialog"
    failed=1
  fi
}

failed=0
# Each dialog with the clicks that open it.
for openers in "SettingsButton" "QuitButton" "TutorialButton" "RateButton" "LeaderboardButton" \
  "SettingsButton LanguageButton" "SettingsButton QualityButton"; do
  name=${openers// /+}
  frame=3
  : >"$work/open-$name"
  for button in $openers; do
    echo "at=$frame click $button" >>"$work/open-$name"
    frame=$((frame + 4))
  done
  run_menu "$work/base-$name" "$work/open-$name"
  if ! grep -q . <<<"$(cut -f1 "$work/base-$name.ui" | sort -u | comm -13 "$work/behind" -)"; then
    echo "$openers: no dialog opened"
    failed=1
    continue
  fi
  taps=0
  acted=0
  dialog="$name" sweep tap_menu check_menu
  echo "$openers: $taps taps, $acted reached a button of the dialog"
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
