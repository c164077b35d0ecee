# Shared check of the tests that play a game (sourced, not run).
# `game_moves REPORT SECONDS [LEAST]` fails, naming the stretch, when the --report lines of REPORT
# show the same state (every field but the time) for SECONDS of game time or more while the level
# runs: a paused or idle game, or one stuck under a dialog. The city's banks, fights and turning
# infected change some count well within that. A game frozen outright (the speed bar's pause
# stops the game clock) prints no more lines at all: with LEAST, the report must reach LEAST
# seconds of game time unless its level has ended. A line naming a level (a run from the menu)
# starts the watch afresh. A report without state lines fails too.
game_moves() {
  awk -v limit="$2" -v least="${3:-0}" -v file="$1" '
    /^level / { same = ""; next }
    /^t=/ {
      lines++
      t = substr($1, 3) + 0
      state = $0
      sub(/^t=[^ ]* /, "", state)
      if (state == same && state ~ /outcome=running/ && t - since >= limit) {
        print file ": the state stood still from t=" since " to t=" t ": " state
        bad = 1
        exit
      }
      if (state != same) { same = state; since = t }
    }
    END {
      if (bad) exit 1
      if (!lines) { print file ": no state lines"; exit 1 }
      if (same ~ /outcome=running/ && t < least) {
        print file ": the report stops at t=" t " of the " least " s the game should run"
        exit 1
      }
    }
  ' "$1"
}
