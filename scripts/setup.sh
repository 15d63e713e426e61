#!/usr/bin/env bash
# Installs what building and testing need, only when it is missing.
# Quiet and fast (well under a second) when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian packages, by the command or file that shows each one is present.
need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
check_cmd() { have_cmd "$1" || need+=("$2"); }
check_pkg() { have_pkg "$1" || need+=("$1"); }

check_cmd cmake cmake
check_cmd ninja ninja-build
check_cmd g++ g++
check_cmd make make
check_pkg libgtest-dev
check_cmd node nodejs
check_cmd npm npm
check_cmd chromium chromium
check_cmd firefox-esr firefox-esr
# WebKit: WebKitGTK's WebDriver, which brings the engine and its MiniBrowser, on a virtual display.
check_cmd WebKitWebDriver webkit2gtk-driver
check_cmd Xvfb xvfb
check_cmd x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
check_pkg wine64
check_cmd java default-jre-headless
# Icon rendering (scripts/icon.sh only: the .ico is committed) and the check of the exe's icon,
# release signing, and the validators of the Linux install.
check_cmd rsvg-convert librsvg2-bin
check_cmd optipng optipng
check_cmd icotool icoutils
check_cmd osslsigncode osslsigncode
check_cmd openssl openssl
check_cmd desktop-file-validate desktop-file-utils
check_cmd appstreamcli appstream
# The fonts that make screenshots pins, so that its pictures are the same on every machine.
check_pkg fonts-dejavu-core
check_pkg fonts-liberation
# Chinese: the page's Chinese text on screen, in the pictures and on paper (Noto Sans and Serif CJK SC).
check_pkg fonts-noto-cjk
# Hindi and Bengali: Devanagari and Bengali letters in the pictures and on paper (Lohit).
check_pkg fonts-lohit-deva
check_pkg fonts-lohit-beng-bengali
# The languages' number words are checked against ICU's spell-out rules (Debian's own Python).
check_pkg python3-icu
# Page handouts: the print test reads the PDFs back.
check_cmd pdftotext poppler-utils
# The Windows Installer package: built with wixl, post-processed and read with msitools, its times
# pinned with faketime.
check_cmd wixl wixl
check_cmd msibuild msitools
check_cmd faketime faketime
# The screen reader test: Orca reading Firefox on a virtual display (Xvfb, above), on buses of its
# own, with speech through speech-dispatcher and espeak-ng, keys sent with xdotool.
check_cmd orca orca
check_cmd xdotool xdotool
check_cmd dbus-daemon dbus
check_cmd dbus-send dbus
check_pkg at-spi2-core
check_cmd speech-dispatcher speech-dispatcher
check_cmd espeak-ng espeak-ng
check_pkg speech-dispatcher-espeak-ng

if [ ${#need[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "setup: installing ${need[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null
fi

# Node test tools, reinstalled when the lock file is newer than what is installed, or when an
# install did not finish (npm writes its own record of the tree last).
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error >/dev/null
  touch node_modules/.package-lock.json
fi
