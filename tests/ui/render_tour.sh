#!/bin/sh
# Runs the screen tour under a virtual X server and checks that every screen
# came out in every language at each size, each a real picture. Exits 77
# (reported as skipped) without xvfb-run.
riftshot="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "xvfb-run is not installed: skipped"
  exit 77
fi
rm -rf "$out"
SDL_AUDIODRIVER=dummy xvfb-run -a "$riftshot" --tour "$out"
rc=$?
if [ "$rc" -ne 0 ]; then echo "riftshot exited with $rc"; exit 1; fi
missing=0
for screen in home consent settings bindings hud pause upgrade gameover console; do
  for lang in english chinese japanese korean; do
    for size in 1280x720 390x844 844x390; do
      file="$out/${screen}_${lang}_${size}.png"
      if [ ! -f "$file" ]; then echo "missing $file"; missing=1; continue; fi
      # A blank frame compresses to a few kilobytes.
      if [ "$(wc -c < "$file")" -lt 4000 ]; then echo "next to blank: $file"; missing=1; fi
    done
  done
done
[ "$missing" -eq 0 ] || exit 1
echo "tour: $(ls "$out" | wc -l) screenshots"
