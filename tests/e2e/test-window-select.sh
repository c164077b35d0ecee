#!/usr/bin/env bash
# A mouse click on a building in the real window selects it: the game (run with --verbose) says
# which building was selected.
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
log="$data/run.log"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

"$binary" --scene city --level 1 --seed 7 --data-dir "$data" --verbose --frames 3000 >"$log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Murkfield$' | sed -n 1p)
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }
sleep 2  # the level is laid out and the camera is home

# The middle of the window looks at the middle of the city: buildings stand there whatever the
# layout, the survival centre or one in front of it.
xdotool mousemove --window "$window" 640 360 click 1
for _ in $(seq 100); do
  grep -q '^selected ' "$log" && break
  sleep 0.1
done
cat "$log" | grep -v '^ALSA' || true
selected=$(grep -m1 '^selected ' "$log" | cut -d' ' -f2-)
[ -n "$selected" ] || { echo "the click selected nothing"; exit 1; }
case "$selected" in
  "EMPTY 0"*) echo "selected the empty lot '$selected', not a building"; exit 1 ;;
  "FLAT 0"* | "FLAT 8 0"* | "POLICE 0"* | "LAB 0"* | "HOSPITAL 0"* | "SURVIVAL 0"* | "MILITARY 0"* | "BANK 0"*)
    echo "ok: $selected" ;;
  *) echo "selected '$selected', which is no building"; exit 1 ;;
esac
