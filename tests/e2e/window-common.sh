# Shared steps of the window tests (sourced, not run): a fresh data folder whose graphics
# calibration has already run headless, so the city opens as a playable level.
# Needs $binary; sets $data. The caller's trap removes $data.
data=$(mktemp -d)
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
