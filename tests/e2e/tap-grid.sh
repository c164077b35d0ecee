# Shared step of the sweep tests (sourced, not run).
# `tap_grid` prints the sweep's screen points, "X Y" a line: every 80 px of the 1280 x 720 screen.
tap_grid() {
  for y in $(seq 40 80 680); do
    for x in $(seq 40 80 1240); do echo "$x $y"; done
  done
}
# `sweep TAP CHECK` runs `TAP X Y` for every point, six at a time (TAP and what it reads must be
# exported), then `CHECK X Y` for each point in turn.
sweep() {
  tap_grid | xargs -P 6 -L 1 bash -c "$1"' "$@"' _
  local x y
  while read -r x y; do "$2" "$x" "$y"; done < <(tap_grid)
}
