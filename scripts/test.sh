#!/bin/sh
# Sets up, builds and runs every test: the release build, then the sanitizer build.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
"$root/scripts/build.sh" build Release
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
"$root/scripts/build.sh" build-debug Debug
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$root/build-debug" --output-on-failure -j"$(nproc)"
