#!/bin/bash
# Builds the player and opens the demo lesson.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_TESTS=OFF
cmake --build build
exec build/app/zelenoklas examples/demo
