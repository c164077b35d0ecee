#!/usr/bin/env bash
# What a player can tell in a real window: an upright 720 x 1280 window shows the building panel
# whole, with readable glyphs; a mouse resting on a building shows its tooltip; F1 shows the key
# help over the game and Escape closes it.
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

# Pixels of image $1 within geometry $2: bright glyph pixels and the share of dark plate pixels.
glyphs() { count_pixels "$1" 'r>0.85 && g>0.85 && b>0.85' "$2"; }
dark_share() {
  /usr/bin/convert "$1" -crop "$2" +repage -fx '(r<0.12 && g<0.16 && b<0.22) ? 1 : 0' -format '%[fx:mean]' info:
}

# The upright window: a tap on a building opens its panel, under the top bar's rows.
printf 'at=60 tap 360 760\n' >"$data/tap.in"
shot="$data/tall.png"
"$binary" --scene city --level 1 --seed 7 --data-dir "$data" --window 720x1280 --input "$data/tap.in" \
  --screenshot "$shot" --at-frame 120 --verbose >"$data/tall.log" 2>/dev/null
grep -q '^selected ' "$data/tall.log" || { echo "the tap selected nothing"; exit 1; }
[ "$(/usr/bin/convert "$shot" -format '%wx%h' info:)" = "720x1280" ] || { echo "not an upright picture"; exit 1; }
# The panel's header row (its name and capacity) and the unit cards below it, in reference
# units 20..760 x 200..1130 of a 1080-wide screen: two thirds of that in pixels.
header=$(glyphs "$shot" "480x40+14+143")
cards=$(glyphs "$shot" "480x400+14+230")
echo "tall window: header_glyph_pixels=$header card_glyph_pixels=$cards"
[ "$header" -gt 150 ] || { echo "the panel header has no readable text"; exit 1; }
[ "$cards" -gt 600 ] || { echo "the unit cards have no readable text"; exit 1; }

# A real window for the mouse: rest the pointer on a building, then F1 and Escape.
"$binary" --scene city --level 1 --seed 7 --data-dir "$data" --frames 100000 >"$data/run.log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Murkfield$' | sed -n 1p)
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }
sleep 1
# Saves a screenshot with F12 and prints its file.
screenshot() {
  local before
  before=$(ls "$data"/murkfield-*.png 2>/dev/null | wc -l)
  xdotool key F12
  for _ in $(seq 50); do
    [ "$(ls "$data"/murkfield-*.png 2>/dev/null | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  ls -t "$data"/murkfield-*.png | sed -n 1p
}
xdotool mousemove --window "$window" 640 420
sleep 0.3
xdotool mousemove --window "$window" 641 421
sleep 1.5
hover=$(screenshot)
# The line's plate starts just below and right of the pointer.
line="480x36+660+442"
echo "hover: glyph_pixels=$(glyphs "$hover" "$line") dark_share=$(dark_share "$hover" "$line")"
awk -v d="$(dark_share "$hover" "$line")" 'BEGIN { exit !(d > 0.5) }' || { echo "no tooltip plate under the pointer"; exit 1; }
[ "$(glyphs "$hover" "$line")" -gt 100 ] || { echo "the tooltip has no text"; exit 1; }

xdotool key F1
sleep 1
help=$(screenshot)
panel="760x300+260+200"
echo "help: glyph_pixels=$(glyphs "$help" "$panel")"
[ "$(glyphs "$help" "$panel")" -gt 2000 ] || { echo "F1 shows no key help"; exit 1; }
xdotool key Escape
sleep 1
closed=$(screenshot)
[ "$(glyphs "$closed" "$panel")" -lt "$(glyphs "$help" "$panel")" ] || { echo "Escape did not close the help"; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo ok
