#!/usr/bin/env bash
# Memory benchmark: the headless game plays the Play city for 5 game minutes and then for a game hour
# (default; the first argument after the build folder sets it in game seconds), and prints the peak
# resident memory of each run. Flat memory means the two peaks differ by a couple of megabytes at most.
#   bench/memory.sh [BUILD_DIR] [LONG_SECONDS]
set -euo pipefail
build="${1:-build/release}"
long="${2:-3600}"
app="$build/app/headless/brakvale-headless"
[ -x "$app" ] || { echo "memory bench: $app not built" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Runs the game for $1 game seconds and prints its peak resident memory in kB, read from the kernel's
# high-water mark until the process ends.
peak_kb() {
  rm -rf "$data/store" && mkdir -p "$data/store"
  "$app" --scene Play --seconds "$1" --data-dir "$data/store" >/dev/null 2>&1 &
  local pid=$! peak=0 hwm
  while kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    sleep 0.5
  done
  wait "$pid"
  echo "$peak"
}

short_kb=$(peak_kb 300)
long_kb=$(peak_kb "$long")
awk -v s="$short_kb" -v l="$long_kb" -v t="$long" 'BEGIN {
  printf "memory: peak %.1f MB after 5 game minutes, %.1f MB after %d game minutes, growth %+.1f MB\n",
         s / 1024, l / 1024, t / 60, (l - s) / 1024 }'
