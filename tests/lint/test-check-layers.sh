#!/usr/bin/env bash
# The layer check (scripts/check-layers) on copies of src/ with one fault planted in each: an
# upward include (the city's or the services' into the panels), a folder without a row in the table, an include of benchmark code and a known
# exception that is no longer needed all fail it and are named; an include down the layers and
# the tree as it stands pass.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME WANT PATTERN PLANT...: a fresh copy of src/, the plant command run in it, then the
# check's exit status must be WANT and its output must match PATTERN.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 3
  rm -rf "$work/src" "$work/bench"
  cp -r "$root/src" "$work/src"
  mkdir -p "$work/bench/render"
  (cd "$work" && eval "$@")
  set +e
  "$root/scripts/check-layers" --src "$work/src" >"$work/out" 2>&1
  local code=$?
  set -e
  if [ "$code" -ne "$want" ] || ! grep -q -- "$pattern" "$work/out"; then
    echo "FAIL $name: exit $code (want $want), output:"
    sed 's/^/    /' "$work/out"
    failed=1
  else
    echo "ok   $name"
  fi
}

expect "the tree as it stands" 0 "every include points down" true
expect "the city includes a panel" 1 'src/city/CityTick.cpp:1: city/ may not include ui/' \
  "sed -i '1i #include \"ui/GameplayControls.h\"' src/city/CityTick.cpp"
expect "the services include a panel" 1 'src/services/RewardedAdController.cpp:1: services/ may not include ui/' \
  "sed -i '1i #include \"ui/GameplayControls.h\"' src/services/RewardedAdController.cpp"
expect "the engine includes the store" 1 'platform/ may not include store/' \
  "echo '#include \"store/PrefKeys.h\"' >>src/platform/Game.cpp"
expect "the front end includes the application" 1 'frontend/ may not include app/' \
  "echo '#include \"app/Application.h\"' >>src/frontend/WindowedRun.h"
expect "a folder without a row" 1 'the folder newthing/ has no row' \
  "mkdir src/newthing && echo '#include \"platform/Game.h\"' >src/newthing/New.cpp"
expect "the game includes benchmark code" 1 'includes benchmark code' \
  "echo '#include \"render/RenderSession.h\"' >>src/frontend/Renderer3D.cpp"
expect "a stale exception" 1 'no longer needed' \
  "echo 'except src/city/CityTick.cpp ui' >>src/layers.txt"
expect "an exception allows its include" 0 "every include points down" \
  "sed -i '1i #include \"ui/GameplayControls.h\"' src/city/CityTick.cpp &&" \
  "echo 'except src/city/CityTick.cpp ui' >>src/layers.txt"
expect "an include down the layers" 0 "every include points down" \
  "echo '#include \"city/CityManager.h\"' >>src/ui/Tooltips.cpp"
exit $failed
