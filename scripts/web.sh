#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly on real SDL2) into build-web/:
# index.html and page.js, riftshot.js, riftshot.wasm and riftshot.data, the
# web app's manifest, icons and service worker, and beside each file that
# gains from it a precompressed NAME.br and NAME.gz.
#
#   web.sh            installs what it needs, builds the libraries (once) and the game
#   web.sh --libs     builds only the libraries (to fill the cache ahead of time)
#   web.sh --serve    serves build-web/ on 127.0.0.1 (scripts/web/serve.py: the
#                     compressed copies with their encodings) and prints the address
#
# The libraries (zlib, libpng, freetype, SDL2, SDL2_ttf, SDL2_mixer, SDL2_image)
# are compiled from Debian's source packages; that takes many minutes, so they
# are kept in RIFTSHOT_WEB_CACHE (default: riftshot-web in the user's cache
# folder), outside the clone, and built again only when that folder is gone.
# Tool output goes to build-web/web.log; on a failure it is shown.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${RIFTSHOT_WEB_BUILD_DIR:-$root/build-web}"
cache="${RIFTSHOT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riftshot-web}"
jobs="${RIFTSHOT_JOBS:-$(nproc 2>/dev/null || echo 2)}"
port="${RIFTSHOT_WEB_PORT:-8022}"
mode=build
for arg in "$@"; do
  case "$arg" in
    --serve) mode=serve ;;
    --libs) mode=libs ;;
    *) echo "web: unknown option \"$arg\" (--serve or --libs)" >&2; exit 2 ;;
  esac
done

say() { echo "web: $*"; }

if [[ $mode == serve ]]; then
  [[ -f $out/index.html ]] || { echo "web: no build in $out yet; run scripts/web.sh first" >&2; exit 1; }
  exec python3 "$root/scripts/web/serve.py" "$out" --port "$port" --bind 127.0.0.1
fi

mkdir -p "$out" "$cache"
log="$out/web.log"
: >"$log"
fail() {
  tail -n 60 "$log" >&2 || true
  echo "web: $1 failed (full log: $log)" >&2
  exit 1
}
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten cmake make dpkg-dev python3-fonttools nlohmann-json3-dev fonts-wqy-microhei brotli)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  say "installing ${#missing[@]} packages: ${missing[*]}"
  { "${sudo_cmd[@]}" apt-get update -qq &&
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >>"$log" 2>&1 ||
    fail "installing packages"
fi
# Debian's node for emscripten finds its modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

prefix="$cache/prefix"
src="$cache/src"
stamp="$prefix/.built-v1"

# Source packages need a deb-src line for every deb line; add one beside the
# existing list when none is there.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  say "adding Debian source entries"
  local list=/etc/apt/sources.list.d/debian.sources
  local to=/etc/apt/sources.list.d/riftshot-deb-src.sources
  if [[ -f $list ]]; then
    sed 's/^Types: deb$/Types: deb-src/' "$list" | "${sudo_cmd[@]}" tee "$to" >/dev/null
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee "${to%.sources}.list" >/dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq >>"$log" 2>&1 || fail "reading the source lists"
}

# Unpacks a Debian source package into $src/<name> (once). When the newest
# listed version cannot be fetched, an older listed one is tried.
fetch() {
  local pkg="$1" dir="$src/$1"
  [[ -d $dir ]] && return
  mkdir -p "$src/tmp-$pkg"
  local v ok=0
  for v in "" $(apt-cache showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: //p' | sort -Vru); do
    if (cd "$src/tmp-$pkg" && apt-get source -qq "$pkg${v:+=$v}") >>"$log" 2>&1; then ok=1; break; fi
  done
  ((ok)) || fail "fetching the source of $pkg"
  local unpacked
  unpacked="$(find "$src/tmp-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n1)"
  mv "$unpacked" "$dir"
  rm -rf "$src/tmp-$pkg"
}

