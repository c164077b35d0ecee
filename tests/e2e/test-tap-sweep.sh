#!/usr/bin/env bash
# One tap, one action: taps on a grid of screen points (every 80 px of the 1280 x 720 screen) over
# the home view of a 5 x 5 and a 10 x 10 city, each from the same saved start, in the 3D and the 2D
# view. A tap may open a panel and select a building, nothing more: the gold, every building's
# units and defences and the set of buildings stay as they are without the tap, and the only
# buttons that act (read from the press log) are ones shown and interactable when the finger went
# down. Some taps must select, or the sweep proves nothing.
set -uo pipefail
binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# shellcheck source=past-calibration.sh
. "$here/past-calibration.sh"
# shellcheck source=tap-grid.sh
. "$here/tap-grid.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=12  # the tap goes down on frame 5 and up on frame 6

# A saved start: past the calibration, level 1's parameters written, then grid size and view set.
make_start() {  # DIR SQUARES MODE
  past_calibration "$binary" "$1"
  "$binary" --headless --data-dir "$1" --scene city --level 1 --frames 1 >/dev/null 2>&1
  sqlite3 "$1/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_squaresSize', 'int', $2);
     INSERT OR REPLACE INTO preferences VALUES ('vir_mode', 'int', $3)"
}

# What a tap must not change: the report's totals and gold, and every building's line.
run_city() {  # START OUT [INPUT]
  local data
  data=$(mktemp -d -p "$work")
  cp -r "$1/." "$data/"
  local input=()
  [ $# -ge 3 ] && input=(--input "$3")
  "$binary" --headless --data-dir "$data" --scene city --seed 4 --frames "$frames" --report 0.1 \
    --dump-city --dump-ui --press-log "$2.presses" "${input[@]}" >"$2.all" 2>&1
  grep -E '^t=|^[A-Z0-9 ]+ [0-9]+	' "$2.all" >"$2"
  rm -rf "$data"
}
# One tap of the sweep, from the saved start of the configuration in $config.
tap_city() {  # X Y
  local tag="$config-$1-$2"
  echo "at=5 tap $1 $2" >"$work/in-$tag"
  run_city "$work/start-$config" "$work/out-$tag" "$work/in-$tag"
}
export -f run_city tap_city
export binary work frames

# Whether the report lines of OUT agree with BASE's at every time both reach (some must).
same_at_shared_times() {  # BASE OUT
  awk 'NR == FNR { if ($1 ~ /^t=/) base[$1] = $0; next }
       $1 ~ /^t=/ && ($1 in base) { shared++; if (base[$1] != $0) differ++ }
       END { exit !(shared > 0 && differ == 0) }' "$1" "$2"
}
# Whether the tap at X Y of the configuration in $config changed the city, and whether it selected.
check_city() {  # X Y
  local out="$work/out-$config-$1-$2" base="$work/base-$config"
  taps=$((taps + 1))
  grep -qE '^CanvasBuild(ing)?	' "$out.all" && selected=$((selected + 1))
  local acted
  for acted in $(awk '$2 == "act" { print $3 }' "$out.presses"); do
    grep -qx "$acted" "$work/seen-$config" && continue
    echo "$config: the tap at $1 $2 worked $acted, which was not there when the finger went down"
    failed=1
  done
  diff -q "$base" "$out" >/dev/null && return
  # The game speed buttons change the pace of the clock, nothing else: at every time both runs
  # report, the totals and gold are the same, and so is every building.
  if grep -qE ' act Speed[^ ]* OnClickSpeed' "$out.presses" && same_at_shared_times "$base" "$out" &&
    diff -q <(grep -v '^t=' "$base") <(grep -v '^t=' "$out") >/dev/null; then
    return
  fi
  echo "$config: the tap at $1 $2 changed the city:"
  diff "$base" "$out" | sed -n 1,8p
  failed=1
}

failed=0
for squares in 5 10; do
  for mode in 0 1; do
    start="$work/start-$squares-$mode"
    mkdir -p "$start"
    make_start "$start" "$squares" "$mode"
    run_city "$start" "$work/base-$squares-$mode"
    # The buttons a player sees at the start of frame 5, when the tap goes down.
    frames=4 run_city "$start" "$work/before-$squares-$mode"
    awk -F'\t' '$2 == "button" && $3 == "yes" { print $1 }' "$work/before-$squares-$mode.all" \
      >"$work/seen-$squares-$mode"
    grep -q $'\t' "$work/base-$squares-$mode" || { echo "no city in the baseline run"; exit 1; }
    taps=0
    selected=0
    config="$squares-$mode" sweep tap_city check_city
    echo "$squares x $squares, view $mode: $taps taps, $selected opened a panel"
    [ "$selected" -gt 0 ] || { echo "no tap selected anything"; failed=1; }
  done
done
[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
