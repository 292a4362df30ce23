#!/usr/bin/env bash
# Re-records the recordings kept in tests/data with the current build: each
# one's inputs (and seed, options and saved records) are played again and
# its checkpoints written afresh. Run it, in the same commit, when a change
# alters play on purpose, and say in the commit message why play changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
for recording in "$root"/tests/data/*.rpl; do
  "$build_dir/riftshot" --headless --speed max --replay "$recording" --record "$recording"
done
