#!/usr/bin/env bash
# The Debian package of the game's build folder (cpack, as `make package` makes it): lists its
# contents and checks them (the program, every scene data file, the menu entry, the metainfo and
# an icon of each size), checks that it depends on the package of every shared library the program
# links, validates the menu entry and the metainfo, and plays a level headless from the package
# unpacked into a scratch root, with the package's own data.
set -euo pipefail
game=$(realpath "$1")
build=$(dirname "$game")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*"; exit 1; }

(cd "$build" && cpack -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/murkfield_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no .deb"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; /\/$/d' | sort >"$work/contents"
echo "package: $(basename "$deb"), $(wc -l <"$work/contents") files"
app_id=io.murkfield.Murkfield
{
  echo usr/bin/murkfield
  echo "usr/share/applications/$app_id.desktop"
  echo "usr/share/metainfo/$app_id.metainfo.xml"
  for size in 16 24 32 48 64 128 256 512; do echo "usr/share/icons/hicolor/${size}x${size}/apps/murkfield.png"; done
  (cd "$source_dir/data" && find . -type f | sed 's|^\./|usr/share/murkfield/|')
} | sort >"$work/expected"
missing=$(comm -23 "$work/expected" "$work/contents")
[ -z "$missing" ] || fail "missing from the package: $missing"

# Every shared library the program links directly comes from a Debian package the package depends on.
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' >"$work/depends"
ldd "$game" >"$work/ldd"
for needed in $(readelf -d "$game" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  lib=$(awk -v n="$needed" '$1 == n && $3 ~ /^\// {print $3}' "$work/ldd")
  [ -n "$lib" ] || continue  # the dynamic loader itself
  owner=$(dpkg -S "$(realpath "$lib")" 2>/dev/null | head -1 | cut -d: -f1) ||
    owner=$(dpkg -S "$lib" 2>/dev/null | head -1 | cut -d: -f1) || true
  [ -n "$owner" ] || continue  # a library of the build itself (a sanitizer's runtime in its tree)
  case "$owner" in libasan* | libubsan* | liblsan*) continue ;; esac  # the sanitizer build's own
  grep -qxF "$owner" "$work/depends" || fail "links $lib of $owner, which Depends lacks"
done

dpkg -x "$deb" "$work/root"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" || fail "bad menu entry"
fi
appstreamcli validate --no-net --strict "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "the metainfo does not validate"; }
grep -q "^Exec=murkfield$" "$work/root/usr/share/applications/$app_id.desktop" || fail "the entry does not start murkfield"
for icon in "$work"/root/usr/share/icons/hicolor/*/apps/murkfield.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(identify -format '%wx%h' "$icon")" = "$size" ] || fail "icon $icon is not $size"
done

# Played from the scratch root: the program finds the package's data beside itself.
installed=$work/root/usr/bin/murkfield
source "$source_dir/tests/e2e/past-calibration.sh"
past_calibration "$installed" "$work/data"
"$installed" --headless --data-dir "$work/data" --scene city --level 2 --report 10 --frames 900 \
  --seed 4 >"$work/report" 2>"$work/err" || { cat "$work/err"; fail "the installed game did not run"; }
grep -q '^t=20\.0 .*outcome=running' "$work/report" || { cat "$work/report"; fail "no report from the installed game"; }
# ... and not some other copy: without a file of it the game names the package's folder.
rm "$work/root/usr/share/murkfield/city/00-hud.json"
set +e
"$installed" --headless --data-dir "$work/data" --frames 5 >/dev/null 2>"$work/err"; code=$?
set -e
[ "$code" -eq 1 ] && grep -q "$work/root/usr/share/murkfield" "$work/err" ||
  { cat "$work/err"; fail "the installed game did not read its own data (exit $code)"; }
echo "package: contents, dependencies, metainfo and an installed game all good"
