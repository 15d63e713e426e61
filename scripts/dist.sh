#!/usr/bin/env bash
# Release files, from a fresh or incremental build of the windows preset:
#   <out>/MetricPrefixes.exe         the launcher
#   <out>/QNE_Metric_Prefixes.html   the page, byte for byte as the launcher writes it
#   <out>/MetricPrefixes.msi         the per-machine Windows Installer package of that exe
#   <out>/SHA256SUMS                 for `sha256sum -c`, of the files as shipped
# Usage: scripts/dist.sh [build folder] [output folder]   (defaults: build/windows, dist)
#
# MP_VERSION=major.minor.patch builds that version instead of the project's (CMakeLists.txt).
# SOURCE_DATE_EPOCH, when set, is the time recorded inside the package; otherwise the last
# commit's time, or 2000-01-01 outside a git checkout. Either way the package is reproducible.
#
# The exe and then the package are signed with Authenticode (osslsigncode) when both of these are set:
#   SIGN_PKCS12          a PKCS#12 file holding the code-signing certificate and its key
#   SIGN_PASSWORD_FILE   a file holding that file's password, which goes nowhere else
#   SIGN_TIMESTAMP_URL   optional: an RFC 3161 time-stamping server, so that the signature
#                        stays valid after the certificate expires
# Without them the release is unsigned and reproducible. Any other combination, or a signing
# failure, stops with an error and leaves no exe and no package: a release is never quietly left
# unsigned. Whatever fails, no release file of this run or an earlier one is left in <out>.
set -euo pipefail

die() {
  echo "dist: $*" >&2
  exit 1
}

# Relative names count from where this was started, not from the repository.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
pkcs12=${SIGN_PKCS12:+$(absolute "$SIGN_PKCS12")}
password_file=${SIGN_PASSWORD_FILE:+$(absolute "$SIGN_PASSWORD_FILE")}
timestamp_url=${SIGN_TIMESTAMP_URL:-}

cd "$(dirname "$0")/.."

build=${1:-build/windows}
out=${2:-dist}

# Whatever fails from here on, no earlier release's files are left to be taken for this one's,
# and neither are this run's: a release is complete or absent.
files=(MetricPrefixes.exe QNE_Metric_Prefixes.html MetricPrefixes.msi SHA256SUMS)
stage=
complete=
finish() {
  [ -z "$stage" ] || rm -rf "$stage"
  rm -f "$out/MetricPrefixes.exe.signing" "$out/MetricPrefixes.msi.signing"
  [ -n "$complete" ] || (cd "$out" 2>/dev/null && rm -f "${files[@]}")
}
trap finish EXIT
mkdir -p "$out"
(cd "$out" && rm -f "${files[@]}")

# The package's tools, each named by the Debian package that brings it.
for tool in wixl:wixl msibuild:msitools faketime:faketime wrestool:icoutils; do
  command -v "${tool%:*}" >/dev/null || die "${tool%:*} is missing, which building the Windows Installer package" \
    "needs: install the Debian package ${tool#*:} (scripts/setup.sh does)"
done

sign=
if [ -n "$pkcs12" ] || [ -n "$password_file" ]; then
  [ -n "$pkcs12" ] || die "SIGN_PASSWORD_FILE is set but SIGN_PKCS12 is not: set both to sign, or neither"
  [ -n "$password_file" ] || die "SIGN_PKCS12 is set but SIGN_PASSWORD_FILE is not: set both to sign, or neither"
  for file in "$pkcs12" "$password_file"; do
    [ -r "$file" ] && [ ! -d "$file" ] || die "cannot read $file"
  done
  command -v osslsigncode >/dev/null || die "osslsigncode is missing (scripts/setup.sh installs it)"
  sign=1
elif [ -n "$timestamp_url" ]; then
  die "SIGN_TIMESTAMP_URL is set but nothing is signed: also set SIGN_PKCS12 and SIGN_PASSWORD_FILE"
fi

cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" --target MetricPrefixes

