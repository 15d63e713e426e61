#!/usr/bin/env bash
# The release is reproducible: two `scripts/dist.sh` runs from the same sources, placed at
# different paths and built into different folders at different times, give byte-identical
# files, and those files are what they claim to be.
#   release_test.sh <source folder>
set -euo pipefail
src=$1

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mp-release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# One snapshot of what the windows build reads, so that edits made in the checkout while
# this runs cannot make the two builds differ; then a second copy of it somewhere deeper,
# so that a source or build path leaking into the exe shows up as a difference.
a=$scratch/a
b=$scratch/other/place/b
mkdir -p "$a/src" "$b"
(cd "$src" && cp -R CMakeLists.txt CMakePresets.json cmake launcher page scripts "$a/src/")
cp -R "$a/src" "$b/src"

build() {  # root: builds <root>/src into <root>/build, release files into <root>/dist
  if ! (cd "$1/src" && scripts/dist.sh "$1/build" "$1/dist") >"$1/log" 2>&1; then
    cat "$1/log" >&2
    fail "scripts/dist.sh failed in $1"
    exit 1
  fi
}
build "$a"
build "$b"

for f in MetricPrefixes.exe QNE_Metric_Prefixes.html MetricPrefixes.msi SHA256SUMS; do
  if [ ! -f "$a/dist/$f" ]; then fail "dist/$f is missing"; continue; fi
  cmp "$a/dist/$f" "$b/dist/$f" || fail "dist/$f differs between the two builds"
done
extra=$(cd "$a/dist" && ls -A | grep -vxE 'MetricPrefixes\.(exe|msi)|QNE_Metric_Prefixes\.html|SHA256SUMS' || true)
[ -z "$extra" ] || fail "unexpected files in dist/: $extra"

cmp "$a/dist/QNE_Metric_Prefixes.html" "$a/src/page/index.html" ||
  fail "dist/QNE_Metric_Prefixes.html is not page/index.html"
(cd "$a/dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the files"
[ "$(wc -l <"$a/dist/SHA256SUMS")" -eq 3 ] || fail "SHA256SUMS should list exactly three files"

# The PE header's link time, the usual cause of differing builds, is zero.
exe=$a/dist/MetricPrefixes.exe
pe=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
sig=$(od -An -tx1 -j"$pe" -N4 "$exe" | tr -d ' ')
stamp=$(od -An -tu4 -j$((pe + 8)) -N4 "$exe" | tr -d ' ')
[ "$sig" = 50450000 ] || fail "no PE signature at offset $pe"
[ "$stamp" = 0 ] || fail "PE link time is $stamp, expected 0"

# No folder of either build, nor the package's staging folder, is written into the exe or the package.
for dir in "$scratch" "$src" "${TMPDIR:-/tmp}/mp-dist."; do
  for file in "$exe" "$a/dist/MetricPrefixes.msi"; do
    ! grep -qaF "$dir" "$file" || fail "$(basename "$file") contains the path $dir"
  done
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "release: both builds identical ($(wc -c <"$exe") bytes exe, sha256 $(sha256sum "$exe" | cut -c1-16)...)"
