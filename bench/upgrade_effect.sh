#!/usr/bin/env bash
# Measures what the run's upgrades are worth to the autoplay bot: plays one
# headless run per seed FROM..TO (default 1..10) once buying on the upgrade
# screen and once leaving it at once (--bot-skips-upgrades), each with a
# fresh data directory so permanent upgrades and saved progress never carry
# over, and prints levels cleared both ways, the upgrades bought and gold
# spent, and the two medians.
#   bench/upgrade_effect.sh [FROM] [TO]      (build first: scripts/setup.sh)
# JOBS (default 8) runs in parallel; LIMIT (default 1800) caps game seconds.
# KEEP=DIR keeps every run's summary under DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot"
from="${1:-1}" to="${2:-10}"
limit="${LIMIT:-1800}"
jobs="${JOBS:-8}"
if [[ -n "${KEEP:-}" ]]; then
  work="$KEEP"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

play() {
  local seed="$1" mode="$2" dir="$work/$2-$1"
  local extra=()
  [[ "$mode" == skip ]] && extra=(--bot-skips-upgrades)
  rm -rf "$dir"
  mkdir -p "$dir/data"
  "$game" --headless --autoplay --seed "$seed" --speed max --seconds "$limit" \
    --data-dir "$dir/data" --summary "$dir/summary.json" "${extra[@]}" >"$dir/out" 2>&1 || true
}
export -f play
export game work limit

for seed in $(seq "$from" "$to"); do printf '%s buy\n%s skip\n' "$seed" "$seed"; done |
  xargs -P "$jobs" -L 1 bash -c 'play "$0" "$1"'

python3 - "$work" "$from" "$to" <<'PY'
import json, statistics, sys
work, lo, hi = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def read(mode, seed):
    try:
        with open(f"{work}/{mode}-{seed}/summary.json") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None

def field(summary, key, default="?"):
    return default if summary is None else summary.get(key, default)

def bought(summary):
    if summary is None:
        return "?"
    ups = summary.get("upgrades_bought", [])
    return len(ups) if isinstance(ups, list) else ups

print(f"{'seed':>4} {'levels (buy)':>12} {'levels (skip)':>13} {'upgrades':>8} {'gold spent':>10}")
with_buy, without = [], []
for seed in range(lo, hi + 1):
    b, s = read("buy", seed), read("skip", seed)
    lb, ls = field(b, "levels_cleared"), field(s, "levels_cleared")
    if isinstance(lb, int): with_buy.append(lb)
    if isinstance(ls, int): without.append(ls)
    print(f"{seed:>4} {lb:>12} {ls:>13} {bought(b):>8} {field(b, 'gold_spent'):>10}")
med = lambda xs: statistics.median(xs) if xs else "?"
mean = lambda xs: f"{statistics.mean(xs):.2f}" if xs else "?"
print(f"mean levels_cleared: buying {mean(with_buy)}, without buying {mean(without)}")
print(f"median levels_cleared: buying {med(with_buy)}, without buying {med(without)}")
PY