ship() {  # name, from: signed into a scratch name when signing, so that a failure leaves no file
  local name=$1 from=$2
  if [ -z "$sign" ]; then
    cp "$from" "$out/$name"
    return
  fi
  local partial=$out/$name.signing log
  local args=(sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 -n "Metric Prefixes")
  [ -z "$timestamp_url" ] || args+=(-ts "$timestamp_url")
  rm -f "$partial"
  if ! log=$(osslsigncode "${args[@]}" -in "$from" -out "$partial" 2>&1); then
    echo "$log" >&2
    die "signing failed ($name); no exe and no package were written to $out/"
  fi
  mv "$partial" "$out/$name"
  echo "dist: signed $name with $pkcs12${timestamp_url:+, time-stamped by $timestamp_url}"
}
ship MetricPrefixes.exe "$build/launcher/MetricPrefixes.exe"

# A name-based (SHA-1, version 5) UUID, in the upper case that Windows Installer wants.
uuid5() {  # namespace UUID, name
  local hex
  hex=$({ printf '%b' "$(sed 's/../\\x&/g' <<<"${1//-/}")"; printf '%s' "$2"; } | sha1sum)
  printf '%s-%s-5%s-%02x%s-%s\n' "${hex:0:8}" "${hex:8:4}" "${hex:13:3}" $(((16#${hex:16:2} & 0x3f) | 0x80)) \
    "${hex:18:2}" "${hex:20:12}" | tr a-f A-F
}

# The package installs exactly the exe in $out (signed, when signing) and takes its version from
# the exe's version resource: its fixed part, VS_FIXEDFILEINFO, starts 40 bytes in with the
# signature FEEF04BD, and holds the file and the product version as 16-bit words.
read -ra words <<<"$(wrestool -x --raw --type=16 "$out/MetricPrefixes.exe" | od -An -tu2 -j40 -N24 | tr '\n' ' ')"
[ "${words[0]:-} ${words[1]:-}" = "1213 65263" ] || die "no version resource in MetricPrefixes.exe"
file_version=${words[5]}.${words[4]}.${words[7]}.${words[6]}
version=${words[9]}.${words[8]}.${words[11]}  # Windows Installer reads three parts
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' launcher/resources/MetricPrefixes.wxs)
[ -n "$upgrade_code" ] || die "no UpgradeCode in launcher/resources/MetricPrefixes.wxs"

# wixl writes the build time and a random package code into the package, and the exe's
# modification time into its cabinet: all three are pinned so that the package is reproducible.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  epoch=$SOURCE_DATE_EPOCH
elif [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
  epoch=$(git log -1 --format=%ct)
else
  epoch=946684800
fi
# faketime -f with an absolute time stops the clock there.
pinned() { TZ=UTC faketime -f "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" "$@"; }
stage=$(mktemp -d "${TMPDIR:-/tmp}/mp-dist.XXXXXX")
cp "$out/MetricPrefixes.exe" launcher/resources/icon/MetricPrefixes.ico launcher/resources/MetricPrefixes.wxs "$stage/"
touch -d "@$epoch" "$stage/MetricPrefixes.exe"
# wixl takes only relative source paths.
(cd "$stage" && pinned wixl -a x64 -D "Version=$version" -D "ProductCode=$(uuid5 "$upgrade_code" "$version")" \
  -o MetricPrefixes.msi MetricPrefixes.wxs)
msi=$stage/MetricPrefixes.msi
# wixl leaves the exe's version out of the File table, which then treats it as a data file with
# a hash; Windows Installer compares versions when it replaces a versioned file.
pinned msibuild "$msi" -q "UPDATE \`File\` SET \`Version\` = '$file_version' WHERE \`File\` = 'MetricPrefixes.exe'" \
  -q "DELETE FROM \`MsiFileHash\` WHERE \`File_\` = 'MetricPrefixes.exe'"
# The package code names these exact bytes: derived from the package with a placeholder code.
summary=("Metric Prefixes $version" Quenlar "x64;1033")
pinned msibuild "$msi" -s "${summary[@]}" "{00000000-0000-0000-0000-000000000000}"
pinned msibuild "$msi" -s "${summary[@]}" "{$(uuid5 "$upgrade_code" "package $(sha256sum <"$msi")")}"
ship MetricPrefixes.msi "$msi"

# The launcher embeds page/index.html unchanged and writes exactly those bytes.
cp page/index.html "$out/QNE_Metric_Prefixes.html"
(cd "$out" && sha256sum MetricPrefixes.exe QNE_Metric_Prefixes.html MetricPrefixes.msi >SHA256SUMS)
complete=1

echo "dist: wrote $out/ (version $version)"
(cd "$out" && ls -l "${files[@]}" | awk '{print "  " $5 "\t" $NF}')
