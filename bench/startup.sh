#!/usr/bin/env bash
# Start-up to the first frame: runs the program headless for one frame, as
# fast as it goes, RUNS times (default 30) in a warm data folder, and prints
# the median and worst wall time, then the goal line.
#   bench/startup.sh            (build first: scripts/setup.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot"
runs="${RUNS:-30}"
goal_ms=25
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

once() { "$game" --headless --frames 1 --speed max --data-dir "$data" >/dev/null 2>&1; }
once  # the first run writes the saved records; the rest start like a player's second launch
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  once
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
worst=${sorted[$((runs - 1))]}
printf 'start-up to the first headless frame: median %d.%03d ms  worst %d.%03d ms  (%d runs)\n' \
  $((median / 1000)) $((median % 1000)) $((worst / 1000)) $((worst % 1000)) "$runs"
verdict="NOT met"
if ((median <= goal_ms * 1000)); then verdict="met"; fi
printf 'goal: start-up to the first headless frame <= %d ms median   %s\n' "$goal_ms" "$verdict"
