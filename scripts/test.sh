#!/usr/bin/env bash
# Builds if needed, then runs every test through CTest. Then the browser
# tests (tests/web/run.sh; RIFTSHOT_WEB=0 skips them). Then, in a build of its
# own, the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# with one short headless autoplay run, and a short run of every fuzz target.
#
# RIFTSHOT_SANITIZE=0 skips the sanitizer and fuzz pass locally; in CI
# (CI=true) it always runs. Extra arguments go to the first CTest run;
# RIFTSHOT_JOBS sets the number of parallel jobs (default: every core).
#
# It prints one line per stage with its result and time, a failing stage's
# output in full (for CTest, the failing tests' output), and at the end one
# line with every stage's result and one with the tests passed and failed.
# Each stage's whole output is kept in <build>/test-logs/.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
san_dir="${RIFTSHOT_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
jobs="${RIFTSHOT_JOBS:-$(nproc 2>/dev/null || echo 2)}"  # RIFTSHOT_JOBS caps it on a shared machine
logs="$build_dir/test-logs"
mkdir -p "$logs"

results=()       # "<stage> <result>", in order
tests_passed=0
tests_failed=0
status=0

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

# A failing CTest run shows its failing tests' output and the summary, not
# the lines of the tests that passed.
show_failures() {
  local log="$1"
  if grep -q "tests passed, .* tests failed out of" "$log"; then
    grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$log"
  else
    cat "$log"
  fi
}

# Adds the counts of a CTest summary ("97% tests passed, 3 tests failed out of 100").
count_tests() {
  local line total failed
  line="$(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$1" | tail -1)" || return 0
  [[ -n $line ]] || return 0
  failed="${line%% *}"
  total="${line##* }"
  tests_passed=$((tests_passed + total - failed))
  tests_failed=$((tests_failed + failed))
}

# stage NAME COMMAND...: runs the command with its output kept in a log.
stage() {
  local name="$1"; shift
  local log="$logs/${name// /-}.log" start result
  start="$(now)"
  "$@" >"$log" 2>&1
  local rc=$?
  count_tests "$log"
  if ((rc == 0)) && grep -q "skipped" "$log" && [[ $(wc -l <"$log") -le 2 ]]; then
    result="skipped"
    echo "test: $name: skipped ($(tail -1 "$log"))"
  elif ((rc == 0)); then
    result="passed"
    echo "test: $name: passed ($(seconds_since "$start") s)"
  else
    result="FAILED"
    echo "test: $name: FAILED ($(seconds_since "$start") s); its output (all of it in $log):"
    show_failures "$log" | sed 's/^/  /'
    status=1
  fi
  results+=("$name $result")
  [[ $result != FAILED ]]
}

not_run() {
  for name in "$@"; do results+=("$name not run"); done
}

finish() {
  local line="" r
  for r in "${results[@]}"; do line+="${line:+, }$r"; done
  echo "test: results: $line"
  echo "test: $tests_passed passed, $tests_failed failed"
  exit "$status"
}

run_ctest() { (cd "$1" && shift && ctest --output-on-failure -j "$jobs" "$@"); }

# --- the Release build and its tests -------------------------------------------
if stage "build" "$root/scripts/setup.sh" --all; then
  stage "tests" run_ctest "$build_dir" "$@"
else
  not_run "tests"
fi

# The browser build and its tests in headless Chromium.
stage "browser tests" "$root/tests/web/run.sh"

if [[ "${RIFTSHOT_SANITIZE:-1}" == "0" && "${CI:-}" != "true" ]]; then
  results+=("sanitizer and fuzz pass skipped")
  echo "test: sanitizer and fuzz pass: skipped (RIFTSHOT_SANITIZE=0)"
  finish
fi

# --- the sanitizer build: tests, one autoplay run, the fuzz targets ------------
sanitizer_build() {
  # The sanitizer runtimes and libFuzzer come with clang's compiler-rt.
  local packages=(clang-14 libclang-rt-14-dev) missing=() p
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
  done
  if ((${#missing[@]})); then
    echo "installing ${missing[*]}"
    local sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      return 1
  fi
  local flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
  if [[ ! -f "$san_dir/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$san_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
      -DRIFTSHOT_BENCH=OFF -DRIFTSHOT_FUZZ=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" || return 1
  fi
  # Only the compiler's own words: the build tool's progress lines would
  # bury an error.
  cmake --build "$san_dir" -j "$jobs" 2>&1 | grep -Ev '^\[ *[0-9]+%\] |^\[[0-9]+/[0-9]+\] '
  return "${PIPESTATUS[0]}"
}

sanitizer_autoplay() {
  local data
  data="$(mktemp -d)"
  "$san_dir/riftshot" --headless --autoplay --seed 7 --speed max --seconds 120 \
    --data-dir "$data" --summary "$data/summary.json"
  local rc=$?
  rm -rf "$data"
  return "$rc"
}

# Any report fails the run: UBSan stops at the first finding, LSan checks at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if stage "sanitizer build" sanitizer_build; then
  stage "sanitizer tests" run_ctest "$san_dir" -E '^fuzz_'
  stage "sanitizer autoplay" sanitizer_autoplay
  stage "fuzz targets" run_ctest "$san_dir" -R '^fuzz_'
else
  not_run "sanitizer tests" "sanitizer autoplay" "fuzz targets"
fi
finish
