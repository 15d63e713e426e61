#!/usr/bin/env bash
# Release files, from a fresh or incremental build of the windows preset:
#   <out>/MetricPrefixes.exe         the launcher
#   <out>/QNE_Metric_Prefixes.html   the page, byte for byte as the launcher writes it
#   <out>/SHA256SUMS                 for `sha256sum -c`, of the files as shipped
# Usage: scripts/dist.sh [build folder] [output folder]   (defaults: build/windows, dist)
#
# The exe is signed with Authenticode (osslsigncode) when both of these are set:
#   SIGN_PKCS12          a PKCS#12 file holding the code-signing certificate and its key
#   SIGN_PASSWORD_FILE   a file holding that file's password, which goes nowhere else
#   SIGN_TIMESTAMP_URL   optional: an RFC 3161 time-stamping server, so that the signature
#                        stays valid after the certificate expires
# Without them the release is unsigned and reproducible. Any other combination, or a signing
# failure, stops with an error and leaves no exe: a release is never quietly left unsigned.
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

# Whatever fails from here on, no earlier release's files are left to be taken for this one's.
mkdir -p "$out"
rm -f "$out/MetricPrefixes.exe" "$out/QNE_Metric_Prefixes.html" "$out/SHA256SUMS"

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

if [ -n "$sign" ]; then
  # Signed into a scratch name, so that a failure leaves no exe behind.
  partial=$out/MetricPrefixes.exe.signing
  trap 'rm -f "$partial"' EXIT
  args=(sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 -n "Metric Prefixes")
  [ -z "$timestamp_url" ] || args+=(-ts "$timestamp_url")
  rm -f "$partial"
  if ! log=$(osslsigncode "${args[@]}" -in "$build/launcher/MetricPrefixes.exe" -out "$partial" 2>&1); then
    echo "$log" >&2
    die "signing failed; no exe was written to $out/"
  fi
  mv "$partial" "$out/MetricPrefixes.exe"
  echo "dist: signed MetricPrefixes.exe with $pkcs12${timestamp_url:+, time-stamped by $timestamp_url}"
else
  cp "$build/launcher/MetricPrefixes.exe" "$out/MetricPrefixes.exe"
fi
# The launcher embeds page/index.html unchanged and writes exactly those bytes.
cp page/index.html "$out/QNE_Metric_Prefixes.html"
(cd "$out" && sha256sum MetricPrefixes.exe QNE_Metric_Prefixes.html >SHA256SUMS)

echo "dist: wrote $out/"
(cd "$out" && ls -l MetricPrefixes.exe QNE_Metric_Prefixes.html SHA256SUMS | awk '{print "  " $5 "\t" $NF}')
