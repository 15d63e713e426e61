#!/usr/bin/env bash
# The committed icon files agree with their source and with what Windows reads:
#   icon_test.sh <icon folder>          MetricPrefixes.ico was made from the SVG as it is now, and
#                                       holds exactly the 16, 24, 32, 48 and 256 pixel images as
#                                       8-bit RGBA PNGs, byte for byte the committed <N>.png
#   icon_test.sh <icon folder> <exe>    the exe's one icon group is that .ico (needs icoutils)
set -euo pipefail
dir=$1
exe=${2:-}
ico=$dir/MetricPrefixes.ico
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if [ -z "$exe" ]; then
  (cd "$dir" && sha256sum --quiet -c MetricPrefixes.svg.sha256) ||
    fail "MetricPrefixes.svg changed without the icon: run scripts/icon.sh and commit its output"

  # The whole file as byte values, read once.
  # shellcheck disable=SC2207
  b=($(od -An -tu1 -v "$ico"))
  u16() { echo $((b[$1] + 256 * b[$1 + 1])); }
  u32() { echo $((b[$1] + 256 * b[$1 + 1] + 65536 * b[$1 + 2] + 16777216 * b[$1 + 3])); }
  u32be() { echo $((16777216 * b[$1] + 65536 * b[$1 + 1] + 256 * b[$1 + 2] + b[$1 + 3])); }

  [ "$(u16 2)" = 1 ] || fail "$ico is not an icon file (type $(u16 2))"
  seen=()
  for ((i = 0; i < $(u16 4); i++)); do
    entry=$((6 + 16 * i))
    n=${b[entry]}
    [ "$n" != 0 ] || n=256  # the directory writes 256 as 0
    size=$(u32 $((entry + 8)))
    at=$(u32 $((entry + 12)))
    seen+=("$n")
    [ "${b[entry + 1]}" = "${b[entry]}" ] || fail "image $i is not square"
    [ "$(u16 $((entry + 6)))" = 32 ] || fail "the ${n}px image is not marked 32 bits per pixel"
    if [ "${b[*]:at:8}" != "137 80 78 71 13 10 26 10" ]; then
      fail "the ${n}px image is not a PNG"
      continue
    fi
    [ "$(u32be $((at + 16)))x$(u32be $((at + 20)))" = "${n}x${n}" ] ||
      fail "the ${n}px entry holds a $(u32be $((at + 16)))x$(u32be $((at + 20))) image"
    # Windows reads PNG icon images only as 8-bit RGBA (colour type 6).
    [ "${b[at + 24]}/${b[at + 25]}" = 8/6 ] ||
      fail "the ${n}px image is not 8-bit RGBA (depth/colour type ${b[at + 24]}/${b[at + 25]})"
    [ -f "$dir/$n.png" ] && [ "$(wc -c <"$dir/$n.png")" = "$size" ] &&
      cmp -s -i "$at:0" -n "$size" "$ico" "$dir/$n.png" || fail "the ${n}px image differs from $n.png"
  done
  [ "$(printf '%s\n' "${seen[@]}" | sort -n | tr '\n' ' ')" = "16 24 32 48 256 " ] ||
    fail "the icon holds the sizes ${seen[*]}, expected 16 24 32 48 256"
else
  [ -f "$exe" ] || { echo "FAIL: $exe is missing: build the windows preset first (make build)" >&2; exit 1; }
  groups=$(wrestool -l --type=14 "$exe")
  [ "$(wc -l <<<"$groups")" = 1 ] && [[ $groups == "--type=14 --name=1 "* ]] ||
    fail "the exe should hold one icon group, numbered 1: $groups"
  # wrestool rebuilds the .ico from the group and its images (and may append stray bytes).
  extracted=$(mktemp)
  wrestool -x --type=14 --name=1 "$exe" >"$extracted"
  cmp -s -n "$(wc -c <"$ico")" "$extracted" "$ico" || fail "the exe's icon is not $ico"
  rm -f "$extracted"
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok"
