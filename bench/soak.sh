#!/usr/bin/env bash
# Soak: an hour of game time (or SECONDS) of autoplay runs back to back in
# one headless process, each a new game from the home scene; or, with
# --minutes, as many runs as fit in that much wall time (the game is then
# asked to quit, as Ctrl+C does, and reports what it played). Reports the
# number of runs, the memory held at start, after the first run and at the
# end, and every run that did not end; exits non-zero when a run did not end
# within LONGEST seconds of play or memory grew by more than GROWTH_KB.
#   bench/soak.sh [SECONDS] [SEED]          (build first: scripts/setup.sh)
#   bench/soak.sh --minutes MINUTES [SEED]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot"
minutes=""
if [[ ${1:-} == --minutes ]]; then
  minutes="${2:?--minutes needs a number}"
  shift 2
  set -- 31536000 "$@"  # a year of game time: the clock on the wall ends it
fi
seconds="${1:-3600}"
seed="${2:-1}"
longest="${LONGEST:-3600}"     # the longest runs of the bot, in seeds 1 to 1000, last about 1000 s
growth_kb="${GROWTH_KB:-4096}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
limit=()
[[ -n $minutes ]] && limit=(timeout --preserve-status -s INT "${minutes}m")
"${limit[@]}" "$game" --headless --autoplay --runs 100000 --seconds "$seconds" --speed max --seed "$seed" \
  --data-dir "$work/data" --summary "$work/summary.json" >/dev/null 2>"$work/log" || {
  tail -20 "$work/log" >&2
  echo "soak: the game failed" >&2
  exit 1
}
wall=$(($(date +%s) - start))
[[ -n $minutes ]] && seconds="$(python3 -c 'import json,sys; print(sum(r["seconds_survived"] for r in json.load(open(sys.argv[1])).get("runs", [])))' "$work/summary.json")"

python3 - "$work/summary.json" "$seconds" "$wall" "$longest" "$growth_kb" <<'PY'
import json, sys
summary, seconds, wall, longest, growth = sys.argv[1], float(sys.argv[2]), sys.argv[3], float(sys.argv[4]), int(sys.argv[5])
s = json.load(open(summary))
runs = s.get("runs", [])
ended = [r for r in runs if r["ended"]]
stuck = [(i + 1, r) for i, r in enumerate(runs) if r["seconds_survived"] > longest]
start, first, last = s["rss_kb_at_start"], runs[0]["rss_kb"] if runs else 0, runs[-1]["rss_kb"] if runs else 0
print(f"soak: {seconds:.0f} s of game time in {wall} s: {len(ended)} runs ended"
      f"{', the last cut short' if runs and not runs[-1]['ended'] else ''}")
print(f"soak: resident memory {start} KiB at start, {first} KiB after the first run, {last} KiB at the end")
longest_seen = max((r["seconds_survived"] for r in runs), default=0)
print(f"soak: longest run {longest_seen:.1f} s; error lines {s['error_lines']}")
for n, r in stuck:
    print(f"soak: run {n} did not end within {longest:.0f} s of play ({r['seconds_survived']:.1f} s, "
          f"{r['levels_cleared']} levels)")
bad = bool(stuck) or not ended or last - first > growth
sys.exit(1 if bad else 0)
PY
