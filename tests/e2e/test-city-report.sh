#!/usr/bin/env bash
# The city started directly from the command line and watched headless through --report: the line
# format, the interval, the end of the run (an outcome or the frame bound), the level's parameters
# written as the menu's Play writes them, and the same seed giving the same level.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --data-dir "$work/$1" "${@:2}"; }

frames=6000
run first --scene city --level 1 --report 10 --frames "$frames" --seed 5 >"$work/report.txt"
line='^t=[0-9]+\.[0-9] healthy=[0-9]+ infected=[0-9]+ zombies=[0-9]+ hordes=[0-9]+ gold=-?[0-9]+ cure=-?[0-9]+ blue=-?[0-9]+ outcome=(running|won|lost)$'
[ -s "$work/report.txt" ] || { echo "no report lines"; exit 1; }
if grep -Evq "$line" "$work/report.txt"; then
  echo "lines not in the report format:"; grep -Ev "$line" "$work/report.txt" | sed -n 1,5p; exit 1
fi

# One line per 10 s of the level while it runs: 10, 20, 30 ...
awk -F'[= ]' '/outcome=running/ { n++; if ($2 + 0 != 10 * n) { print "line " n " at t=" $2 ", want " 10 * n; exit 1 } }' \
  "$work/report.txt" || { head -3 "$work/report.txt"; exit 1; }

# Either the level ended, with its outcome on the last line and nothing after it, or the frame
# bound stopped a level still running.
last=$(tail -1 "$work/report.txt")
if grep -q 'outcome=running' <<<"$last"; then
  [ "$(wc -l <"$work/report.txt")" -ge 10 ] || { echo "the run stopped early: $last"; exit 1; }
else
  [ "$(grep -vc 'outcome=running' "$work/report.txt")" -eq 1 ] || { echo "lines after the end"; exit 1; }
fi
grep -Eq 'healthy=[1-9]' <<<"$(head -1 "$work/report.txt")" || { echo "the level starts with nobody"; exit 1; }

# The direct start wrote what Play writes, and the first city start calibrated the quality.
run first --prefs >"$work/prefs.txt"
for key in vir_squaresSize vir_difficulty vir_sendEnemyTimeDelayMin vir_newSurvivalUnitTime; do
  grep -q "^$key	" "$work/prefs.txt" || { echo "$key was not written"; cat "$work/prefs.txt"; exit 1; }
done
grep -Pq '^vir_QualityTested\tint\t1$' "$work/prefs.txt" || { echo "no calibration recorded"; exit 1; }
grep -Pq '^vir_currentMission\tint\t0$' "$work/prefs.txt" || { echo "level 1 is not selected"; exit 1; }

# The same seed on a fresh store plays the same level.
run second --scene city --level 1 --report 10 --frames "$frames" --seed 5 >"$work/again.txt"
diff "$work/report.txt" "$work/again.txt" || { echo "the same seed gave another level"; exit 1; }

set +e
run third --scene city --level 0 --report 10 2>"$work/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "--level 0 gave exit $code, want 2"; exit 1; }
echo ok
