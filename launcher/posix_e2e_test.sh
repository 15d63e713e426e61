#!/usr/bin/env bash
# End-to-end test of the native launcher: a stub opener on PATH records how it was
# started, and HOME, XDG_DATA_HOME and TMPDIR point into a scratch folder.
#   posix_e2e_test.sh <metric-prefixes executable> <page file>
set -euo pipefail
launcher=$1
page=$2
[ -x "$launcher" ] || { echo "FAIL: $launcher is missing" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mp-posix.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
name=QNE_Metric_Prefixes.html
opener=xdg-open
[ "$(uname)" != Darwin ] || opener=open
failures=0

fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

install_stub() {  # folder
  mkdir -p "$1"
  cat >"$1/$opener" <<'STUB'
#!/bin/sh
# Records its arguments, standard handles and session, then exits.
PATH=/usr/bin:/bin
dir=$(dirname "$0")
handles=
if [ -d "/proc/$$/fd" ]; then
  for n in 0 1 2; do handles="${handles}fd$n=$(readlink "/proc/$$/fd/$n")
"; done
  handles="${handles}sid=$(cut -d' ' -f6 "/proc/$$/stat")
"
fi
{
  printf 'argc=%s\n' "$#"
  for a in "$@"; do printf 'arg=%s\n' "$a"; done
  printf '%s' "$handles"
} >"$dir/log.tmp"
mv "$dir/log.tmp" "$dir/opener.log"
STUB
  chmod +x "$1/$opener"
}

# Runs the launcher in a fresh case folder with the given environment (NAME=VALUE ...),
# then waits for the stub's record; the opener is not waited for by the launcher.
run_case() {
  case_name=$1
  shift
  dir=$scratch/$case_name
  mkdir -p "$dir/cwd" "$dir/tmp"
  install_stub "$dir/bin"
  local status=0
  (cd "$dir/cwd" && env -i "$@" "$launcher" --ignored "extra argument" >"$dir/out" 2>"$dir/err") || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ ! -s "$dir/out" ] && [ ! -s "$dir/err" ] || fail "the launcher printed something: $(cat "$dir/out" "$dir/err")"
}

wait_for_opener() {  # bound only for a hang, however busy the machine; the stub normally reports at once
  local end=$((SECONDS + 120))
  until [ -f "$dir/bin/opener.log" ]; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

expect_page() {
  cmp -s "$1" "$page" || fail "$1 does not hold exactly the page's bytes"
}

expect_opened() {
  wait_for_opener || { fail "the opener was not started"; return; }
  local log=$dir/bin/opener.log
  grep -qx 'argc=1' "$log" && grep -qxF "arg=$1" "$log" || fail "opener got: $(cat "$log"), expected $1"
  if grep -q '^fd0=' "$log"; then
    [ "$(grep '^fd' "$log")" == "$(printf 'fd0=/dev/null\nfd1=/dev/null\nfd2=/dev/null')" ] ||
      fail "opener's standard handles: $(grep '^fd' "$log")"
    [ "$(sed -n 's/^sid=//p' "$log")" != "$(cut -d' ' -f6 /proc/$$/stat)" ] || fail "opener shares our session"
  fi
}

run_case xdg "PATH=/nonexistent:$scratch/xdg/bin" "XDG_DATA_HOME=$scratch/xdg/data" "HOME=$scratch/xdg/home" \
  "TMPDIR=$scratch/xdg/tmp"
expect_page "$dir/data/Quenlar/MetricPrefixes/$name"
expect_opened "$dir/data/Quenlar/MetricPrefixes/$name"

run_case home "PATH=$scratch/home/bin" "XDG_DATA_HOME=" "HOME=$scratch/home/home" "TMPDIR=$scratch/home/tmp"
expect_page "$dir/home/.local/share/Quenlar/MetricPrefixes/$name"
expect_opened "$dir/home/.local/share/Quenlar/MetricPrefixes/$name"

run_case temp "PATH=$scratch/temp/bin" "TMPDIR=$scratch/temp/tmp/"
expect_page "$dir/tmp/Quenlar/MetricPrefixes/$name"
expect_opened "$dir/tmp/Quenlar/MetricPrefixes/$name"

mkdir -p "$scratch/blocked/data"
echo "not a folder" >"$scratch/blocked/data/Quenlar"
run_case blocked "PATH=$scratch/blocked/bin" "XDG_DATA_HOME=$scratch/blocked/data" "TMPDIR=$scratch/blocked/tmp"
expect_page "$dir/tmp/$name"
expect_opened "$dir/tmp/$name"

# A link planted in the shared temporary directory must not be written through.
mkdir -p "$scratch/planted/data" "$scratch/planted/tmp"
echo "not a folder" >"$scratch/planted/data/Quenlar"
echo "precious" >"$scratch/planted/victim"
ln -s "$scratch/planted/victim" "$scratch/planted/tmp/$name"
run_case planted "PATH=$scratch/planted/bin" "XDG_DATA_HOME=$scratch/planted/data" "TMPDIR=$scratch/planted/tmp"
[ "$(cat "$dir/victim")" == precious ] || fail "wrote through a planted link"
expect_opened "$dir/tmp/$name"

# Only absolute PATH entries count: a copy reached through a relative one is never run.
install_stub "$scratch/relative/cwd/rel"
run_case relative "PATH=rel:$scratch/relative/bin" "XDG_DATA_HOME=$scratch/relative/data"
expect_opened "$dir/data/Quenlar/MetricPrefixes/$name"
[ ! -e "$dir/cwd/rel/opener.log" ] || fail "ran the opener from a relative PATH entry"

run_case no_opener "PATH=$scratch/no_opener/tmp" "XDG_DATA_HOME=$scratch/no_opener/data"
expect_page "$dir/data/Quenlar/MetricPrefixes/$name"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
