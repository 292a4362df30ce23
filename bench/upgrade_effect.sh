#!/usr/bin/env bash
# Measures what the run's upgrades are worth to the autoplay bot: plays one
# headless run per seed FROM..TO (default 1..10) once buying on the upgrade
# screen and once leaving it at once (--bot-skips-upgrades), each with a
# fresh data directory so permanent upgrades and saved progress never carry
# over, and prints levels cleared both ways, the upgrades bought and gold
# spent, and the two medians.
#   bench/upgrade_effect.sh [FROM] [TO]      (build first: scripts/setup.sh)
# It plays them through bench/balance.sh: JOBS (default 6) runs in parallel,
# LIMIT (default 3600) caps game seconds.
# KEEP=DIR keeps every run's summary under DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
from="${1:-1}" to="${2:-10}"
if [[ -n "${KEEP:-}" ]]; then
  work="$KEEP"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
# The runs are the balance report's two buying modes; its tables go unread.
JOBS="${JOBS:-6}" MODES="buy skip" KEEP="$work" "$root/bench/balance.sh" "$from" "$to" >/dev/null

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
