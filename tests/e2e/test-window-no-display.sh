#!/usr/bin/env bash
# Without a display the window run fails with one clear line and exit code 1, whichever video
# driver SDL would fall back to, and the headless run still works.
set -uo pipefail
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A runtime folder of its own keeps the Wayland client library from printing its complaint.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data" timeout 20 "$binary" --scene city --level 1 --data-dir "$data" 2>&1 >/dev/null)
code=$?
echo "exit $code: $err"
[ "$code" -eq 1 ] || { echo "expected exit code 1"; exit 1; }
[ "$(wc -l <<<"$err")" -eq 1 ] || { echo "expected one line"; exit 1; }
grep -q '^murkfield: cannot open a window' <<<"$err" || { echo "the line does not say what failed"; exit 1; }

env -u DISPLAY "$binary" --headless --scene city --level 1 --frames 30 --data-dir "$data" >/dev/null 2>&1 ||
  { echo "the headless run failed without a display"; exit 1; }
echo "ok"
