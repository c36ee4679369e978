#!/usr/bin/env bash
# Rendering benchmark: frames per second and draw calls of the desktop build at 1280x720 under Xvfb
# (Mesa's software rasteriser when there is no GPU), in the Play city and, for scale, the small Demo
# scene. Each scene runs three picture runs of 400 frames, each in a fresh data folder; in Play the
# first-play controls dialog is closed as a player would (it comes up at 2 s), so the runs measure the
# city in play. The desktop prints the median and p99 frame time of its last 240 frames, each
# including the wait for the rasteriser, and the median processor time of those frames over all
# threads and on the main thread (figures the machine's other work inflates far less).
#   bench/render.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build/release}"
app="$build/app/desktop/brakvale"
[ -x "$app" ] || { echo "render bench: $app not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "render bench: xvfb-run missing (make deps)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'wait 2.2\npress ControlsCloseBtn\n' >"$work/Play.txt"
: >"$work/Demo.txt"
for scene in Play Demo; do
  for run in 1 2 3; do
    data="$work/data-$scene-$run"
    out=$(xvfb-run -a -s "-screen 0 1280x720x24" "$app" --data-dir "$data" --scene "$scene" \
            --size 1280x720 --screenshot "$work/shot.png" --frames 400 --script "$work/$scene.txt" 2>&1) \
      || { echo "render bench: $scene run $run failed: $(grep '^brakvale:' <<<"$out")" >&2; exit 1; }
    line=$(grep '^frames:' <<<"$out")
    cpu=$(grep '^cpu:' <<<"$out")
    echo "render $scene run $run: ${line#frames: }; ${cpu#cpu: }"
  done
done
