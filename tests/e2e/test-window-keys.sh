#!/usr/bin/env bash
# Window keys: F12 saves a screenshot into the data folder; F11 switches full screen on (the
# screenshot then has the screen's size) and off again; Escape, the back key, opens the quit dialog.
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

"$binary" --scene city --level 1 --seed 7 --data-dir "$data" --frames 3000 >"$data/run.log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Murkfield$' | sed -n 1p)
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }
sleep 1
xdotool mousemove --window "$window" 600 300

# Presses a key, then F12, and prints the size of the screenshot that F12 saved.
shot_after() {
  local before
  before=$(ls "$data"/murkfield-*.png 2>/dev/null | wc -l)
  xdotool key "$1"
  sleep 1.5
  xdotool key F12
  for _ in $(seq 50); do
    [ "$(ls "$data"/murkfield-*.png 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  local newest
  newest=$(ls -t "$data"/murkfield-*.png 2>/dev/null | sed -n 1p)
  [ -n "$newest" ] || { echo "F12 saved no screenshot"; exit 1; }
  /usr/bin/convert "$newest" -format '%wx%h' info:
}

screen=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2}')
full=$(shot_after F11)
echo "after F11: $full (screen ${screen:-unknown})"
[ "$full" != "1280x720" ] || { echo "F11 did not switch to full screen"; exit 1; }
[ -z "$screen" ] || [ "$full" = "$screen" ] || { echo "full screen is not the screen's size"; exit 1; }
back=$(shot_after F11)
echo "after F11 again: $back"
[ "$back" = "1280x720" ] || { echo "F11 did not switch back to the 1280x720 window"; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true

# Escape with nothing open: the quit dialog shows (the run's interface dump at its end says so).
"$binary" --scene city --level 1 --seed 7 --data-dir "$data" --frames 200 --dump-ui >"$data/dump.txt" 2>/dev/null &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Murkfield$' | sed -n 1p)
sleep 1
xdotool mousemove --window "$window" 600 300
xdotool key Escape
wait "$pid"
pid=""
grep -q '^QuitYesButton' "$data/dump.txt" || { echo "Escape did not open the quit dialog"; exit 1; }
echo "ok"
