#!/usr/bin/env bash
# The signed release: scripts/dist.sh with a throwaway code-signing certificate made here.
#   release_sign_test.sh <source folder> <windows build folder>
# Checks that the exe's and the package's signatures verify against that certificate (and not
# against another), that the signed exe is the build plus a signature and nothing else, that the
# package holds the signed exe, that the checksums hold, that every incomplete or failing set-up
# stops without shipping an exe or a package, that the password shows up
# in no output, and that the signed exe still writes and opens the page under Wine.
# Needs MP_WINE_TOOLS, MP_WINE_DIR and MP_PAGE for the Wine part (set by CTest).
set -euo pipefail
src=$1
build=$2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mp-sign.XXXXXX")
wine_test=$src/launcher/wine/wine_e2e_test.sh
export MP_WINE_STATE=$scratch/wine
trap 'bash "$wine_test" cleanup >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cd "$scratch"
password="mp-secret-$(openssl rand -hex 12)"
printf '%s\n' "$password" >password
certificate() {  # name: <name>.pem and <name>.key, self-signed for code signing
  openssl req -x509 -newkey rsa:2048 -noenc -days 2 -subj "/CN=Metric Prefixes test $1" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$1.key" -out "$1.pem" >/dev/null 2>&1
}
certificate signer
certificate stranger
openssl pkcs12 -export -inkey signer.key -in signer.pem -passout file:password -out signer.p12
printf 'not the password\n' >wrong-password
mkdir a-folder

dist() {  # name, VAR=value...: scripts/dist.sh into <name>/, all its output in <name>.log
  local name=$1
  shift
  env -u SIGN_PKCS12 -u SIGN_PASSWORD_FILE -u SIGN_TIMESTAMP_URL "$@" \
    "$src/scripts/dist.sh" "$build" "$scratch/$name" >"$name.log" 2>&1
}

# Each incomplete or failing set-up stops with a message and leaves no exe, no package and no
# checksums, not even those of an earlier release.
while IFS='|' read -r name expected settings; do
  read -ra settings <<<"$settings"
  mkdir -p "$name"
  echo "an earlier release" | tee "$name/MetricPrefixes.exe" "$name/MetricPrefixes.msi" >"$name/SHA256SUMS"
  if dist "$name" "${settings[@]}"; then
    fail "$name: dist succeeded"
  else
    grep -qF -- "$expected" "$name.log" || fail "$name: expected \"$expected\" in: $(cat "$name.log")"
  fi
  [ -z "$(ls -A "$name")" ] || fail "$name: left $(ls "$name")"
done <<'CASES'
pkcs12_only|SIGN_PASSWORD_FILE is not|SIGN_PKCS12=signer.p12
password_only|SIGN_PKCS12 is not|SIGN_PASSWORD_FILE=password
timestamp_only|nothing is signed|SIGN_TIMESTAMP_URL=http://127.0.0.1:1/
missing_pkcs12|cannot read|SIGN_PKCS12=missing.p12 SIGN_PASSWORD_FILE=password
folder_password|cannot read|SIGN_PKCS12=signer.p12 SIGN_PASSWORD_FILE=a-folder
wrong_password|signing failed|SIGN_PKCS12=signer.p12 SIGN_PASSWORD_FILE=wrong-password
timestamp_fails|signing failed|SIGN_PKCS12=signer.p12 SIGN_PASSWORD_FILE=password SIGN_TIMESTAMP_URL=http://127.0.0.1:1/
CASES

# The real thing, with names relative to where it is started.
if ! dist signed SIGN_PKCS12=signer.p12 SIGN_PASSWORD_FILE=password; then
  cat signed.log >&2
  fail "signed dist failed"
  exit 1
fi
exe=signed/MetricPrefixes.exe
msi=signed/MetricPrefixes.msi
for file in "$exe" "$msi"; do
  osslsigncode verify -CAfile signer.pem -in "$file" >verify.log 2>&1 ||
    fail "the signature of $file does not verify against the signing certificate: $(cat verify.log)"
  ! osslsigncode verify -CAfile stranger.pem -in "$file" >/dev/null 2>&1 ||
    fail "the signature of $file verifies against an unrelated certificate"
done
mkdir extracted
(cd extracted && msiextract "../$msi" >/dev/null) || fail "cannot extract the signed package"
cmp -s "extracted/Quenlar/Metric Prefixes/MetricPrefixes.exe" "$exe" || fail "the package does not hold the signed exe"
osslsigncode remove-signature -in "$exe" -out unsigned.exe >/dev/null 2>&1
cmp -s unsigned.exe "$build/launcher/MetricPrefixes.exe" ||
  fail "without its signature the exe is not the build's MetricPrefixes.exe"
(cd signed && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the signed files"
for file in MetricPrefixes.exe MetricPrefixes.msi; do
  grep -q " $file$" signed/SHA256SUMS || fail "SHA256SUMS does not list $file"
done
cmp -s signed/QNE_Metric_Prefixes.html "$src/page/index.html" || fail "the page in the release is not page/index.html"

if grep -rlF -e "$password" -- *.log signed; then fail "the password appears in the output above"; fi

# Under Wine, in a prefix of its own: the launcher's ordinary start, with a stub rundll32.
export MP_WINDOWS_EXE=$scratch/$exe
for step in setup "case plain"; do
  # shellcheck disable=SC2086
  bash "$wine_test" $step >"wine.log" 2>&1 || { fail "signed exe under Wine, $step: $(cat wine.log)"; break; }
done

[ "$failures" -eq 0 ] || exit 1
echo "release: signed exe and package verify ($(wc -c <"$exe") bytes, unsigned" \
  "$(wc -c <"$build/launcher/MetricPrefixes.exe"); package $(wc -c <"$msi") bytes)"
