#!/usr/bin/env bash
# Re-records the recordings kept in tests/data with the current build: each
# one's inputs (and seed, options and saved records) are played again and
# its checkpoints written afresh. Run it, in the same commit, when a change
# alters play on purpose, and say in the commit message why play changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
# The scripted minute is written from the input script itself, so a change
# of the script reaches it; the others keep their recorded inputs.
cmake --build "$build_dir" --target test_app >/dev/null
"$build_dir/tests/test_app" --gtest_also_run_disabled_tests \
  --gtest_filter='ReplayTest.DISABLED_WriteTheStoredScriptedMinute' >/dev/null
for recording in "$root"/tests/data/*.rpl; do
  [[ "$(basename "$recording")" == scripted-minute.rpl ]] && continue
  "$build_dir/riftshot" --headless --speed max --replay "$recording" --record "$recording"
done
