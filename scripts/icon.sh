#!/usr/bin/env bash
# Renders the launcher's icon from its source, launcher/resources/icon/MetricPrefixes.svg, into
# the files that the builds take as they are, so that no build needs a renderer:
#   <N>.png                     N = 16, 24, 32, 48, 256; also the Linux install's theme icons
#   MetricPrefixes.ico          those five PNGs, for the exe's resources
#   MetricPrefixes.svg.sha256   the source they were made from
# Run it after changing the SVG and commit the results with it: the test launcher.icon fails
# while they disagree.
set -euo pipefail
cd "$(dirname "$0")/../launcher/resources/icon"

work=$(mktemp -d "${TMPDIR:-/tmp}/mp-icon.XXXXXX")
trap 'rm -rf "$work"' EXIT
sizes=(16 24 32 48 256)
raw=()
for n in "${sizes[@]}"; do
  rsvg-convert --width "$n" --height "$n" --output "$work/$n.png" MetricPrefixes.svg
  # Smaller, yet still 8-bit RGBA: the only PNG form Windows reads inside an icon.
  optipng -quiet -o7 -nb -nc -np -strip all "$work/$n.png"
  raw+=("--raw=$work/$n.png")
done
# PNG images at every size: a quarter of the bytes of uncompressed bitmaps, and read by every
# Windows since Vista.
icotool --create --output="$work/MetricPrefixes.ico" "${raw[@]}"

for n in "${sizes[@]}"; do mv "$work/$n.png" "$n.png"; done
mv "$work/MetricPrefixes.ico" MetricPrefixes.ico
sha256sum MetricPrefixes.svg >MetricPrefixes.svg.sha256
echo "icon: $(wc -c <MetricPrefixes.ico) bytes, launcher/resources/icon/"
