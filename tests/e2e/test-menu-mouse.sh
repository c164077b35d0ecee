#!/usr/bin/env bash
# The menu with a real mouse (xdotool on the display run-all provides): answer the first start's
# play-statistics form, click a level marker,
# switch the sound off in the settings, quit through the quit dialog; starting again shows the
# chosen level and keeps the sound off. Window pixels are for the 1280 x 720 window.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
data="$work/data"
pref() { "$game" --data-dir "$data" --prefs | awk -F'\t' -v k="$1" '$1 == k { print $3 }'; }
expect() {  # expect WHAT GOT WANT
  [ "$2" = "$3" ] || { echo "$1: got '$2', want '$3'"; exit 1; }
}

timeout 120 "$game" --data-dir "$data" --window 1280x720 >"$work/out.txt" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^Murkfield$' | sed -n 1p)
[ -n "$window" ] || { echo "no game window"; exit 1; }
sleep 3  # the camera settles on the selected level
click() {  # click X Y, then let a few frames pass
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.7
}
click 800 507   # "Don't allow" on the first start's play-statistics form
click 1058 421  # the marker of level index 4
click 83 200    # SETTINGS
click 473 340   # the sound button
click 640 570   # close the settings
click 83 647    # QUIT
click 520 470   # yes
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not quit"; cat "$work/out.txt"; exit 1
fi
pid=
expect "selected level" "$(pref vir_currentMission)" 4
expect "sound setting" "$(pref vir_SoundEnabled)" 0

"$game" --data-dir "$data" --window 1280x720 --frames 30 --dump-ui >"$work/again.txt"
expect "level label after restart" "$(awk -F'\t' '$1 == "LevelNoValueText" { print $4 }' "$work/again.txt")" 5
expect "sound setting after restart" "$(pref vir_SoundEnabled)" 0
echo ok
