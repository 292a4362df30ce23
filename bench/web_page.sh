#!/usr/bin/env bash
# The browser build's figures in one run (bench/web_page.js): the download
# raw and compressed, the first frame at 4 Mbit/s, the game's frame time in
# a busy fight at full and at 4x throttled CPU, the page's memory after five
# minutes. Builds the web version first (scripts/web.sh) and needs what the
# browser tests need (tests/web/run.sh installs it).
#
#   bench/web_page.sh [--only sizes,load,frames,memory] [--seconds S] [--minutes M] [--boss]
# --boss: frames counted in the first boss fight, the bot's ship unhurt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${RIFTSHOT_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/web.sh"
[[ -d $root/tests/web/node_modules/puppeteer-core ]] ||
  { echo "web bench: run tests/web/run.sh once first (it installs Chromium and puppeteer-core)" >&2; exit 1; }
exec node "$root/bench/web_page.js" "$out" "$@"
