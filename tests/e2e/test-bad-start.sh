#!/usr/bin/env bash
# Runs that cannot go on stop at once with one line that names the cause and a non-zero exit
# code: missing scene data, unusable input scripts and recordings, numbers out of range. The
# program finds its scene data beside itself wherever it is copied.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$(dirname "$game")/data

# expect CODE WORDS -- ARGS: the run exits with CODE, and its one error line holds WORDS.
expect() {
  local want=$1 words=$2
  shift 3
  set +e
  timeout 60 "$game" --headless --data-dir "$work/store" --frames 30 "$@" >"$work/out" 2>"$work/err"
  local code=$?
  set -e
  [ "$code" -eq "$want" ] || { echo "$*: exit $code, want $want"; cat "$work/err"; exit 1; }
  grep -qF -- "$words" "$work/err" || { echo "$*: the error does not say '$words'"; cat "$work/err"; exit 1; }
  [ "$(grep -c '^murkfield: ' "$work/err")" -eq 1 ] || { echo "$*: not one error line"; cat "$work/err"; exit 1; }
}

expect 1 "no scene data folder '/nonexistent'" -- --assets /nonexistent
mkdir -p "$work/broken"
cp -r "$data"/. "$work/broken"
rm "$work/broken/city/40-building-panel.json"
expect 1 "lacks city/40-building-panel.json" -- --assets "$work/broken"
# The texts: a missing language file, a damaged one and one that lacks a key are named.
cp "$data/city/40-building-panel.json" "$work/broken/city/"
mv "$work/broken/text/jp.po" "$work/jp.po"
expect 1 "lacks text/jp.po" -- --assets "$work/broken"
mv "$work/jp.po" "$work/broken/text/jp.po"
printf 'msgid "oops\n' >>"$work/broken/text/de.po"
expect 1 "$work/broken/text/de.po:" -- --assets "$work/broken"
cp "$data/text/de.po" "$work/broken/text/de.po"
sed -i '/^msgctxt "city"$/{N;N;/okText/d}' "$work/broken/text/fr.po"
expect 1 "$work/broken/text/fr.po lacks the city text okText" -- --assets "$work/broken"
cp "$data/text/fr.po" "$work/broken/text/fr.po"
grep -q 'PlayButton' <<<"$(timeout 60 "$game" --headless --data-dir "$work/store" --frames 3 --dump-ui --assets "$work/broken")" ||
  { echo "the mended copy of the data shows no menu"; exit 1; }

# A copy of the program with its data beside it, or installed, runs from that data: a broken data
# folder beside it stops it, even though the folder it was built from is whole.
mkdir -p "$work/beside/data" "$work/prefix/bin" "$work/prefix/share/murkfield"
cp "$game" "$work/beside/"
cp "$game" "$work/prefix/bin/"
cp -r "$data"/. "$work/beside/data"
cp -r "$data"/. "$work/prefix/share/murkfield"
mv "$work/beside/data/menu/00-menu.json" "$work/menu.json"
set +e
"$work/beside/murkfield" --headless --data-dir "$work/store" --frames 3 2>"$work/err"; code=$?
set -e
[ "$code" -eq 1 ] && grep -q "'$work/beside/data' lacks menu/00-menu.json" "$work/err" ||
  { echo "a copy with broken data beside it gave exit $code"; cat "$work/err"; exit 1; }
mv "$work/menu.json" "$work/beside/data/menu/00-menu.json"
grep -q 'PlayButton' <<<"$("$work/beside/murkfield" --headless --data-dir "$work/store" --frames 3 --dump-ui)" ||
  { echo "a copy with its data beside it shows no menu"; exit 1; }
grep -q 'PlayButton' <<<"$("$work/prefix/bin/murkfield" --headless --data-dir "$work/store" --frames 3 --dump-ui)" ||
  { echo "an installed copy shows no menu"; exit 1; }

expect 2 "is a folder" -- --input "$work"
expect 2 "longer than" -- --input /dev/zero
printf 'at=5 drag 1 1 2 2 100000000\n' >"$work/drag.txt"
expect 2 "line 1: drag needs" -- --input "$work/drag.txt"
printf 'at=5 hold PlayButton 9223372036854775807\n' >"$work/hold.txt"
expect 2 "line 1: hold needs" -- --input "$work/hold.txt"
expect 2 "--report" -- --report 1e-30
expect 2 "--frames" -- --frames 99999999999999999
if [ -w /dev/full ]; then
  expect 1 "cannot write the recording /dev/full" -- --record /dev/full
  printf 'at=5 tap 640 360\n' >"$work/tap.txt"
  expect 1 "cannot write the press log /dev/full" -- --press-log /dev/full --input "$work/tap.txt"
fi
# The kernel's folder exists but takes no files: the game plays on and says why in words that fit.
expect 0 "'/proc': the folder does not take new files" -- --data-dir /proc
echo ok
