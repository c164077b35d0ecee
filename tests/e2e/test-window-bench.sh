#!/usr/bin/env bash
# The render benchmark plays every phase of its session on the heaviest scene and ends with its
# summary line; a bad quality level is refused; the heaviest scene stays under 300 MB.
set -euo pipefail
binary=$1
out=$("$binary" --bench-render --quality 0 2>/dev/null)
echo "$out"
for phase in still orbit zoom fly panel 2d label; do
  grep -Eq "^render: phase=$phase frames=[1-9][0-9]* median=[0-9.]+ p95=[0-9.]+ worst=[0-9.]+ " <<<"$out" ||
    { echo "no line for the phase $phase"; exit 1; }
done
last=$(tail -1 <<<"$out")
number='[0-9]+\.[0-9]{2}'
grep -Eq "^render: empty_ms=$number still_p50=$number moving_p95=$number worst=$number ratio_still=$number ratio_moving=$number ratio_worst=$number$" <<<"$last" ||
  { echo "the last line is not the summary"; exit 1; }
for clock in main_cpu process_cpu; do
  grep -Eq "^render: clock=$clock empty_ms=$number still_p50=$number moving_p95=$number worst=$number ratio_still=$number ratio_moving=$number ratio_worst=$number$" <<<"$out" ||
    { echo "no summary in $clock time"; exit 1; }
done
grep -q 'quality=0 ' <<<"$out" || { echo "--quality 0 was not used"; exit 1; }
figures=$(grep -o ' figures=[0-9]*' <<<"$out" | cut -d= -f2)
[ "$figures" -eq 2000 ] || { echo "the scene has $figures figures, not 2000"; exit 1; }
peak=$(grep -o 'peak_resident_mb=[0-9]*' <<<"$out" | cut -d= -f2)
[ "$peak" -lt 300 ] || { echo "peak resident size $peak MB is over 300 MB"; exit 1; }
set +e
"$binary" --bench-render --quality 6 >/dev/null 2>&1
code=$?
set -e
[ "$code" -eq 2 ] || { echo "--quality 6 gave exit code $code, not 2"; exit 1; }
echo "ok"
