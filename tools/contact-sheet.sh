#!/usr/bin/env bash
# Renders every model and picture as the game places them into contact-sheet/ for review:
# scenes composed from the stored models (composesheet) drawn by modelview, and the pictures
# at their sizes on the sky colour, with the banners in a view-sized frame.
# Usage: tools/contact-sheet.sh [BUILD_FOLDER]   (default build-media)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-media}
out=$root/contact-sheet
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j16 --target composesheet modelview >/dev/null
rm -rf "$out"
mkdir -p "$out/scenes"
"$build/tools/contactsheet/composesheet" "$root/assets" "$out/scenes" > "$out/scenes/list.txt"
while read -r name yaw pitch size; do
  "$root/scripts/with-display.sh" "$build/tools/modelview/modelview" "$out/scenes/$name.3dmf" \
    --png "$out/$name.png" --size "$size" --yaw "$yaw" --pitch "$pitch" > "$out/scenes/$name.txt"
done < "$out/scenes/list.txt"

# Pictures: each on the sky colour; the banners as they stand in the view (1.9 × 2.5 units, a
# picture pixel 0.005 units, at 200 pixels a unit).
pictures=$root/assets/pictures
sky='#c8c8ff'
montage -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -background "$sky" -label '%f %wx%h' -geometry +8+8 -tile 3x \
  "$pictures"/1{69,70,71,72,73,76}.png "$out/pictures-small.png"
montage -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -background "$sky" -label '%f %wx%h' -geometry +8+8 -tile 3x \
  "$pictures"/1{68,74,75}.png "$out/pictures-large.png"
for banner in 171 172 173; do
  convert -size 500x380 "xc:$sky" \( "$pictures/$banner.png" -resize 320x110 \) \
    -gravity center -composite "$out/banner-$banner-in-view.png"
done
echo "contact sheet: $out"
