#!/bin/sh
# Renders the UI's pictures from the game's own models through the desktop build's picture studio
# scenes (game/content/PictureStudio.h) and writes them where the sprite names point:
# assets/Icons/Weapon_*.png for every weapon and assets/Img_Chara/<i>.png for every character.
# Needs a display: run it under xvfb-run when there is none. Run from the repository root after a build.
set -eu
usage='usage: tools/render_pictures.sh
Renders assets/Icons/Weapon_*.png and assets/Img_Chara/*.png from the desktop build (run it from the
repository root, under xvfb-run without a display). It takes no arguments.
  -h, --help  show this help'
case "${1-}" in
  -h | --help) echo "$usage"; exit 0 ;;
esac
if [ $# -gt 0 ]; then
  case "$1" in
    -*) echo "render_pictures.sh: unknown option '$1'" >&2 ;;
    *) echo "render_pictures.sh: too many arguments" >&2 ;;
  esac
  echo "$usage" >&2
  exit 2
fi
app=build/release/app/desktop/brakvale
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p assets/Icons assets/Img_Chara
for f in assets/WeaponData/*.json; do
  id=$(sed -n 's/^ *"id": *\([0-9]*\).*/\1/p' "$f")
  sprite=$(sed -n 's/^ *"sprite": *"\([^"]*\)".*/\1/p' "$f")
  [ -n "$sprite" ] || continue
  "$app" --data-dir "$data" --scene "Studio/Weapon/$id" --size 320x180 --screenshot "assets/$sprite.png" --frames 3 >/dev/null
done
for i in 0 1 2 3 4 5 6; do
  "$app" --data-dir "$data" --scene "Studio/Chara/$i" --size 200x200 --screenshot "assets/Img_Chara/$i.png" --frames 3 >/dev/null
done
