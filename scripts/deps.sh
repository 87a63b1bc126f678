#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test,
# but only those that are missing. Run as root on Debian 12.
set -euo pipefail

packages=(
  # toolchain and test libraries
  cmake ninja-build g++ clang-14 libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6, music, fonts, gamepads (SDL's game controller part)
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libfluidsynth-dev fluidsynth timgm6mb-soundfont fonts-liberation2
  libsdl2-dev
  # a display for trying the game without a screen, and picture and sound tools
  xvfb xauth xdotool x11-utils imagemagick sox pulseaudio pulseaudio-utils
  # a window manager for the tests that play the real program in an X server and
  # for the soak's monkey (scripts/soak.sh), and XTest for the tests' keys and mouse
  openbox libxtst-dev
  # checking the desktop entry, the metainfo and the file types, and building the Debian package
  desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
