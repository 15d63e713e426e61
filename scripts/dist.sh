#!/usr/bin/env bash
# Release files, from a fresh or incremental build of the windows preset:
#   <out>/MetricPrefixes.exe         the launcher
#   <out>/QNE_Metric_Prefixes.html   the page, byte for byte as the launcher writes it
#   <out>/SHA256SUMS                 for `sha256sum -c`
# Usage: scripts/dist.sh [build folder] [output folder]   (defaults: build/windows, dist)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/windows}
out=${2:-dist}

cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" --target MetricPrefixes

mkdir -p "$out"
rm -f "$out/MetricPrefixes.exe" "$out/QNE_Metric_Prefixes.html" "$out/SHA256SUMS"
cp "$build/launcher/MetricPrefixes.exe" "$out/MetricPrefixes.exe"
# The launcher embeds page/index.html unchanged and writes exactly those bytes.
cp page/index.html "$out/QNE_Metric_Prefixes.html"
(cd "$out" && sha256sum MetricPrefixes.exe QNE_Metric_Prefixes.html >SHA256SUMS)

echo "dist: wrote $out/"
(cd "$out" && ls -l MetricPrefixes.exe QNE_Metric_Prefixes.html SHA256SUMS | awk '{print "  " $5 "\t" $NF}')
