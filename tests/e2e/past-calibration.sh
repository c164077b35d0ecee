# Shared step of the city tests (sourced, not run): `past_calibration GAME DIR` makes DIR a data
# folder after the first run with the one-time graphics calibration marked done and the tutorial
# behind the player, so the city opens straight into a playable level.
past_calibration() {
  "$1" --headless --data-dir "$2" --frames 1 >/dev/null 2>&1
  sqlite3 "$2/preferences.sqlite3" \
    "INSERT OR REPLACE INTO preferences VALUES ('vir_QualityTested', 'int', 1);
     INSERT OR REPLACE INTO preferences VALUES ('vir_tutorialCompleted', 'int', 1)"
}
