#!/usr/bin/env bash
# Interface text draws with real glyphs in every script the game's languages use: a layout file
# added to a copy of the game data puts Latin, Cyrillic, Japanese and Korean labels over the city;
# the screenshot must show ink in each label, only inside it, and four different pictures (a
# missing font would draw the same empty boxes for all of them).
set -euo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
source "$here/window-common.sh"
assets=$(mktemp -d)
trap 'rm -rf "$data" "$assets"' EXIT

cp -r "$here/../../data/." "$assets/"
labels=("Quit the game?" "Вы уверены, что хотите выйти?" "ゲームを終了しますか？" "게임을 그만하시겠습니까?")
{
  echo '{"elements": [{"name": "ScriptTest", "rect": {"stretch": true}, "canvas": {"sortOrder": 100}, "children": ['
  for i in 0 1 2 3; do
    [ "$i" -gt 0 ] && echo ','
    y=$((300 + i * 150))
    cat <<JSON
    {"name": "ScriptPanel$i", "rect": {"anchor": [0, 0], "pivot": [0, 0], "offset": [60, $y], "size": [900, 120]},
     "image": {"sprite": "", "color": "#101010ff"},
     "children": [{"name": "ScriptLabel$i", "rect": {"stretch": true},
                   "text": {"text": "${labels[$i]}", "fontSize": 64, "color": "#ffffffff", "align": "left"}}]}
JSON
  done
  echo ']}]}'
} >"$assets/city/99-script-test.json"

shot="$data/scripts.png"
"$binary" --assets "$assets" --scene city --level 1 --seed 7 --data-dir "$data" \
  --screenshot "$shot" --at-frame 30 >/dev/null 2>&1
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }

# At 1280 x 720 a reference unit is 2/3 of a pixel: panel i covers 600 x 80 pixels from (40, 200 + 100 i).
for i in 0 1 2 3; do
  y=$((200 + i * 100))
  ink=$(count_pixels "$shot" 'r>0.6 && g>0.6 && b>0.6' "600x80+40+$y")
  edge=$(count_pixels "$shot" 'r>0.6 && g>0.6 && b>0.6' "600x2+40+$((y + 78))")
  echo "label $i (${labels[$i]}): $ink ink pixels, $edge on its bottom edge"
  [ "$ink" -gt 400 ] && [ "$ink" -lt 20000 ] || { echo "label $i shows no glyphs"; exit 1; }
  [ "$edge" -lt 20 ] || { echo "label $i spills out of its panel"; exit 1; }
  /usr/bin/convert "$shot" -crop "600x80+40+$y" +repage -threshold 60% "$data/label$i.png"
done
for a in 0 1 2; do
  for b in $(seq $((a + 1)) 3); do
    differ=$(/usr/bin/convert "$data/label$a.png" "$data/label$b.png" -compose difference -composite \
      -format '%[fx:round(mean*w*h)]' info:)
    [ "$differ" -gt 300 ] || { echo "labels $a and $b look the same ($differ pixels differ)"; exit 1; }
  done
done
echo "ok"
