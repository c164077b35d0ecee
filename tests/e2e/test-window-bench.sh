#!/usr/bin/env bash
# The render benchmark runs and ends with its summary line; the heaviest scene stays under 300 MB.
set -euo pipefail
binary=$1
out=$("$binary" --bench-render 2>/dev/null)
echo "$out"
last=$(echo "$out" | tail -1)
echo "$last" | grep -Eq '^render: empty_ms=[0-9]+\.[0-9]{2} scene_ms=[0-9]+\.[0-9]{2} ratio=[0-9]+\.[0-9]{2}$' ||
  { echo "the last line is not the summary"; exit 1; }
figures=$(echo "$out" | grep -o 'figures=[0-9]*' | cut -d= -f2)
[ "$figures" -eq 2000 ] || { echo "the scene has $figures figures, not 2000"; exit 1; }
peak=$(echo "$out" | grep -o 'peak_resident_mb=[0-9]*' | cut -d= -f2)
[ "$peak" -lt 300 ] || { echo "peak resident size $peak MB is over 300 MB"; exit 1; }
echo "ok"
