#!/bin/sh
# The program's command line: values that would never end a run are refused
# before anything starts, a summary that could not be written is found before
# playing, a first run is quiet, and a failed final save makes the run fail.
# usage: command_line_test.sh path/to/riftshot
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE TEXT -- ARGS...: the exit code and a piece of the error output
expect() {
  code="$1" text="$2"
  shift 3
  "$game" --headless --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq "$code" ] || fail "$* exited $got, wanted $code: $(cat "$work/err")"
  grep -qF -- "$text" "$work/err" || fail "$* did not say \"$text\": $(cat "$work/err")"
}

expect 2 "--seconds needs a number" -- --seconds nan
expect 2 "--seconds needs a number" -- --seconds inf
expect 2 "--seconds needs a number" -- --seconds 1e300
expect 2 "--speed needs a number" -- --speed nan
expect 2 "--speed needs a number" -- --speed 1e-300
expect 2 "--speed needs a number" -- --speed inf
expect 2 "--runs needs a whole number" -- --autoplay --runs 0
expect 2 "--runs needs --autoplay" -- --runs 2
# The run would take an hour; the missing folder must stop it at once.
expect 1 "does not exist" -- --seconds 3600 --speed 1 --summary "$work/missing/summary.json"
[ -e "$work/data/PlayerData.json" ] && fail "a refused start saved a record"

# A first run says nothing on the terminal; its log file keeps the records
# it found missing.
"$game" --headless --data-dir "$work/first" --seconds 1 >"$work/out" 2>&1 || fail "a first run failed"
[ -s "$work/out" ] && fail "a first run printed: $(cat "$work/out")"
grep -q "does not exist" "$work/first/riftshot.log" || fail "the log file lacks the first run's missing records"

# A final save that fails: something the store cannot replace stands at the
# name of its temporary file.
"$game" --headless --frames 5 --data-dir "$work/data" >/dev/null 2>&1 || fail "a plain run failed"
mkdir "$work/data/PlayerData.json.tmp"
expect 1 "could not be saved" -- --frames 5
rmdir "$work/data/PlayerData.json.tmp"

# --runs: runs back to back in one process, each listed in the summary.
"$game" --headless --autoplay --runs 2 --seed 5 --speed max --seconds 1800 --data-dir "$work/data" \
  --summary "$work/runs.json" >/dev/null 2>&1 || fail "--runs 2 failed"
ended="$(grep -c '"ended": true' "$work/runs.json" 2>/dev/null || true)"
[ "$ended" = "2" ] || fail "--runs 2 listed $ended ended runs: $(cat "$work/runs.json" 2>/dev/null)"
grep -q '"rss_kb_at_start"' "$work/runs.json" || fail "--runs 2 did not report the memory at start"

[ "$failures" -eq 0 ] && echo "command line: all cases passed"
exit $((failures > 0))
