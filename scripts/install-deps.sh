#!/bin/bash
# Installs with apt-get the Debian packages the build, the tests and the player
# need, when any of them is missing. Runs apt-get through sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config   # the build
  qt6-base-dev                       # Qt 6 Widgets; its image readers decode BMP, PNG, JPEG (libjpeg-turbo) and GIF
  libjpeg62-turbo-dev zlib1g-dev     # JPEG and PNG libraries the decoders stand on
  libturbojpeg0-dev                  # libjpeg-turbo's TurboJPEG API: the player decodes JPEG through it
  liblzma-dev                        # compressed movie headers
  libgtest-dev libgmock-dev          # GoogleTest
  libbenchmark-dev                   # Google Benchmark
  fonts-wine fonts-liberation2       # Tahoma- and MS Sans Serif-compatible faces; Liberation for Arial, Times New Roman, Courier New
  fonts-dejavu-core fonts-comic-neue # stand-ins for Verdana and Comic Sans MS
  xdg-utils                          # xdg-open: the desktop opens the lessons' web addresses and documents
  qt6-l10n-tools qt6-tools-dev      # lupdate and lrelease: the player's Czech messages
  qt6-translations-l10n              # Qt's own dialog texts in Czech
  dpkg-dev file                      # cpack -G DEB: dpkg-shlibdeps works out the package's dependencies
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
