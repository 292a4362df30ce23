#!/usr/bin/env bash
# Builds if needed, then starts the game. Arguments go to the game unchanged.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "${RIFTSHOT_BUILD_DIR:-$root/build}/riftshot" "$@"
