#!/bin/sh
# Sets up, builds and runs every test: the release build, then the sanitizer build. Warnings
# fail the build. The sanitizer run checks for leaks everywhere but in the Qt tests, which turn
# the check off for themselves.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
"$root/scripts/build.sh" build Release -DTARVIK_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
"$root/scripts/build.sh" build-debug Debug -DTARVIK_WERROR=ON
ctest --test-dir "$root/build-debug" --output-on-failure -j"$(nproc)"
