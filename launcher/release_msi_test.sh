#!/usr/bin/env bash
# The Windows Installer package of the release, read with msiinfo and run through Wine's msiexec.
#   release_msi_test.sh <source folder> <windows build folder>
# Builds the release with scripts/dist.sh into a scratch folder, and a second one for the next
# patch version (MP_VERSION) into a scratch build; checks the package's tables; then, in a
# throw-away Wine prefix, installs it silently, starts the installed exe as its Start-menu
# shortcut does (with the stand-in rundll32), upgrades to the newer package, is refused the
# older one over it, and uninstalls, checking what each step leaves. Also: corrupt packages
# fail and install nothing, and a missing packaging tool stops scripts/dist.sh.
# Needs MP_WINE_TOOLS, MP_WINE_DIR and MP_PAGE (set by CTest).
set -euo pipefail
src=$1
build=$2

# Fixed for ever: it is what makes a newer package replace an older one (docs/deploying.md, "Deploying in a
# school"). A test that fails here has caught a change that would break every school's upgrade.
upgrade_code='{0FBAEE8B-9AA4-4DE9-AF83-06E04CA7E81A}'

scratch=$(mktemp -d "${TMPDIR:-/tmp}/mp-msi.XXXXXX")
wine_test=$src/launcher/wine/wine_e2e_test.sh
export MP_WINE_STATE=$scratch/wine
# Nothing of Wine's reaches this machine's desktop or its user's folders.
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/.local/share XDG_CONFIG_HOME=$scratch/home/.config
export XDG_CACHE_HOME=$scratch/home/.cache WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
cleanup() {
  local group
  for group in "$scratch"/*.pid; do [ ! -f "$group" ] || kill -- "-$(cat "$group")" 2>/dev/null || true; done
  bash "$wine_test" cleanup >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
stop() { fail "$@"; exit 1; }
for tool in shell-info.exe mp-driver.exe rundll32.exe; do
  [ -f "$MP_WINE_TOOLS/$tool" ] || stop "$MP_WINE_TOOLS/$tool is missing: build the windows preset first (make build)"
done

now() { echo $(($(date +%s%N) / 1000000)); }  # milliseconds
seconds() { local ms=$(($(now) - $1)); printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100)); }  # since a now
started=$(now)
steps=()
step() { steps+=("$1 $(seconds "$started")"); }  # what is done, for the timeline at the end
# Polls for a file with a deadline that only a hang reaches.
wait_for() {  # file, what
  local tries=0
  until [ -e "$1" ]; do
    [ $((tries += 1)) -le 1800 ] || stop "$2: still not done after three minutes"
    sleep 0.1
  done
}
# Runs a command in the background, in a process group of its own that the cleanup ends;
# <name>.rc appears in the scratch folder when it has ended.
background() {  # name, command...
  local name=$1
  shift
  (
    setsid "$@" >"$scratch/$name.log" 2>&1 </dev/null &
    echo $! >"$scratch/$name.pid"
    status=0
    wait $! || status=$?
    echo $status >"$scratch/$name.rc"
  ) &
}
finished() {  # name, what: waits for a background command, which must have succeeded
  wait_for "$scratch/$1.rc" "$2"
  [ "$(cat "$scratch/$1.rc")" = 0 ] || stop "$2 failed: $(tail -n 30 "$scratch/$1.log")"
}

# ---------------------------------------------------------------------------
# The release, and a Wine prefix made meanwhile (its first start is the slow part).

export MP_WINDOWS_EXE=$scratch/dist/MetricPrefixes.exe
"$src/scripts/dist.sh" "$build" "$scratch/dist" >"$scratch/dist.log" 2>&1 ||
  stop "scripts/dist.sh failed: $(cat "$scratch/dist.log")"
background prefix bash "$wine_test" setup
msi=$scratch/dist/MetricPrefixes.msi
exe=$scratch/dist/MetricPrefixes.exe
[ -f "$msi" ] || stop "no dist/MetricPrefixes.msi"

table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }  # package, table: rows without the headers
property() { table "$1" Property | sed -n "s/^$2\t//p"; }
version=$(property "$msi" ProductVersion)
IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1))
background next env MP_VERSION="$next" "$src/scripts/dist.sh" "$scratch/build-next" "$scratch/next"

# ---------------------------------------------------------------------------
# What the package says, with msiinfo.

expect_equal() {  # what, got, expected
  [ "$2" == "$3" ] || fail "$1: expected \"$3\", got \"$2\""
}
expect_rows() {  # what, rows (tab-separated); the expected rows on stdin, separated by |, in any order
  expect_equal "$1" "$(sort <<<"$2")" "$(tr '|' '\t' | sort)"
}
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
expect_equal "ProductVersion (the project's version)" "$version" "$project_version"
# The exe's version resource carries the same: its string table holds ProductVersion, then the value.
exe_version() { strings -el "$1" | grep -A1 -x ProductVersion | tail -n 1; }
expect_equal "the exe's version" "$(exe_version "$exe")" "$version"
while IFS='|' read -r name expected; do
  expect_equal "property $name" "$(property "$msi" "$name")" "$expected"
done <<'PROPERTIES'
ProductName|Metric Prefixes
Manufacturer|Quenlar
ALLUSERS|1
ARPNOMODIFY|1
ARPPRODUCTICON|MetricPrefixes.ico
PROPERTIES
expect_equal UpgradeCode "$(property "$msi" UpgradeCode)" "$upgrade_code"
grep -qF "$upgrade_code" "$src/docs/deploying.md" || fail "docs/deploying.md does not give the UpgradeCode $upgrade_code"
product_code=$(property "$msi" ProductCode)
[[ $product_code =~ ^\{[0-9A-F]{8}-[0-9A-F]{4}-5[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\}$ ]] ||
  fail "ProductCode $product_code is not a name-based (version 5) UUID in upper case"
summary=$(msiinfo suminfo "$msi")
grep -qx 'Template: x64;1033' <<<"$summary" || fail "not a 64-bit package: $(grep Template <<<"$summary")"

# Major upgrade: older versions are removed, a newer one is only detected, and then refused.
# (Attributes: 1 migrates features, 2 only detects; neither bound is inclusive.)
expect_rows "Upgrade table" "$(table "$msi" Upgrade)" <<ROWS
$upgrade_code|$version|||2||WIX_DOWNGRADE_DETECTED
$upgrade_code||$version||1||WIX_UPGRADE_DETECTED
ROWS
expect_rows "LaunchCondition table" "$(table "$msi" LaunchCondition)" <<'ROWS'
NOT WIX_DOWNGRADE_DETECTED|A newer version of Metric Prefixes is already installed.
ROWS
sequence=$(table "$msi" InstallExecuteSequence | cut -f1)
for action in FindRelatedProducts LaunchConditions RemoveExistingProducts; do
  grep -qx "$action" <<<"$sequence" || fail "no $action in the InstallExecuteSequence"
done

# One 64-bit component installs the exe into Program Files\Quenlar\Metric Prefixes.
expect_rows "Directory table" "$(table "$msi" Directory)" <<'ROWS'
TARGETDIR||SourceDir
ProgramFiles64Folder|TARGETDIR|.
QuenlarFolder|ProgramFiles64Folder|Quenlar
INSTALLDIR|QuenlarFolder|Metric Prefixes
ProgramMenuFolder|TARGETDIR|.
ROWS
expect_rows "File table (file, component, name, size, version)" "$(table "$msi" File | cut -f1-5)" <<ROWS
MetricPrefixes.exe|MetricPrefixes.exe|MetricPrefixes.exe|$(stat -c %s "$exe")|$version.0
ROWS
while IFS=$'\t' read -r component _ _ attributes _; do
  [ $((attributes & 256)) -ne 0 ] || fail "component $component is not 64-bit (attributes $attributes)"
done < <(table "$msi" Component)
# The publisher's folder goes on uninstall when nothing else is in it: a RemoveFile row with no
# file name, InstallMode 2 (on removal), as Windows Installer documents. Wine's msiexec removes
# the empty folder of a component even without it, so only this check guards the row.
expect_rows "RemoveFile table" "$(table "$msi" RemoveFile)" <<'ROWS'
QuenlarFolder|QuenlarFolder||QuenlarFolder|2
ROWS
mkdir -p "$scratch/extracted"
(cd "$scratch/extracted" && msiextract "$msi" >/dev/null)
cmp -s "$scratch/extracted/Quenlar/Metric Prefixes/MetricPrefixes.exe" "$exe" ||
  fail "the exe in the package is not dist/MetricPrefixes.exe"

# A plain Start-menu shortcut to the exe, in its folder; no icon of its own, so the shell shows
# the exe's. The Add/Remove Programs icon is the one the exe is built with.
expect_rows "Shortcut table (folder, name, component, target, icon, working folder)" \
  "$(table "$msi" Shortcut | cut -f2-5,9,12)" <<'ROWS'
ProgramMenuFolder|Metric Prefixes|MetricPrefixes.exe|[#MetricPrefixes.exe]||INSTALLDIR
ROWS
msiinfo extract "$msi" Icon.MetricPrefixes.ico >"$scratch/icon.ico"
cmp -s "$scratch/icon.ico" "$src/launcher/resources/icon/MetricPrefixes.ico" ||
  fail "the package's icon is not launcher/resources/icon/MetricPrefixes.ico, the exe's"
step "static checks"

# ---------------------------------------------------------------------------
# A packaging tool missing: dist stops before building anything, naming the Debian package,
# and leaves no package (not even an earlier one).

mkdir -p "$scratch/path" "$scratch/aside"
IFS=: read -ra path_dirs <<<"$PATH"
for dir in "${path_dirs[@]}"; do ln -s "$dir"/* "$scratch/path/" 2>/dev/null || true; done
while IFS='|' read -r tool package; do
  mv "$scratch/path/$tool" "$scratch/aside/" 2>/dev/null || stop "$tool is not on PATH"
  out=$scratch/without-$tool
  mkdir -p "$out"
  echo "an earlier release" >"$out/MetricPrefixes.msi"
  if PATH=$scratch/path "$src/scripts/dist.sh" "$scratch/no-build" "$out" >"$out.log" 2>&1; then
    fail "dist without $tool succeeded"
  else
    grep -q "$tool is missing.*Debian package $package" "$out.log" || fail "dist without $tool said: $(cat "$out.log")"
  fi
  [ -z "$(ls -A "$out")" ] || fail "dist without $tool left: $(ls -A "$out")"
  mv "$scratch/aside/$tool" "$scratch/path/"
done <<'TOOLS'
wixl|wixl
msibuild|msitools
faketime|faketime
wrestool|icoutils
TOOLS
[ ! -e "$scratch/no-build" ] || fail "dist without a packaging tool started a build"
step "missing tools"

# ---------------------------------------------------------------------------
# Under Wine.

finished prefix "the Wine prefix"
prefix=$(cat "$MP_WINE_STATE/prefix")
export WINEPREFIX=$prefix
wine64=$MP_WINE_DIR/wine64
step "prefix ready"
c=$prefix/drive_c
mkdir -p "$c/mp/bin" "$c/mp/tmp" "$c/mp/pkg"
cp "$MP_WINE_TOOLS/shell-info.exe" "$c/mp/"
cp "$MP_WINE_TOOLS/rundll32.exe" "$c/mp/bin/"
cp "$msi" "$c/mp/pkg/MetricPrefixes-$version.msi"
installed=$c/Program\ Files/Quenlar/Metric\ Prefixes/MetricPrefixes.exe
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

unix_path() { local p=${1#[Cc]:\\}; echo "$c/${p//\\//}"; }  # C:\... on this machine
wine() {  # log name, Windows command...: status of the command (Windows exit codes modulo 256)
  local log=$scratch/$1.out
  shift
  (cd "$c" && "$wine64" "$@" >"$log" 2>&1 </dev/null)
}
# Sets status (the Windows exit code, modulo 256) and took (how long it took).
msiexec() {  # log name, msiexec arguments...: silent, with a verbose log in C:\mp\<log name>.log
  local log=$1 t0
  shift
  t0=$(now)
  status=0
  wine "$log" msiexec "$@" /qn /l*v "C:\\mp\\$log.log" || status=$?
  took=$(seconds "$t0")
}
# Keys under Uninstall whose DisplayName is Metric Prefixes, and each one's DisplayVersion.
entries() {
  wine reg reg query "$uninstall_key" /s || true
  tr -d '\r' <"$scratch/reg.out" | awk '
    /^HKEY/ { key = $0; sub(/.*\\/, "", key) }
    /^ +DisplayName +REG_SZ +Metric Prefixes$/ { name[key] = 1 }
    /^ +DisplayVersion +REG_SZ/ { version[key] = $3 }
    END { for (k in name) print k, version[k] }'
}
# Everything the package could have touched: files, shortcut, uninstall entries, installer cache.
state() {
  (cd "$c" && find "Program Files/Quenlar" users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu ProgramData \
    windows/Installer \( -type f -exec sha256sum {} + \) -o -print 2>/dev/null | sort)
  entries
}
shell_info() {  # shortcut (Windows path) or nothing: C:\mp\info.txt
  rm -f "$c/mp/info.txt"
  wine shell-info 'C:\mp\shell-info.exe' 'C:\mp\info.txt' "$@" ||
    stop "shell-info failed: $(cat "$scratch/shell-info.out")"
}
info() { sed -n "s/^$1=//p" "$c/mp/info.txt"; }
packed() {  # a GUID as Windows Installer keys its registry entries
  local g=${1//[-\{\}]/} out='' part i
  for part in "${g:0:8}" "${g:8:4}" "${g:12:4}"; do
    for ((i = ${#part} - 1; i >= 0; i--)); do out+=${part:i:1}; done
  done
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}

# Corrupt packages fail and install nothing.
installer_cache() { ls -A "$c/windows/Installer" 2>/dev/null || true; }
cache=$(installer_cache)
before=$(state)
head -c $(($(stat -c %s "$msi") / 2)) "$msi" >"$c/mp/pkg/truncated.msi"
cp "$MP_PAGE" "$c/mp/pkg/not-a-package.msi"
for bad in truncated not-a-package; do
  msiexec "$bad" /i "C:\\mp\\pkg\\$bad.msi"
  [ "$status" -ne 0 ] || fail "msiexec installed $bad.msi"
done
expect_equal "what the corrupt packages left" "$(state)" "$before"
step "corrupt packages"

# Silent install.
msiexec install /i "C:\\mp\\pkg\\MetricPrefixes-$version.msi"
install_time=$took
[ "$status" -eq 0 ] || stop "silent install exited with $status: $(tail -n 20 "$c/mp/install.log")"
cmp -s "$installed" "$exe" || fail "Program Files\\Quenlar\\Metric Prefixes\\MetricPrefixes.exe is not dist's exe"
expect_equal "uninstall entries after the install" "$(entries)" "$product_code $version"
wine reg reg query "$uninstall_key\\$product_code" || true
entry=$(tr -d '\r' <"$scratch/reg.out")
while IFS='|' read -r name expected; do
  expect_equal "uninstall entry's $name" "$(sed -n "s/^ *$name *REG_[A-Z_]* *//p" <<<"$entry")" "$expected"
done <<VALUES
Publisher|Quenlar
NoModify|0x1
InstallLocation|C:\\Program Files\\Quenlar\\Metric Prefixes\\
UninstallString|MsiExec.exe /X$product_code
VALUES
# Per machine: registered for the system (S-1-5-18), not for the installing user.
wine reg reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products" ||
  true
grep -q "$(packed "$product_code")" "$scratch/reg.out" || fail "the product is not installed per machine"
# Wine writes no DisplayIcon; it does extract the ARPPRODUCTICON into the installer's folder.
cmp -s "$c/windows/Installer/$product_code/MetricPrefixes.ico" "$src/launcher/resources/icon/MetricPrefixes.ico" ||
  fail "no product icon in C:\\windows\\Installer\\$product_code"

# The shortcut: per user under Wine (all users on Windows), to the installed exe.
shell_info
shortcut=
for folder in "$(info programs)" "$(info common_programs)"; do
  [ ! -f "$(unix_path "$folder\\Metric Prefixes.lnk")" ] || shortcut="$folder\\Metric Prefixes.lnk"
done
[ -n "$shortcut" ] || stop "no Start-menu shortcut \"Metric Prefixes\" in $(info programs) or $(info common_programs)"
shell_info "$shortcut"
shortcut_file=$(unix_path "$shortcut")
local_app_data=$(info local_app_data)
expect_equal "shortcut's target" "$(info target)" 'C:\Program Files\Quenlar\Metric Prefixes\MetricPrefixes.exe'
expect_equal "shortcut's arguments" "$(info arguments)" ""
expect_equal "shortcut's working folder" "$(info working_dir)" 'C:\Program Files\Quenlar\Metric Prefixes\'
expect_equal "shortcut's icon (none: the target's own)" "$(info icon)" ""
step "install"

# Started as the shortcut starts it, by the user whose local application data it is.
{
  echo "program=$(info target)"
  echo "cwd=$(info working_dir)"
  echo 'result=C:\mp\result.txt'
  printf 'env=%s\n' 'SystemRoot=C:\windows' "LocalAppData=$local_app_data" 'TMP=C:\mp\tmp' 'TEMP=C:\mp\tmp' \
    'PATH=C:\mp\bin'
  [ -z "$(info arguments)" ] || echo "arg=$(info arguments)"
} >"$c/mp/case.txt"
wine driver 'C:\mp\mp-driver.exe' run 'C:\mp\case.txt' || fail "mp-driver failed: $(cat "$scratch/driver.out")"
result=$(cat "$c/mp/result.txt" 2>/dev/null || true)
[[ $result == *"started=1"*"exit=0"*"all_done=1"* ]] || fail "the installed exe did not run as it should: $result"
page="$local_app_data\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html"
page_file=$(unix_path "$page")
cmp -s "$page_file" "$scratch/dist/QNE_Metric_Prefixes.html" || fail "no page (dist's bytes) at $page"
expect_equal "how rundll32 was started" "$(head -n 5 "$c/mp/bin/rundll32.log" 2>/dev/null)" "$(printf '%s\n' \
  "cmdline=rundll32 url.dll,FileProtocolHandler $page" argc=3 argv0=rundll32 argv1=url.dll,FileProtocolHandler \
  "argv2=$page")"
step "started"

# ---------------------------------------------------------------------------
# Upgrade to the next version, and the older one refused over it.

finished next "the $next build"
step "$next built"
next_msi=$scratch/next/MetricPrefixes.msi
next_code=$(property "$next_msi" ProductCode)
expect_equal "ProductVersion of the $next package" "$(property "$next_msi" ProductVersion)" "$next"
expect_equal "the $next exe's version" "$(exe_version "$scratch/next/MetricPrefixes.exe")" "$next"
[ "$next_code" != "$product_code" ] || fail "$next has the ProductCode of $version"
expect_equal "UpgradeCode of $next" "$(property "$next_msi" UpgradeCode)" "$upgrade_code"
cmp -s "$scratch/next/MetricPrefixes.exe" "$exe" && fail "the $next exe is the $version exe"
cp "$next_msi" "$c/mp/pkg/MetricPrefixes-$next.msi"
msiexec upgrade /i "C:\\mp\\pkg\\MetricPrefixes-$next.msi"
upgrade_time=$took
[ "$status" -eq 0 ] || stop "the upgrade exited with $status: $(tail -n 20 "$c/mp/upgrade.log")"
expect_equal "uninstall entries after the upgrade" "$(entries)" "$next_code $next"
cmp -s "$installed" "$scratch/next/MetricPrefixes.exe" || fail "the upgrade did not install the $next exe"
[ -f "$shortcut_file" ] || fail "the upgrade left no shortcut"
step "upgrade"

before=$(state)
msiexec downgrade /i "C:\\mp\\pkg\\MetricPrefixes-$version.msi"
# 1603, a fatal error: the launch condition that the newer version found.
expect_equal "status of $version over $next (1603 modulo 256)" "$status" 67
grep -q "WIX_DOWNGRADE_DETECTED = $next_code" "$c/mp/downgrade.log" ||
  fail "the refusal was not for the newer version: $(tail -n 20 "$c/mp/downgrade.log")"
expect_equal "what $version over $next changed" "$(state)" "$before"
step "downgrade refused"

# ---------------------------------------------------------------------------
# Uninstall, by ProductCode as from Add/Remove Programs: only the user's page stays.

msiexec uninstall /x "$next_code"
uninstall_time=$took
[ "$status" -eq 0 ] || fail "silent uninstall exited with $status: $(tail -n 20 "$c/mp/uninstall.log")"
[ ! -e "$c/Program Files/Quenlar" ] || fail "left: $(cd "$c" && find "Program Files/Quenlar")"
[ ! -e "$shortcut_file" ] || fail "left the shortcut"
expect_equal "the installer cache after the uninstall" "$(installer_cache)" "$cache"
expect_equal "uninstall entries after the uninstall" "$(entries)" ""
for root in HKLM HKCU; do
  wine reg reg export "$root" "C:\\mp\\$root.reg" /y || fail "cannot export $root"
  names=$(iconv -f UTF-16 -t UTF-8 "$c/mp/$root.reg" | grep -n -i -F -e Quenlar -e "Metric Prefixes" \
    -e "${product_code:1:36}" -e "${next_code:1:36}" -e "${upgrade_code:1:36}" \
    -e "$(packed "$product_code")" -e "$(packed "$next_code")" -e "$(packed "$upgrade_code")" || true)
  [ -z "$names" ] || fail "left in $root:
$names"
done
cmp -s "$page_file" "$scratch/dist/QNE_Metric_Prefixes.html" || fail "the uninstall removed the user's page"
menus=$(find "$HOME" -path '*/applications/*' -o -path '*/icons/*' -o -name '*.desktop')
[ -z "$menus" ] || fail "Wine wrote menu entries or icons: $menus"
step "uninstall"

[ "$failures" -eq 0 ] || exit 1
printf 'release: %s bytes msi; under Wine: install %s, upgrade %s, uninstall %s' \
  "$(stat -c %s "$msi")" "$install_time" "$upgrade_time" "$uninstall_time"
timeline=$(printf ', %s' "${steps[@]}")
echo " (timeline: ${timeline:2})"
