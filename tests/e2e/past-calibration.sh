# Shared steps of the city tests (sourced, not run).
# `returning_player GAME DIR` makes DIR a data folder after the first run, with the tutorial behind
# the player, so a campaign level opens as an ordinary one (after the graphics calibration, which is
# still to come).
returning_player() {
  "$1" --headless --data-dir "$2" --frames 1 >/dev/null 2>&1
  sqlite3 "$2/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_tutorialCompleted', 'int', 1)"
}

# `past_calibration GAME DIR`: the same with the one-time graphics calibration marked done too, so
# the city opens straight into a playable level.
past_calibration() {
  returning_player "$1" "$2"
  sqlite3 "$2/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_QualityTested', 'int', 1)"
}
