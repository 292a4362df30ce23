#!/usr/bin/env bash
# Regenerates the README's pictures in docs/screenshots/: a seeded autoplay
# run shot by the game itself at chosen moments, in a desktop-sized and a
# phone-sized window under a virtual screen. The same seed and moment give
# the same picture.
#
#   scripts/screenshots.sh [game binary] [output folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="${1:-$root/build/riftshot}"
out="${2:-$root/docs/screenshots}"
seed=1
mkdir -p "$out"
[[ -x "$game" ]] || { echo "screenshots: no game at $game (run scripts/setup.sh)" >&2; exit 1; }

# name, seconds of game time, window width, window height
shots=(
  "level_desktop 62 1280 720"
  "fight_desktop 46 1280 720"
  "boss_desktop 124 1280 720"
  "boss_fight_desktop 141 1280 720"
  "fight_phone 56 390 844"
  "boss_phone 150 390 844"
)

# name, scene, seconds, window width, window height: the wormhole showcase,
# whose kinds take turns every 10 s
scene_shots=(
  "wormholes_deflect_desktop wormholes 6 1280 720"
  "wormholes_rebound_desktop wormholes 26 1280 720"
)

pids=()
datas=()
for shot in "${scene_shots[@]}"; do
  read -r name scene seconds width height <<<"$shot"
  data="$(mktemp -d)"
  datas+=("$data")
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$game" --data-dir "$data" \
    --scene "$scene" --seconds "$seconds" --lang en --screenshot "$out/$name.png" >"$data/out.txt" 2>&1 &
  pids+=($!)
done
for shot in "${shots[@]}"; do
  read -r name seconds width height <<<"$shot"
  data="$(mktemp -d)"
  datas+=("$data")
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$game" --data-dir "$data" \
    --autoplay --seed "$seed" --speed max --seconds "$seconds" --lang en \
    --screenshot "$out/$name.png" >"$data/out.txt" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
# Each shot ran in a throw-away data folder (fresh records, the first-run
# guide closed by the bot), so nothing of the player's own is touched.
if ((status != 0)); then
  for data in "${datas[@]}"; do cat "$data/out.txt" >&2 || true; done
fi
rm -rf "${datas[@]}"
((status == 0)) || { echo "screenshots: a shot failed" >&2; exit 1; }
echo "screenshots: $((${#shots[@]} + ${#scene_shots[@]})) pictures in $out"
