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
  # Qt's own texts in Russian (the program loads them at start)
  qt6-translations-l10n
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

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install (a second clone's, a package manager's) may hold the lock.
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
