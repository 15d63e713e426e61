#!/usr/bin/env bash
# End-to-end tests of the real MetricPrefixes.exe under Wine.
#
#   wine_e2e_test.sh setup        make this run's private Wine prefix, start a persistent wineserver
#   wine_e2e_test.sh case <name>  run one case in that prefix
#   wine_e2e_test.sh cleanup      stop that wineserver and delete the prefix
#   wine_e2e_test.sh pe           check the exe file itself (subsystem, imports, resources)
#
# CTest runs setup and cleanup as a fixture around the cases. Each case starts the
# launcher through mp-driver.exe, which hands it an exact environment (Wine would
# otherwise take PATH and TMP from the prefix's registry) and waits for everything it
# started. A stub rundll32.exe records how it was started into rundll32.log beside itself;
# the real_shell case instead goes through Wine's own rundll32.exe, url.dll and shell to a
# stand-in browser.
#
# Needs MP_WINDOWS_EXE, MP_WINE_TOOLS, MP_WINE_DIR, MP_PAGE and MP_WINE_STATE (set by CTest).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for var in MP_WINDOWS_EXE MP_WINE_TOOLS MP_WINE_DIR MP_PAGE MP_WINE_STATE; do
  [ -n "${!var:-}" ] || fail "$var is not set; run this through ctest"
done
wine64=$MP_WINE_DIR/wine64
wineserver=$MP_WINE_DIR/wineserver
export WINEDEBUG=-all
# The same ANSI code page (1252, Western European) whatever this machine's locale.
export LC_ALL=C.UTF-8

