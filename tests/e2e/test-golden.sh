#!/usr/bin/env bash
# Golden games: three seeded games whose --report lines (the city's state every interval and at
# the end) are checked in under tests/e2e/golden/. Any change to a rule that changes a game shows
# here as a diff of the state. When a rule changes on purpose, update them with
#   tests/e2e/test-golden.sh build/release/murkfield --update
# and commit the new files on their own, saying which rule changed.
#   bot-level3.txt        level 3 played by the bot (seed 5)
#   recorded-level2.txt   level 2 replayed from a recorded player's input (recorded-level2.input)
#   whole-level60.txt     level 60 from start to its end, without input (seed 9)
set -euo pipefail
game=$1
update=${2:-}
here=$(dirname "$(realpath "$0")")/golden
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$(realpath "$0")")/past-calibration.sh"
source "$(dirname "$(realpath "$0")")/game-moves.sh"

# run NAME ARGS...: one game of a returning player on a fresh data folder (the graphics
# calibration still to come), its state lines into $work/NAME.txt.
run() {
  local name=$1
  shift
  rm -rf "$work/data"
  returning_player "$game" "$work/data"
  "$game" --headless --data-dir "$work/data" "$@" >"$work/$name.txt"
}

if [ "$update" = --update ]; then
  # The player's input: a bot game's raw events, recorded, which the replay below plays alone.
  rm -rf "$work/data"
  returning_player "$game" "$work/data"
  "$game" --headless --data-dir "$work/data" --scene city --level 2 --bot 11 --frames 9000 \
    --record "$work/recorded-level2.input" >/dev/null
  sed "1s|--input .*|--input recorded-level2.input|" "$work/recorded-level2.input" >"$here/recorded-level2.input"
fi
run bot-level3 --scene city --level 3 --bot 5 --frames 12000 --report 30
run recorded-level2 --scene city --level 2 --seed 11 --input "$here/recorded-level2.input" --frames 9000 --report 30
run whole-level60 --scene city --level 60 --seed 9 --frames 60000 --report 60

# The game time each game's report must reach (its frames less the graphics calibration's).
declare -A least=([bot-level3]=330 [recorded-level2]=240 [whole-level60]=1200)
failed=0
for name in bot-level3 recorded-level2 whole-level60; do
  [ -s "$work/$name.txt" ] || { echo "$name: no state lines"; failed=1; continue; }
  # A golden game that stands still would pass its diff as well: the game must move.
  game_moves "$work/$name.txt" 120 "${least[$name]}" || { failed=1; continue; }
  if [ "$update" = --update ]; then
    cp "$work/$name.txt" "$here/$name.txt"
  elif ! diff -u "$here/$name.txt" "$work/$name.txt"; then
    echo "$name: the game's state differs from the golden one (update on purpose with --update)"
    failed=1
  fi
done
grep -q 'outcome=lost\|outcome=won' "$here/whole-level60.txt" || { echo "whole-level60 does not reach its end"; failed=1; }
[ "$failed" -eq 0 ] && echo ok
