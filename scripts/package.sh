#!/bin/bash
# Builds the player as a school installs it: a release build, the Debian
# package made with cpack, unpacked into a temporary folder; then runs the
# unpacked player and lesson tool there on the installed demo lesson.
#
#   scripts/package.sh [BUILD-FOLDER]    defaults to build-package
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_TESTS=OFF -DZK_BENCH=OFF >/dev/null
cmake --build "$build" --target zelenoklas zelenoklas-lesson
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls -t "$build"/zelenoklas_*.deb | head -1)
echo "package: $package"
dpkg-deb --field "$package" Depends

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
for file in usr/bin/zelenoklas usr/bin/zelenoklas-lesson usr/share/applications/zelenoklas.desktop \
            usr/share/icons/hicolor/scalable/apps/zelenoklas.svg usr/share/zelenoklas/demo/media/defin1.htm; do
  [ -e "$unpacked/$file" ] || { echo "package.sh: the package lacks $file" >&2; exit 1; }
done

# The unpacked player says its version; the lesson tool plays the demo's first page.
"$unpacked/usr/bin/zelenoklas" --version | grep -qx "zelenoklas [0-9.]*"
state=$(printf 'state\n' | "$unpacked/usr/bin/zelenoklas-lesson" run "$unpacked/usr/share/zelenoklas/demo" -)
echo "$state" | grep -q $'^page\t1\t' || { echo "package.sh: the demo's page 1 did not show:" >&2; echo "$state" >&2; exit 1; }
echo "$state" | grep -q '^message' && { echo "package.sh: the demo said something:" >&2; echo "$state" >&2; exit 1; }
echo "package.sh: the unpacked player runs the demo"
