#!/bin/bash
# Checks that the source folders include each other one way only, builds
# everything with AddressSanitizer and UndefinedBehaviorSanitizer and with
# warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh python3
scripts/check-layers.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON -DZK_BENCH=OFF -DZK_WERROR=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
scripts/fuzz.sh --seconds 5
# The Debian package, unpacked and run.
scripts/package.sh
