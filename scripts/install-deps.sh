#!/usr/bin/env bash
# Installs what building, testing and playing need on Debian 12.
# Quiet and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake pkg-config clang libclang-rt-14-dev libbenchmark-dev
  # toolkit and clip decoding
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  # fonts the layout is measured in
  fonts-liberation2
  # a real X display for the end-to-end test, with input and screenshots
  xvfb xauth openbox xdotool x11-utils imagemagick
  # the game on Wayland, and a compositor to test it in (headless, and inside Xvfb with input)
  qt6-wayland weston
  # a second compositor that places windows otherwise, headless, with its
  # virtual keyboard and screen copy clients
  sway wtype grim
  # the harness reads the screen through libX11 itself
  libx11-6
  # the catalogues of the program's texts: lupdate and lrelease, and Qt's CMake for them (Qt6LinguistTools)
  qt6-l10n-tools qt6-tools-dev
  # the locales the tests run the program under, and the manual page in each language
  locales man-db
  # the accessibility bus, its Python client and a private D-Bus session
  at-spi2-core dbus-daemon dbus-bin python3-gi gir1.2-atspi-2.0
  # the screen reader itself, its speech server, and speech of real length for the delay measurement
  orca speech-dispatcher espeak-ng
  # desktop install checks, and the Debian package and its checks: its
  # build (debhelper, and what debian/control asks beyond the above),
  # lintian and hardening-check (devscripts)
  desktop-file-utils appstream dpkg-dev file lintian
  debhelper libxcb1-dev python3 devscripts
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

# The locales the tests choose the program's language by.
LOCALES=(ru_RU.UTF-8 en_US.UTF-8 de_DE.UTF-8)
missing_locales=()
for l in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}"; then
    missing_locales+=("$l")
  fi
done

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -eq 0 ] || echo "Missing packages: ${missing[*]}" >&2
  [ ${#missing[@]} -eq 0 ] || echo "Run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  [ ${#missing_locales[@]} -eq 0 ] || echo "Missing locales: ${missing_locales[*]} (run this script as root to generate them)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  # Another install (a second clone's, a package manager's) may hold the lock.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    if ! grep -q "^${l} UTF-8" /etc/locale.gen 2>/dev/null; then
      if grep -q "^# *${l} UTF-8" /etc/locale.gen 2>/dev/null; then
        sed -i "s/^# *${l} UTF-8/${l} UTF-8/" /etc/locale.gen
      else
        echo "${l} UTF-8" >> /etc/locale.gen
      fi
    fi
  done
  locale-gen >/dev/null
fi
