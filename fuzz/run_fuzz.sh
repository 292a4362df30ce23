#!/bin/sh
# Runs one fuzz target for a while, seeded from the shipped data files.
#   run_fuzz.sh TARGET SECONDS SEED_FOLDER [indexed]
# With "indexed", seed i is byte i followed by the i-th file (the templates
# target reads its first byte as the file to replace). New inputs go to a
# scratch corpus that is removed afterwards; a crash leaves its input as
# crash-* in the current folder and fails the run. For a long session,
# e.g. an hour: run_fuzz.sh build-sanitize/fuzz/fuzz_tables 3600 assets/tables
set -eu
target="$1" seconds="$2" seeds="$3" mode="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/seeds"
i=0
for f in "$seeds"/*; do
  [ -f "$f" ] || continue
  if [ "$mode" = "indexed" ]; then
    { printf "\\$(printf %03o "$i")"; cat "$f"; } >"$work/seeds/$i"
  else
    cp "$f" "$work/seeds/$i"
  fi
  i=$((i + 1))
done
# Leak checks at every input would slow the run tenfold; memory errors and
# undefined behaviour are still caught on every input.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" exec "$target" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 "$work/corpus" "$work/seeds"
