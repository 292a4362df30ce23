#!/usr/bin/env bash
# Plays one headless autoplay run for each seed FROM..TO (default 1..1000)
# and reports every run that did not end within LIMIT seconds of game time.
#   bench/autoplay_seeds.sh [FROM] [TO]      (build first: scripts/setup.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot"
from="${1:-1}" to="${2:-1000}"
limit="${LIMIT:-1800}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

play() {
  local seed="$1"
  mkdir -p "$work/$seed"
  "$game" --headless --autoplay --seed "$seed" --speed max --seconds "$limit" \
    --data-dir "$work/$seed" --summary "$work/$seed/summary.json" >"$work/$seed/out" 2>&1
  # A run that ended stops the program before the limit and says so.
  if ! grep -q '"ended": true' "$work/$seed/summary.json" 2>/dev/null; then echo "$seed"; fi
}
export -f play
export game work limit
stuck="$(seq "$from" "$to" | xargs -P "$jobs" -I{} bash -c 'play {}' | sort -n | tr '\n' ' ')"
if [[ -n "$stuck" ]]; then
  echo "autoplay: runs that did not end within $limit s: seeds $stuck"
  exit 1
fi
echo "autoplay: every run of seeds $from to $to ended within $limit s of game time"