cmake_lib() {
  local name="$1" dir="$2"; shift 2
  say "building $name"
  local b="$cache/build/$name"
  rm -rf "$b"
  { emcmake cmake -S "$dir" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$b" -j "$jobs" && cmake --install "$b"; } >>"$log" 2>&1 || fail "building $name"
}

build_libs() {
  [[ -f $stamp ]] && return
  local t0=$SECONDS
  ensure_deb_src
  mkdir -p "$src" "$prefix"
  local p
  for p in zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image; do fetch "$p"; done

  if [[ ! -f $prefix/lib/libz.a ]]; then
    say "building zlib"
    { cd "$src/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
      emmake make -j "$jobs" libz.a && emmake make install; } >>"$log" 2>&1 || fail "building zlib"
    cd "$root"
  fi
  [[ -f $prefix/lib/libpng.a || -f $prefix/lib/libpng16.a ]] ||
    cmake_lib libpng "$src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
      -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix"
  [[ -f $prefix/lib/libfreetype.a ]] ||
    cmake_lib freetype "$src/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
  [[ -f $prefix/lib/libSDL2.a ]] ||
    cmake_lib SDL2 "$src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
  [[ -f $prefix/lib/libSDL2_ttf.a ]] ||
    cmake_lib SDL2_ttf "$src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
      -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
  [[ -f $prefix/lib/libSDL2_mixer.a ]] ||
    cmake_lib SDL2_mixer "$src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
      -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
  [[ -f $prefix/lib/libSDL2_image.a ]] ||
    cmake_lib SDL2_image "$src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
      -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
      -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
      -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
      -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_INSTALL=ON
  touch "$stamp"
  say "libraries built in $((SECONDS - t0)) s into $prefix"
}

build_libs
[[ $mode == libs ]] && exit 0

# The header-only JSON library, copied beside the libraries so the browser
# build never reads the machine's own include folder.
if [[ ! -d $prefix/include/nlohmann ]]; then
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
fi

# The font, cut down to the characters the game's texts use (the full CJK
# font is most of the download otherwise), with pyftsubset's module.
font_src="${RIFTSHOT_WEB_FONT_SOURCE:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}"
font="$out/font/riftshot.ttf"
if [[ ! -f $font || -n $(find "$root/assets" "$root/src" -newer "$font" \( -name '*.json' -o -name '*.cpp' -o -name '*.h' \) -print -quit) ]]; then
  say "cutting the font down to the game's characters"
  mkdir -p "$out/font"
  python3 - "$root/assets" "$root/src" "$out/font/chars.txt" <<'PY' >>"$log" 2>&1 || fail "collecting the game's characters"
import json, pathlib, sys
chars = {chr(c) for c in range(0x20, 0x7f)} | set("…·×÷→←↑↓°•–—“”‘’€")
def walk(v):
    if isinstance(v, str): chars.update(v)
    elif isinstance(v, dict):
        for k, x in v.items(): chars.update(k); walk(x)
    elif isinstance(v, list):
        for x in v: walk(x)
for f in pathlib.Path(sys.argv[1]).rglob("*.json"):
    walk(json.loads(f.read_text(encoding="utf-8")))
# Texts written in the code itself (names, symbols): every character past ASCII there.
for f in pathlib.Path(sys.argv[2]).rglob("*"):
    if f.suffix in (".cpp", ".h"):
        chars.update(c for c in f.read_text(encoding="utf-8") if ord(c) > 0x7f)
# Language names shown in the settings, whatever the current language.
chars.update("English中文日本語한국어")
pathlib.Path(sys.argv[3]).write_text("".join(sorted(c for c in chars if c >= " ")), encoding="utf-8")
PY
  /usr/bin/python3 -m fontTools.subset "$font_src" --font-number=0 --text-file="$out/font/chars.txt" --output-file="$font" \
    --layout-features='*' >>"$log" 2>&1 || fail "cutting the font"
fi

say "building the game"
game="$out/cmake"
# The static libraries do not carry their own dependencies, so libpng and zlib
# come last on the link line.
web="$root/scripts/web"
# -flto on the game's own code (the libraries stay as they are): calls between
# its files can be inlined, as the engine's many small ones across files are.
link=(
  -fexceptions -flto -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js --js-library "$web/library.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=\$autoResumeAudioContext,\$dynCall"
  "-sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,UTF8ToString]"
  --preload-file "$root/assets@/assets" --preload-file "$font@/fonts/riftshot.ttf"
)
# More options, as for a build to profile or to try: RIFTSHOT_WEB_LINK_FLAGS=--profiling-funcs
# keeps the functions' names for the browser's profiler; RIFTSHOT_WEB_CXX_FLAGS adds
# compile options (use a build folder of its own, RIFTSHOT_WEB_BUILD_DIR, for those).
read -r -a more <<<"${RIFTSHOT_WEB_LINK_FLAGS:-}"
link+=("${more[@]}")
# The data file (assets and font) is packed at link time, which no source
# change of the data would start: link every time.
rm -f "$game/riftshot.js"
{ emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DRIFTSHOT_TESTS=OFF -DRIFTSHOT_BENCH=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="-fexceptions -flto ${RIFTSHOT_WEB_CXX_FLAGS:-}" \
    -DCMAKE_EXE_LINKER_FLAGS="${link[*]}" \
    -DCMAKE_CXX_STANDARD_LIBRARIES="$prefix/lib/libpng16.a $prefix/lib/libz.a" &&
  cmake --build "$game" -j "$jobs" --target riftshot; } >>"$log" 2>&1 || fail "building the game"
cp "$game/riftshot.js" "$game/riftshot.wasm" "$game/riftshot.data" "$web/page.js" "$web/sharing.js" \
  "$web/manifest.webmanifest" "$out/"

# The icons, drawn by our own script from the sizes the manifest lists.
icons_made="$out/icons/.made"
if [[ ! -f $icons_made || $web/make_icons.py -nt $icons_made || $web/manifest.webmanifest -nt $icons_made ]]; then
  say "drawing the icons"
  rm -rf "$out/icons"
  python3 "$web/make_icons.py" "$web/manifest.webmanifest" "$out" >>"$log" 2>&1 || fail "drawing the icons"
  touch "$icons_made"
fi

# The page learns each counted file's size (for its loading bar) and the
# build's version; the service worker caches this build's files under that
# version, a digest of them all.
python3 - "$web" "$out" <<'PY' >>"$log" 2>&1 || fail "writing the page and its service worker"
import hashlib, json, pathlib, sys
web, out = map(pathlib.Path, sys.argv[1:])
counted = ["riftshot.js", "riftshot.wasm", "riftshot.data"]
kept = ["index.html", "page.js", "sharing.js", *counted, "manifest.webmanifest", "favicon.ico"]
kept += sorted(str(p.relative_to(out)) for p in (out / "icons").glob("*.png"))
page = (web / "index.html").read_text(encoding="utf-8")
digest = hashlib.sha256(page.encode())
for name in kept[1:]:
    digest.update(name.encode() + b"\0" + (out / name).read_bytes())
version = digest.hexdigest()[:12]
build = {"version": version, "files": {n: (out / n).stat().st_size for n in counted}}
dev = 'window.riftshotBuild = {"version": "dev", "files": {}};'
assert dev in page, "index.html lost its build line"
(out / "index.html").write_text(page.replace(dev, "window.riftshotBuild = " + json.dumps(build) + ";"), encoding="utf-8")
worker = (web / "sw.js").read_text(encoding="utf-8").splitlines(keepends=True)
for i, line in enumerate(worker):
    if line.startswith("const kVersion = "):
        worker[i] = "const kVersion = " + json.dumps(version) + ";\n"
    elif line.startswith("const kFiles = "):
        worker[i] = "const kFiles = " + json.dumps(["./", *kept]) + ";\n"
(out / "sw.js").write_text("".join(worker), encoding="utf-8")
print("version", version)
PY

# Precompressed copies of what compresses (not the PNG icons, nor the
# service worker, which browsers fetch on their own and which is small).
compressed=(index.html page.js sharing.js riftshot.js riftshot.wasm riftshot.data manifest.webmanifest)
say "compressing ${#compressed[@]} files (brotli and gzip)"
for f in "${compressed[@]}"; do
  { gzip -9 -n -k -f "$out/$f" && brotli -q 11 -k -f "$out/$f"; } >>"$log" 2>&1 || fail "compressing $f"
done
bytes() { local n=0 f; for f in "$@"; do n=$((n + $(stat -c %s "$f"))); done; echo "$n"; }
kib() { echo "$(($1 / 1024)) KiB"; }
main=(riftshot.js riftshot.wasm riftshot.data)
raw=$(bytes "${main[@]/#/$out/}")
br=$(bytes $(printf "$out/%s.br " "${main[@]}"))
gz=$(bytes $(printf "$out/%s.gz " "${main[@]}"))
say "ready: $out (wasm, js and data: $(kib "$raw") raw, $(kib "$gz") gzip, $(kib "$br") brotli); scripts/web.sh --serve serves it"
