#!/usr/bin/env bash
# Builds if needed, then runs every test through CTest, then the browser tests
# (tests/web/run.sh; RIFTSHOT_WEB=0 skips them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --all
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
status=0
(cd "$build_dir" && ctest --output-on-failure -j "$jobs" "$@") || status=$?
"$root/tests/web/run.sh" || status=1
exit "$status"
