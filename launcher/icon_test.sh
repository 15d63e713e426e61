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

u8() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
u16() { echo $(($(u8 "$1" "$2") + 256 * $(u8 "$1" $(($2 + 1))))); }
u32() { echo $(($(u16 "$1" "$2") + 65536 * $(u16 "$1" $(($2 + 2))))); }
u32be() { echo $(((($(u8 "$1" "$2") * 256 + $(u8 "$1" $(($2 + 1)))) * 256 + $(u8 "$1" $(($2 + 2)))) * 256 + $(u8 "$1" $(($2 + 3))))); }

if [ -z "$exe" ]; then
  (cd "$dir" && sha256sum --quiet -c MetricPrefixes.svg.sha256) ||
    fail "MetricPrefixes.svg changed without the icon: run scripts/icon.sh and commit its output"

  [ "$(u16 "$ico" 2)" = 1 ] || fail "$ico is not an icon file (type $(u16 "$ico" 2))"
  count=$(u16 "$ico" 4)
  seen=()
  for ((i = 0; i < count; i++)); do
    entry=$((6 + 16 * i))
    n=$(u8 "$ico" "$entry")
    [ "$n" != 0 ] || n=256  # the directory writes 256 as 0
    size=$(u32 "$ico" $((entry + 8)))
    offset=$(u32 "$ico" $((entry + 12)))
    seen+=("$n")
    [ "$(u8 "$ico" $((entry + 1)))" = "$(u8 "$ico" "$entry")" ] || fail "image $i is not square"
    [ "$(u16 "$ico" $((entry + 6)))" = 32 ] || fail "the ${n}px image is not marked 32 bits per pixel"
    image=$(mktemp)
    tail -c +$((offset + 1)) "$ico" | head -c "$size" >"$image"
    if [ "$(od -An -tx1 -N8 "$image" | tr -d ' ')" != 89504e470d0a1a0a ]; then
      fail "the ${n}px image is not a PNG"
    else
      [ "$(u32be "$image" 16)x$(u32be "$image" 20)" = "${n}x${n}" ] ||
        fail "the ${n}px entry holds a $(u32be "$image" 16)x$(u32be "$image" 20) image"
      # Windows reads PNG icon images only as 8-bit RGBA (colour type 6).
      [ "$(u8 "$image" 24)/$(u8 "$image" 25)" = 8/6 ] ||
        fail "the ${n}px image is not 8-bit RGBA (depth/colour type $(u8 "$image" 24)/$(u8 "$image" 25))"
      cmp -s "$image" "$dir/$n.png" || fail "the ${n}px image differs from $n.png"
    fi
    rm -f "$image"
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
