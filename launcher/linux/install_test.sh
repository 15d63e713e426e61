#!/usr/bin/env bash
# The Linux install, as `cmake --install` lays it out:
#   install_test.sh install <build folder> <prefix>   installs afresh into <prefix>
#   install_test.sh check <prefix>                    exactly the expected files, which name each
#                                                     other correctly and pass the desktop's validators
set -euo pipefail
id=com.quenlar.MetricPrefixes
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

do_check() {
  cd "$1"
  local expected actual
  expected=$(
    printf '%s\n' bin/metric-prefixes "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
      "share/icons/hicolor/scalable/apps/$id.svg"
    for n in 16 24 32 48 256; do echo "share/icons/hicolor/${n}x$n/apps/$id.png"; done
  )
  actual=$(find . ! -type d | sed 's|^\./||')
  [ "$(sort <<<"$actual")" == "$(sort <<<"$expected")" ] || fail "installed files:
$actual
--- expected
$expected"
  [ -x bin/metric-prefixes ] || fail "bin/metric-prefixes is not executable"

  local desktop=share/applications/$id.desktop report
  # Silent when clean: its hints (two main categories, say) count too.
  report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
  [ "$(sed -n 's/^Exec=//p' "$desktop")" == metric-prefixes ] || fail "the desktop entry does not start metric-prefixes"
  [ "$(sed -n 's/^Icon=//p' "$desktop")" == "$id" ] || fail "the desktop entry's icon is not $id"

  # The name and summary in each language the page speaks, as the desktop and software centres
  # look them up: the desktop entry by POSIX locale (zh_CN), AppStream by language tag (zh-CN).
  local lang pair
  for pair in es:es fr:fr de:de zh_CN:zh-CN ar:ar hi:hi bn:bn ru:ru pt_BR:pt-BR pt_PT:pt-PT id:id ja:ja; do
    lang=${pair%%:*}
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
    done
    for tag in name summary; do
      grep -q "<$tag xml:lang=\"${pair#*:}\">[^<]" "share/metainfo/$id.metainfo.xml" || fail "the metainfo has no $tag in ${pair#*:}"
    done
  done

  appstreamcli validate --no-net "share/metainfo/$id.metainfo.xml" >validate.log 2>&1 ||
    fail "appstreamcli validate: $(cat validate.log)"
  # The whole tree: the metainfo's launchable must be the installed desktop entry.
  appstreamcli validate-tree --no-net . >validate.log 2>&1 || fail "appstreamcli validate-tree: $(cat validate.log)"
  rm -f validate.log
}

case "${1:-}" in
  install)
    rm -rf "$3"
    cmake --install "$2" --prefix "$3" >/dev/null
    ;;
  check) do_check "$2" ;;
  *) fail "usage: $0 install <build folder> <prefix> | check <prefix>" ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "ok"
