#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  qt6-base-private-dev
  libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont
  libespeak-ng-dev espeak-ng-data
  libmecab-dev mecab-ipadic-utf8 mecab-utils skkdic-extra
  fonts-dseg fonts-ipafont-gothic fonts-ipafont-mincho
  libfreetype-dev xfonts-shinonome
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dbus-daemon
  clang libclang-rt-14-dev
  lintian xdg-utils go-md2man desktop-file-utils xvfb
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