# Polls `command...` until it succeeds, for at most `seconds`: a bound that only a hang reaches,
# however busy the machine.
wait_for() {  # seconds command...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

require_builds() {
  [ -f "$MP_WINDOWS_EXE" ] || fail "$MP_WINDOWS_EXE is missing: build the windows preset first (make build)"
  local tool
  for tool in rundll32.exe browser.exe mp-driver.exe quote-round-trip.exe; do
    [ -f "$MP_WINE_TOOLS/$tool" ] || fail "$MP_WINE_TOOLS/$tool is missing: build the windows preset first"
  done
  [ -x "$wine64" ] && [ -x "$wineserver" ] || fail "wine64 not found in $MP_WINE_DIR (apt-get install wine64)"
}

stop_prefix() {
  local prefix=$1
  [ -d "$prefix" ] || return 0
  WINEPREFIX=$prefix "$wineserver" -k >/dev/null 2>&1 || true
  WINEPREFIX=$prefix "$wineserver" -w >/dev/null 2>&1 || true
  chattr -R -i "$prefix/drive_c/mp" >/dev/null 2>&1 || true
  rm -rf "$prefix"
}

do_setup() {
  require_builds
  if [ -f "$MP_WINE_STATE/prefix" ]; then stop_prefix "$(cat "$MP_WINE_STATE/prefix")"; fi
  mkdir -p "$MP_WINE_STATE"
  local prefix attempt status
  # Now and then (twice in many runs, at the start of a run) a new prefix failed at once, in
  # under a second, with "could not load kernel32.dll"; a second new prefix has not. So a failed
  # boot is reported and tried once more; a second failure fails.
  for attempt in 1 2; do
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/mp-wine.XXXXXX")
    echo "$prefix" >"$MP_WINE_STATE/prefix"
    # Wine's background processes keep inherited descriptors open for ever: files only.
    export WINEPREFIX=$prefix
    "$wineserver" -p >"$MP_WINE_STATE/wineserver.log" 2>&1 </dev/null
    # No Mono or Gecko: nothing here needs them, and their install would only ask and wait. No
    # winemenubuilder: it would put menu entries and file associations on this machine's desktop.
    status=0
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$wine64" wineboot -i \
      >"$MP_WINE_STATE/wineboot.log" 2>&1 </dev/null || status=$?
    [ "$status" -eq 0 ] && break
    local why="wineboot failed ($status); its log ends:
$(tail -n 15 "$MP_WINE_STATE/wineboot.log")"
    [ "$attempt" -eq 2 ] && fail "$why"
    echo "$why" >&2
    echo "trying once more with a new prefix" >&2
    stop_prefix "$prefix"
  done
  mkdir -p "$prefix/drive_c/mp"
  cp "$MP_WINDOWS_EXE" "$prefix/drive_c/mp/MetricPrefixes.exe"
  cp "$MP_WINE_TOOLS/mp-driver.exe" "$prefix/drive_c/mp/"
  # The desktop stays up, as on Windows, until the cleanup ends the session.
  "$wine64" 'C:\mp\mp-driver.exe' desktop 'C:\mp\desktop.txt' >"$MP_WINE_STATE/desktop.log" 2>&1 </dev/null &
  wait_for 300 test -f "$prefix/drive_c/mp/desktop.txt" ||
    fail "no desktop after five minutes, see $MP_WINE_STATE/desktop.log"
  echo "prefix ready: $prefix"
}

do_cleanup() {
  if [ -f "$MP_WINE_STATE/prefix" ]; then stop_prefix "$(cat "$MP_WINE_STATE/prefix")"; fi
  rm -rf "$MP_WINE_STATE"
}

# ---------------------------------------------------------------------------
# One case: its folder is C:\mp\cases\<name> = $dir.

page_file=QNE_Metric_Prefixes.html
page_dirs='Quenlar\MetricPrefixes'

# C:\mp\... as a path on this machine.
unix_path() {
  local p=${1#[Cc]:\\}
  p=${p//\\//}
  echo "$prefix/drive_c/$p"
}

driver() {
  local out=$1
  shift
  (cd "$dir" && "$wine64" 'C:\mp\mp-driver.exe' "$@" >"$out" 2>&1 </dev/null)
}

set_attributes() {  # path, changes...
  local path=$1
  shift
  driver "$dir/attrib.out" attrib "$win\\attrib.txt" "$path" "$@" || fail "cannot change attributes of $path"
}

attributes() {
  set_attributes "$1"
  cat "$dir/attrib.txt"
}

short_path() {
  driver "$dir/short.out" short "$win\\short.txt" "$1" || fail "no short form of $1"
  sed -n 's/^short=//p' "$dir/short.txt"
}

# Starts the launcher with the environment in env_lines and the arguments in args.
run_launcher() {
  {
    echo 'program=C:\mp\MetricPrefixes.exe'
    echo "cwd=$win\\cwd"
    echo "result=$win\\result.txt"
    [ -z "${release:-}" ] || echo "release=$release"
    printf 'env=%s\n' 'SystemRoot=C:\windows' "${env_lines[@]}"
    [ ${#args[@]} -eq 0 ] || printf 'arg=%s\n' "${args[@]}"
  } >"$dir/case.txt"
  WINEDEBUG=${debug:--all} driver "$dir/wine.out" run "$win\\case.txt" ||
    fail "mp-driver failed: $(cat "$dir/wine.out" "$dir/result.txt" 2>/dev/null)"
  local result
  result=$(cat "$dir/result.txt")
  [[ $result == *"started=1"* ]] || fail "the launcher did not start: $result"
  [[ $result == *"exit=0"* ]] || fail "exit status is not 0: $result"
  [[ $result == *"ended_before_release=1"* ]] || fail "the launcher waited for its child: $result"
  [[ $result == *"all_done=1"* ]] || fail "processes left running: $result"
}

expect_page() {  # Windows path of a file that must hold exactly the page
  local file
  file=$(unix_path "$1")
  [ -f "$file" ] || fail "no page at $1"
  cmp -s "$file" "$MP_PAGE" || fail "$1 does not hold exactly the page's bytes"
}

expect_opened() {  # Windows path the stub in bin must have been given
  local log=$dir/bin/rundll32.log quoted=$1
  [ -f "$log" ] || fail "rundll32 was not started (expected to open $1)"
  [[ $1 != *[[:blank:]]* ]] || quoted="\"$1\""
  local expected
  expected=$(printf '%s\n' "cmdline=rundll32 url.dll,FileProtocolHandler $quoted" argc=3 argv0=rundll32 \
    argv1=url.dll,FileProtocolHandler "argv2=$1" flags=0x101 show=0 stdin=char stdout=char stderr=char)
  [ "$(head -n 10 "$log")" == "$expected" ] || fail "rundll32 started differently:
--- expected
$expected
--- got
$(cat "$log")"
}

expect_nothing_started() {
  local logs
  logs=$(find "$dir" -name rundll32.log)
  [ -z "$logs" ] || fail "a rundll32 was started: $logs"
}

install_stub() {  # folder (on this machine)
  mkdir -p "$1"
  cp "$MP_WINE_TOOLS/rundll32.exe" "$1/rundll32.exe"
}

# Cases. Defaults: LocalAppData=$win\lad (not yet there), TMP/TEMP=$win\tmp, stub in $win\bin.

case_plain() {
  run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  expect_opened "$win\\lad\\$page_dirs\\$page_file"
}

case_trailing_backslash() {
  env_lines[0]="LocalAppData=$win\\lad\\"
  case_plain
}

case_forward_slashes() {
  env_lines[0]="LOCALAPPDATA=${win//\\//}/lad"  # names are case-insensitive, too
  case_plain
}

case_local_app_data_unset() {
  env_lines=("${env_lines[@]:1}")
  run_launcher
  expect_page "$win\\tmp\\$page_dirs\\$page_file"
  expect_opened "$win\\tmp\\$page_dirs\\$page_file"
}

case_local_app_data_empty() {
  env_lines[0]="LocalAppData="
  run_launcher
  expect_page "$win\\tmp\\$page_dirs\\$page_file"
  expect_opened "$win\\tmp\\$page_dirs\\$page_file"
}

case_ansi_space() {
  local base="$win\\Zoë Ünïcode\\AppData\\Local"
  env_lines[0]="LocalAppData=$base"
  run_launcher
  expect_page "$base\\$page_dirs\\$page_file"
  expect_opened "$base\\$page_dirs\\$page_file"
}

case_unicode_space() {
  # Ω is not in the ANSI code page, which rundll32 hands the path through: the short form is.
  local base="$win\\Zoë Ünïcode Ωmega\\AppData\\Local"
  env_lines[0]="LocalAppData=$base"
  run_launcher
  expect_page "$base\\$page_dirs\\$page_file"
  local short
  short=$(short_path "$base\\$page_dirs\\$page_file")
  [[ -n $short && $short != *Ω* ]] || fail "not a short form: $short"
  expect_opened "$short"
}

case_folder_blocked() {
  mkdir -p "$dir/lad"
  echo "not a folder" >"$dir/lad/Quenlar"
  run_launcher
  [ -f "$dir/lad/Quenlar" ] || fail "the blocking file was touched"
  expect_page "$win\\tmp\\$page_file"
  expect_opened "$win\\tmp\\$page_file"
}

case_read_only() {
  local file=$dir/lad/Quenlar/MetricPrefixes/$page_file
  mkdir -p "$(dirname "$file")"
  echo "an older page" >"$file"
  set_attributes "$win\\lad\\$page_dirs\\$page_file" +r
  # As root Wine would still write into a read-only file; the immutable flag makes it real.
  if ! chattr +i "$file" 2>/dev/null; then
    echo "SKIP: cannot set the immutable flag on $file here"
    exit 77
  fi
  immutable=$file
  trap 'chattr -i "$immutable" 2>/dev/null || true' EXIT
  run_launcher
  [ "$(cat "$file")" == "an older page" ] || fail "the read-only page file was changed"
  expect_page "$win\\tmp\\$page_file"
  expect_opened "$win\\tmp\\$page_file"
}

case_hidden_longer() {
  local file=$dir/lad/Quenlar/MetricPrefixes/$page_file
  mkdir -p "$(dirname "$file")"
  { cat "$MP_PAGE" "$MP_PAGE"; echo "tail"; } >"$file"
  set_attributes "$win\\lad\\$page_dirs\\$page_file" +h
  # Wine, unlike Windows, lets CREATE_ALWAYS and TRUNCATE_EXISTING replace a hidden file;
  # its file trace shows whether the launcher opened the existing file instead.
  debug=+file run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  [[ $(attributes "$win\\lad\\$page_dirs\\$page_file") == *"hidden=1"* ]] || fail "the page file lost its hidden attribute"
  local opens
  opens=$(grep "NtCreateFile.*$page_file\"" "$dir/wine.out" || true)
  [ -n "$opens" ] || fail "no open of the page file in Wine's trace"
  ! grep -qv 'disp=[13] ' <<<"$opens" || fail "the page file was replaced rather than reused: $opens"
  expect_opened "$win\\lad\\$page_dirs\\$page_file"
}

case_write_error() {
  mkdir -p "$dir/lad/Quenlar/MetricPrefixes"
  ln -s /dev/full "$dir/lad/Quenlar/MetricPrefixes/$page_file"
  run_launcher
  expect_page "$win\\tmp\\$page_file"
  expect_opened "$win\\tmp\\$page_file"
}

case_fallback_fails() {
  mkdir -p "$dir/lad"
  echo "not a folder" >"$dir/lad/Quenlar"
  env_lines[1]="TMP=$win\\missing"
  env_lines[2]="TEMP=$win\\missing"
  run_launcher
  [ ! -e "$dir/missing" ] || fail "the fallback write made a folder"
  expect_opened "$win\\missing\\$page_file"
}

case_temp_drive_root() {
  # A drive letter of this case's own, whose root is the temporary directory.
  mkdir -p "$dir/root"
  ln -sfn "$dir/root" "$prefix/dosdevices/r:"
  echo "not a folder" >"$dir/root/Quenlar"
  env_lines=("TMP=R:\\" "TEMP=R:\\" "PATH=$win\\bin")
  run_launcher
  rm -f "$prefix/dosdevices/r:"
  cmp -s "$dir/root/$page_file" "$MP_PAGE" || fail "no page at R:\\$page_file"
  expect_opened "R:\\$page_file"
}

case_cwd_only() {
  rm -rf "$dir/bin"
  install_stub "$dir/cwd"
  run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  expect_nothing_started
}

case_cwd_other() {
  install_stub "$dir/cwd"
  run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  expect_nothing_started
}

case_cwd_same_file() {
  ln "$dir/bin/rundll32.exe" "$dir/cwd/rundll32.exe"
  run_launcher
  [ ! -e "$dir/cwd/rundll32.log" ] || fail "the copy in the current directory was started"
  expect_opened "$win\\lad\\$page_dirs\\$page_file"
}

case_no_current_dir() {
  install_stub "$dir/cwd"
  env_lines+=("NoDefaultCurrentDirectoryInExePath=")  # defined, even empty
  run_launcher
  [ ! -e "$dir/cwd/rundll32.log" ] || fail "the copy in the current directory was started"
  expect_opened "$win\\lad\\$page_dirs\\$page_file"
}

case_no_rundll32() {
  rm -rf "$dir/bin"
  mkdir -p "$dir/bin"
  run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  expect_nothing_started
}

case_not_startable() {
  # The first match cannot be started; the good one after it must not be tried.
  mkdir -p "$dir/bad"
  echo "not a program" >"$dir/bad/rundll32.exe"
  env_lines[3]="PATH=$win\\bad;$win\\bin"
  run_launcher
  expect_page "$win\\lad\\$page_dirs\\$page_file"
  expect_nothing_started
}

case_extra_args() {
  args=(--help "$win\\other place\\x.html" "")
  case_plain
}

case_slow_child() {
  # The stub waits for an event that the driver sets only once the launcher has ended.
  release="mp-release-$$-$RANDOM"
  env_lines+=("MP_STUB_WAIT=$release")
  case_plain
  grep -q '^released=1$' "$dir/bin/rundll32.log" || fail "the slow child was not released"
}

case_quote_round_trip() {
  # The launcher's quoting of hundreds of generated arguments, read back by the stub's
  # CommandLineToArgvW in child processes (and by the same call in the checker itself).
  cp "$MP_WINE_TOOLS/quote-round-trip.exe" "$dir/"
  local status=0
  (cd "$dir" && "$wine64" "$win\\quote-round-trip.exe" "$win\\bin\\rundll32.exe" "$win\\quote.txt" \
    >"$dir/wine.out" 2>&1 </dev/null) || status=$?
  [ -f "$dir/quote.txt" ] || fail "no report (exit status $status): $(cat "$dir/wine.out")"
  cat "$dir/quote.txt"
  [ "$status" -eq 0 ] || fail "arguments changed on the way (exit status $status)"
  grep -q '^children=[1-9]' "$dir/quote.txt" || fail "no child process was checked"
}

# Through the real shell (Wine's own rundll32.exe, url.dll and ShellExecute) for user folders
# of every kind, with the stand-in browser registered for .html and .htm.
case_real_shell() {
  cp "$MP_WINE_TOOLS/browser.exe" "$dir/"
  local key
  for key in .html .htm MPTestPage\\shell\\open\\command; do
    local value=MPTestPage
    [[ $key != *command ]] || value="\"$win\\browser.exe\" \"%1\""
    (cd "$dir" && "$wine64" reg add "HKLM\\Software\\Classes\\$key" /ve /d "$value" /f >"$dir/reg.out" 2>&1 </dev/null) ||
      fail "cannot register the stand-in browser: $(cat "$dir/reg.out")"
  done

  # Each row: whether the browser gets the page path itself ("long": the name fits the ANSI
  # code page) or a short form of it, then the folder name. The last one makes the page
  # path 200 characters long.
  local users="$win\\users" below="AppData\\Local\\$page_dirs\\$page_file"
  local fill=$((200 - ${#users} - ${#below} - 2))
  local rows=("long:plain" "long:with space" "long:Zoë Ünïcode" "short:Ωmega Σ" "short:名前 テスト" "short:emoji 😀"
    "long:a&b (x) ^!;,'" "long:100% sure" "long:long name $(printf '%*s' $((fill - 10)) '' | tr ' ' x)")
  local size row failed=()
  size=$(stat -c %s "$MP_PAGE")
  for row in "${rows[@]}"; do
    local form=${row%%:*} name=${row#*:}
    local page="$users\\$name\\$below"
    env_lines=("LocalAppData=$users\\$name\\AppData\\Local" "TMP=$win\\tmp" "TEMP=$win\\tmp"
      'PATH=C:\windows\system32;C:\windows')
    rm -f "$dir/browser.log"
    run_launcher
    expect_page "$page"
    # The shell may start the browser after rundll32 has ended, later still on a busy machine.
    wait_for 120 grep -q '^size=' "$dir/browser.log" 2>/dev/null || true
    local record arg problem=
    record=$(cat "$dir/browser.log" 2>/dev/null || true)
    arg=$(sed -n 's/^arg=//p' <<<"$record")
    if [ -z "$record" ]; then
      problem="the browser was not started"
    elif [ "$(grep -c '^cmdline=' <<<"$record")" -ne 1 ]; then
      problem="the browser was started more than once"
    elif [ "$(sed -n 's/^long=//p' <<<"$record")" != "$page" ]; then
      problem="the browser got another file"
    elif [ "$(sed -n 's/^size=//p' <<<"$record")" != "$size" ]; then
      problem="the browser did not find the whole page"
    elif [ "$form" == long ] && [ "$arg" != "$page" ]; then
      problem="the browser did not get the page path itself"
    elif [ "$form" == short ] && [ "$arg" == "$page" ]; then
      problem="the browser got the page path itself, not its short form"
    fi
    if [ -n "$problem" ]; then
      failed+=("$name (page path of ${#page} characters): $problem${record:+$'\n'$record}")
      echo "not ok: $name: $problem"
    else
      echo "ok: $name (page path of ${#page} characters) -> $arg"
    fi
  done
  [ ${#failed[@]} -eq 0 ] || fail "$(printf '%s\n' "${failed[@]}")"
}

do_case() {
  require_builds
  local name=$1
  declare -F "case_$name" >/dev/null || fail "no case named $name"
  [ -f "$MP_WINE_STATE/prefix" ] || fail "no Wine prefix: the launcher.wine.setup test did not run"
  prefix=$(cat "$MP_WINE_STATE/prefix")
  export WINEPREFIX=$prefix
  win="C:\\mp\\cases\\$name"
  dir=$(unix_path "$win")
  chattr -R -i "$dir" >/dev/null 2>&1 || true
  rm -rf "$dir"
  mkdir -p "$dir/cwd" "$dir/tmp"
  install_stub "$dir/bin"
  env_lines=("LocalAppData=$win\\lad" "TMP=$win\\tmp" "TEMP=$win\\tmp" "PATH=$win\\bin")
  args=()
  release=
  "case_$name"
  echo "ok: $name"
}

# ---------------------------------------------------------------------------

do_pe() {
  require_builds
  local objdump=x86_64-w64-mingw32-objdump headers
  command -v "$objdump" >/dev/null || fail "$objdump not found (apt-get install binutils-mingw-w64-x86-64)"
  headers=$("$objdump" -p "$MP_WINDOWS_EXE")
  grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not a Windows GUI program"
  local dll bad=
  while read -r dll; do
    case "${dll,,}" in
      kernel32.dll | msvcrt.dll | ucrtbase.dll | ntdll.dll | user32.dll | advapi32.dll | shell32.dll | api-ms-win-*) ;;
      *) bad+=" $dll" ;;
    esac
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  [ -z "$bad" ] || fail "imports DLLs that Windows does not ship:$bad"
  grep -q 'level="asInvoker"' "$MP_WINDOWS_EXE" || fail "no application manifest"
  grep -q 'supportedOS' "$MP_WINDOWS_EXE" || fail "the manifest lists no supported systems"
  local strings
  strings=$(strings -el "$MP_WINDOWS_EXE")
  grep -qx 'Metric Prefixes' <<<"$strings" || fail "no product name in the version resource"
  grep -qx 'MetricPrefixes.exe' <<<"$strings" || fail "no file name in the version resource"
  echo "ok: GUI subsystem, imports: $(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')"
}

case "${1:-}" in
  setup) do_setup ;;
  cleanup) do_cleanup ;;
  case) do_case "${2:?case name}" ;;
  pe) do_pe ;;
  *) fail "usage: $0 setup | case <name> | cleanup | pe" ;;
esac
