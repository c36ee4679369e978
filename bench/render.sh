#!/usr/bin/env bash
# Rendering benchmark: frames per second and draw calls of the desktop build at 1280x720 under Xvfb
# (Mesa's software rasteriser when there is no GPU), in the Play city and, for scale, the small Demo
# scene. Each scene runs three picture runs of 400 frames; the desktop prints the median and p99 frame
# time of its last 240 frames, each including the wait for the rasteriser, and the median processor
# time of those frames over all threads (a figure the machine's other work inflates far less).
#   bench/render.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build/release}"
app="$build/app/desktop/brakvale"
[ -x "$app" ] || { echo "render bench: $app not built" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "render bench: xvfb-run missing (make deps)" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
for scene in Play Demo; do
  for run in 1 2 3; do
    out=$(xvfb-run -a -s "-screen 0 1280x720x24" "$app" --data-dir "$data" --scene "$scene" \
            --size 1280x720 --screenshot "$data/shot.png" --frames 400 2>/dev/null)
    line=$(grep '^frames:' <<<"$out")
    cpu=$(grep '^cpu:' <<<"$out")
    echo "render $scene run $run: ${line#frames: }; ${cpu#cpu: }"
  done
done
