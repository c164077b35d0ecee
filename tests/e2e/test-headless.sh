#!/usr/bin/env bash
# The headless run: exit codes, scripted input errors, and recording then replaying a run.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --data-dir "$work/data" "$@"; }

run --frames 10 --seed 3

set +e
run --frames nope 2>"$work/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "bad option gave exit $code, want 2"; exit 1; }
grep -q '^usage: murkfield' "$work/err" || { echo "no usage line"; cat "$work/err"; exit 1; }

# A headless run draws nothing: a screenshot asked of it is a usage error, not a silent exit 0.
set +e
run --screenshot "$work/shot.png" --at-frame 5 2>"$work/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "--headless --screenshot gave exit $code, want 2"; exit 1; }
grep -q 'headless draws nothing' "$work/err" || { echo "the error does not say why"; cat "$work/err"; exit 1; }
[ ! -e "$work/shot.png" ] || { echo "a headless run wrote a picture"; exit 1; }

printf 'at=2 tap 10 10\nat=3 click NoSuchButton\n' >"$work/missing.txt"
set +e
run --frames 20 --input "$work/missing.txt" 2>"$work/err"; code=$?
set -e
[ "$code" -eq 3 ] || { echo "click on a missing element gave exit $code, want 3"; exit 1; }
grep -q 'NoSuchButton' "$work/err" || { echo "the error does not name the element"; cat "$work/err"; exit 1; }

printf 'at=1 tap 1 1\nat=2 hop\n' >"$work/bad.txt"
set +e
run --frames 5 --input "$work/bad.txt" 2>"$work/err"; code=$?
set -e
[ "$code" -eq 2 ] || { echo "malformed script gave exit $code, want 2"; exit 1; }
grep -q 'line 2' "$work/err" || { echo "the error does not name the line"; cat "$work/err"; exit 1; }

# Record a scripted run, replay the recording, and the replay feeds exactly the same events.
printf 'at=2 tap 100 100\nat=5 drag 10 10 200 50 5\nat=12 key back\n' >"$work/script.txt"
run --frames 30 --seed 77 --input "$work/script.txt" --record "$work/first.txt"
grep -q '^# seed=77$' "$work/first.txt" || { echo "the recording lacks the seed"; exit 1; }
run --frames 30 --seed 77 --input "$work/first.txt" --record "$work/second.txt"
diff <(grep -v '^#' "$work/first.txt") <(grep -v '^#' "$work/second.txt")
[ "$(grep -vc '^#' "$work/first.txt")" -ge 10 ] || { echo "too few events recorded"; exit 1; }

# A played level replays to the same state, not only to the same events: the bot plays level 4
# with a recording, and the recording alone, with the seed, gives the same state lines. The player
# is a returning one: the tutorial is behind them.
source "$(dirname "$(realpath "$0")")/past-calibration.sh"
play() {
  rm -rf "$work/data"
  returning_player "$game" "$work/data"
  run --scene city --level 4 --frames 6000 --report 20 "$@"
}
play --bot 21 --record "$work/level.txt" >"$work/played.txt"
play --seed 21 --input "$work/level.txt" >"$work/replayed.txt"
[ "$(grep -c '^t=' "$work/played.txt")" -ge 5 ] || { echo "too few state lines"; cat "$work/played.txt"; exit 1; }
diff "$work/played.txt" "$work/replayed.txt" || { echo "the replay reaches another state"; exit 1; }
echo ok
