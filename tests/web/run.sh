#!/usr/bin/env bash
# Runs the browser tests: builds the web version if needed (scripts/web.sh),
# serves it on 127.0.0.1 as scripts/web.sh --serve does and plays it in
# headless Chromium through puppeteer-core. RIFTSHOT_WEB=0 skips them.
#
#   run.sh [SHOT_DIR]     screenshots go to SHOT_DIR (default build-web/shots)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${RIFTSHOT_WEB_BUILD_DIR:-$root/build-web}"
shots="${1:-$out/shots}"
here="$root/tests/web"

if [[ ${RIFTSHOT_WEB:-} == 0 ]]; then
  echo "web tests: skipped (RIFTSHOT_WEB=0); scripts/web.sh and tests/web/run.sh run them"
  exit 0
fi

# CI runs on a clean machine with 2 cores and 45 minutes. There the rest of
# the tests (the normal build, the sanitizer build and their runs) take about
# 32 minutes, and the browser part needs its libraries built from source
# (about 7.5 minutes), the game built for the browser (about 7.5 more) and
# Chromium installed: past the budget. So CI runs the browser tests only
# when asked (RIFTSHOT_WEB=1) or when the machine already keeps the built
# libraries; everywhere else they run by default.
cache="${RIFTSHOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riftshot-web}"
if [[ ${CI:-} == true && ${RIFTSHOT_WEB:-} != 1 && ! -f $cache/prefix/.built-v1 ]]; then
  echo "web tests: SKIPPED in CI: a clean 2-core machine needs about 15 more minutes for the browser"
  echo "web tests: libraries and build (about 32 minutes go to the rest); RIFTSHOT_WEB=1 runs them"
  exit 0
fi

"$root/scripts/web.sh"

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  echo "web tests: installing chromium"
  { "${sudo_cmd[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium; } \
    >>"$out/web.log" 2>&1 || { echo "web tests: installing chromium failed (see $out/web.log)" >&2; exit 1; }
fi
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "web tests: $tool is missing (install the nodejs and npm packages)" >&2; exit 1; }
done
if [[ ! -d $here/node_modules/puppeteer-core ]]; then
  echo "web tests: installing puppeteer-core (it downloads no browser)"
  (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) >>"$out/web.log" 2>&1 ||
    { echo "web tests: npm could not install puppeteer-core (see $out/web.log)" >&2; exit 1; }
fi

# The test serves its own copy of the build (scripts/web/serve.py), so it
# can take the network away and put a new build in place.
node "$here/browser_test.js" "$out" "$shots"
