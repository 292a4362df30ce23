#!/usr/bin/env bash
# Builds if needed, then runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --all
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$build_dir"
ctest --output-on-failure -j "$jobs" "$@"
