#!/usr/bin/env bash
# Installs what the build needs (Debian packages), configures and builds,
# saying one line per step. Safe to run again: it installs only what is
# missing and builds only what changed.
#
#   setup.sh          builds the game (enough for scripts/play.sh)
#   setup.sh --all    then builds the tests and benchmarks too
#
# Tool output goes to <build>/setup.log; on a failure it is shown in full.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${RIFTSHOT_BUILD_DIR:-$root/build}"
build_type="${RIFTSHOT_BUILD_TYPE:-Release}"
all=0
for arg in "$@"; do
  case "$arg" in
    --all) all=1 ;;
    *) echo "setup: unknown option \"$arg\" (only --all)" >&2; exit 2 ;;
  esac
done

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-wqy-microhei nlohmann-json3-dev libunibreak-dev
  googletest libgtest-dev libbenchmark-dev libbox2d-dev
  xvfb xauth
)

say() { echo "setup: $*"; }

mkdir -p "$build_dir"
log="$build_dir/setup.log"
: >"$log"

# Shows the log, less the build tool's own progress lines, and stops.
fail() {
  grep -Ev '^\[ *[0-9]+%\] |^\[[0-9]+/[0-9]+\] ' "$log" >&2 || true
  echo "setup: $1 failed (full log: $log)" >&2
  exit 1
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  say "installing ${#missing[@]} packages: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  { "${sudo_cmd[@]}" apt-get update -qq &&
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >>"$log" 2>&1 ||
    fail "installing packages"
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  say "configuring a $build_type build in $build_dir"
  cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" >>"$log" 2>&1 || fail "configuring"
fi

jobs="${RIFTSHOT_JOBS:-$(nproc 2>/dev/null || echo 2)}"
tty=0
[[ -t 1 ]] && tty=1

# Builds one target (or all), turning the build tool's progress into one
# line: rewritten in place on a terminal, else a line every 25 %. A build
# with nothing to do shows nothing; `built` says whether anything was made.
built=0
build() {
  local what="$1"; shift
  local shown=-1 pct line working=0 from
  from=$(($(wc -l <"$log") + 1))
  set +e
  cmake --build "$build_dir" -j "$jobs" "$@" 2>&1 | while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    # Progress counts only once something is compiled or linked.
    [[ $line =~ (Building|Linking|Generating) ]] && working=1
    ((working)) || continue
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      pct=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      pct=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
    else
      continue
    fi
    if ((tty)); then
      ((pct != shown)) && printf '\rsetup: building %s: %3d%%' "$what" "$pct"
      shown=$pct
    elif ((pct / 25 > shown)); then
      shown=$((pct / 25))
      say "building $what: $pct%"
    fi
  done
  local status=("${PIPESTATUS[@]}")
  set -e
  ((status[0] == 0)) || { ((tty)) && printf '\n'; fail "building $what"; }
  # The pipe's loop ran in a subshell: the log tells whether it built.
  if tail -n +"$from" "$log" | grep -Eq 'Building|Linking'; then
    ((tty)) && printf '\n'
    built=1
  fi
}

build "the game" --target riftshot
((built)) && say "game ready: $build_dir/riftshot"
if ((all)); then
  built=0
  build "the tests and benchmarks"
  ((built)) && say "tests and benchmarks ready"
fi
exit 0
