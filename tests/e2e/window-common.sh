# Shared steps of the window tests (sourced, not run): the data folder of a returning player,
# past the tutorial, whose graphics calibration has already run headless, so the city opens as a
# playable level.
# Needs $binary; sets $data. The caller's trap removes $data.
source "$(dirname "${BASH_SOURCE[0]}")/past-calibration.sh"
data=$(mktemp -d)
returning_player "$binary" "$data"
"$binary" --headless --scene city --level 1 --seed 7 --frames 1200 --data-dir "$data" >/dev/null 2>&1 || {
  echo "the headless calibration run failed"
  exit 1
}

# Number of pixels of image $1 (optionally cropped to geometry $3) for which the ImageMagick -fx
# test $2 holds.
count_pixels() {
  local crop=()
  [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
  /usr/bin/convert "$1" "${crop[@]}" -fx "($2) ? 1 : 0" -format '%[fx:round(mean*w*h)]' info:
}
