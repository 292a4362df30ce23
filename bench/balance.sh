#!/usr/bin/env bash
# The balance report: plays one headless autoplay run per seed FROM..TO
# (default 1..100), each with a fresh data folder, in the modes asked for,
# and prints one table per mode (bench/balance_report.py reads the runs'
# summaries).
#   bench/balance.sh [FROM] [TO]            (build first: scripts/setup.sh)
# MODES (default "buy skip"), any of:
#   buy       the bot buys on the upgrade screen
#   skip      it leaves the upgrade screen at once
#   unhurt    buying, and the ship loses no hit points: how long each boss
#             takes to fall (runs last UNHURT_LIMIT game seconds, default 900)
#   idle      the bot leaves the ship alone (it should not last long)
#   held      buying, and the bot holds the trigger with the bar empty
#   tierN     buying, with every permanent upgrade bought N times
# JOBS (default 6) runs in parallel; LIMIT (default 3600) caps game seconds.
# KEEP=DIR keeps every run's summary under DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot"
from="${1:-1}" to="${2:-100}"
modes="${MODES:-buy skip}"
limit="${LIMIT:-3600}"
unhurt_limit="${UNHURT_LIMIT:-900}"
jobs="${JOBS:-6}"
if [[ -n "${KEEP:-}" ]]; then
  work="$KEEP"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

play() {
  local seed="$1" mode="$2" dir="$work/$2-$1"
  local extra=() seconds="$limit"
  rm -rf "$dir"
  mkdir -p "$dir/data"
  case "$mode" in
    skip) extra=(--bot-skips-upgrades) ;;
    idle) extra=(--bot-idles) ;;
    held) extra=(--bot-holds-trigger) ;;
    unhurt) extra=(--bot-cannot-be-hurt) seconds="$unhurt_limit" ;;
    tier*) python3 "$root/bench/balance_report.py" --write-tier "${mode#tier}" "$root/assets" "$dir/data" ;;
  esac
  "$game" --headless --autoplay --seed "$seed" --speed max --seconds "$seconds" \
    --data-dir "$dir/data" --summary "$dir/summary.json" "${extra[@]}" >"$dir/out" 2>&1 || true
}
export -f play
export game work limit unhurt_limit root

for mode in $modes; do
  for seed in $(seq "$from" "$to"); do printf '%s %s\n' "$seed" "$mode"; done
done | xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1"'

for mode in $modes; do
  python3 "$root/bench/balance_report.py" "$root/assets" "$work" "$mode" "$from" "$to"
done
