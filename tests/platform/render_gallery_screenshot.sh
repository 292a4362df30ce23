#!/bin/sh
# Renders the widget gallery under a virtual X server and checks that a real
# picture came out. Exits 77 (reported as skipped) without xvfb-run.
riftshot="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "xvfb-run is not installed: skipped"
  exit 77
fi
data=$(mktemp -d)
rm -f "$out"
RIFTSHOT_DATA_DIR="$data" SDL_AUDIODRIVER=dummy xvfb-run -a "$riftshot" --scene gallery --screenshot "$out"
rc=$?
rm -rf "$data"
if [ "$rc" -ne 0 ]; then echo "riftshot exited with $rc"; exit 1; fi
if [ ! -f "$out" ]; then echo "no screenshot was written"; exit 1; fi
if [ "$(head -c 8 "$out" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then echo "not a PNG file"; exit 1; fi
size=$(wc -c < "$out")
# A frame of one flat colour compresses to a few kilobytes; the gallery to
# well over a hundred.
if [ "$size" -lt 40000 ]; then echo "the screenshot is only $size bytes: next to blank"; exit 1; fi
echo "gallery screenshot: $size bytes"
