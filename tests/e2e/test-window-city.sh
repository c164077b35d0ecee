#!/usr/bin/env bash
# The window shows the city: a 5 x 5 level drawn under Xvfb, its windows in the colours the state
# calls for (lit floors while people live there, zombie floors once zombies hold a building) and
# the resource labels drawn with real glyphs.
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
trap 'rm -rf "$data"' EXIT

shot="$data/city.png"
report=$("$binary" --scene city --level 1 --seed 7 --data-dir "$data" --report 10 \
  --screenshot "$shot" --at-frame 300 2>/dev/null)
echo "$report"
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }
size=$(/usr/bin/convert "$shot" -format '%wx%h' info:)
[ "$size" = "1280x720" ] || { echo "screenshot is $size, not the default 1280x720"; exit 1; }

state=$(grep -m1 '^t=10\.0 ' <<<"$report")
[ -n "$state" ] || { echo "no state line at t=10"; exit 1; }
field() { echo "$state" | tr ' ' '\n' | sed -n "s/^$1=//p"; }
healthy=$(field healthy)
zombies=$(field zombies)
hordes=$(field hordes)

# The city part of the picture: below the top bar, between the camera buttons.
city="1000x600+140+80"
lit=$(count_pixels "$shot" 'r>0.75 && g>0.55 && g<0.97 && b>0.2 && b<0.62 && r-b>0.35' "$city")
zombie=$(count_pixels "$shot" 'g>0.75 && r<0.78 && b<0.5 && g-r>0.25' "$city")
ground=$(count_pixels "$shot" 'abs(r-g)<0.06 && abs(g-b)<0.08 && r>0.1 && r<0.7' "$city")
echo "healthy=$healthy zombies=$zombies hordes=$hordes lit_pixels=$lit zombie_pixels=$zombie grey_pixels=$ground"

[ "$ground" -gt 50000 ] || { echo "the picture does not show the grey city ground and walls"; exit 1; }
if [ "$healthy" -gt 0 ]; then
  [ "$lit" -gt 40 ] || { echo "people live in the city but no lit windows are drawn"; exit 1; }
fi
if [ "$((zombies - hordes))" -gt 0 ]; then
  [ "$zombie" -gt 20 ] || { echo "zombies hold buildings but no zombie windows are drawn"; exit 1; }
else
  [ "$zombie" -lt 20 ] || { echo "zombie windows are drawn though no building holds zombies"; exit 1; }
fi

# The gold label (top left) shows glyphs: some pixels of the label colour over its dark panel,
# neither none nor a filled box.
label="83x37+67+21"
bright=$(count_pixels "$shot" 'r>0.6 && g>0.45' "$label")
echo "gold label bright pixels: $bright of $((83 * 37))"
[ "$bright" -gt 60 ] && [ "$bright" -lt 1500 ] || { echo "the gold label shows no text"; exit 1; }
echo "ok"
