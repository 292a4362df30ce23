#!/usr/bin/env bash
# Builds if needed, then runs every test through CTest. Then, in a build of
# its own, the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# with one short headless autoplay run, and a short run of every fuzz target.
#
# RIFTSHOT_SANITIZE=0 skips the sanitizer and fuzz pass locally; in CI
# (CI=true) it always runs. Extra arguments go to the first CTest run;
# RIFTSHOT_JOBS sets the number of parallel jobs (default: every core).
# Last, the browser tests (tests/web/run.sh; RIFTSHOT_WEB=0 skips them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --all
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
jobs="${RIFTSHOT_JOBS:-$(nproc 2>/dev/null || echo 2)}"  # RIFTSHOT_JOBS caps it on a shared machine
status=0
(cd "$build_dir" && ctest --output-on-failure -j "$jobs" "$@") || status=$?

# The browser build and its tests in headless Chromium.
"$root/tests/web/run.sh" || status=1

if [[ "${RIFTSHOT_SANITIZE:-1}" == "0" && "${CI:-}" != "true" ]]; then
  echo "test: sanitizer and fuzz pass skipped (RIFTSHOT_SANITIZE=0)"
  exit "$status"
fi

# The sanitizer runtimes and libFuzzer come with clang's compiler-rt.
sanitize_packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${sanitize_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
if ((${#missing[@]})); then
  echo "test: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

san_dir="${RIFTSHOT_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [[ ! -f "$san_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$san_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DRIFTSHOT_BENCH=OFF -DRIFTSHOT_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
echo "test: building the sanitizer build in $san_dir"
if ! cmake --build "$san_dir" -j "$jobs" >"$san_dir/build.log" 2>&1; then
  cat "$san_dir/build.log" >&2
  echo "test: sanitizer build failed (log: $san_dir/build.log)" >&2
  exit 1
fi

# Any report fails the run: UBSan stops at the first finding, LSan checks at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
echo "test: tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$san_dir" && ctest --output-on-failure -j "$jobs" -E '^fuzz_')

echo "test: a headless autoplay run under the sanitizers"
autoplay_data="$(mktemp -d)"
trap 'rm -rf "$autoplay_data"' EXIT
"$san_dir/riftshot" --headless --autoplay --seed 7 --speed max --seconds 120 \
  --data-dir "$autoplay_data" --summary "$autoplay_data/summary.json" >/dev/null

echo "test: fuzz targets, a few seconds each"
(cd "$san_dir" && ctest --output-on-failure -j "$jobs" -R '^fuzz_')
echo "test: sanitizer and fuzz pass clean"
exit "$status"
