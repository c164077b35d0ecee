#!/usr/bin/env bash
# A damaged layout file stops the game at start with one line naming the file and exit code 1,
# before any window opens, whether the city is started directly or would be reached through the
# menu.
set -uo pipefail
binary=$1
here=$(dirname "$(realpath "$0")")
data=$(mktemp -d)
assets=$(mktemp -d)
trap 'rm -rf "$data" "$assets"' EXIT
cp -r "$here/../../data/." "$assets/"
echo '{"elements": [{"name": "Broken", "rect": {"size": [1, ' >"$assets/city/99-broken.json"

for start in "--headless --scene city --level 1" "--headless --scene menu" "--scene menu"; do
  # shellcheck disable=SC2086  # the start options are words
  err=$(timeout 20 "$binary" $start --assets "$assets" --data-dir "$data" --frames 30 2>&1 >/dev/null)
  code=$?
  echo "$start -> exit $code: $err"
  [ "$code" -eq 1 ] || { echo "expected exit code 1"; exit 1; }
  [ "$(wc -l <<<"$err")" -eq 1 ] || { echo "expected one line"; exit 1; }
  grep -q '99-broken.json' <<<"$err" || { echo "the line does not name the file"; exit 1; }
done
echo "ok"
