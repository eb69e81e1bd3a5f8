#!/bin/sh
# Runs clang-tidy with the project's .clang-tidy over the game's sources and the driver:
# check-tidy.sh BUILD_DIR (a configured build with compile_commands.json). Fails on any finding.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cd "$root"
find src tools/sim -name '*.cpp' -print0 |
    xargs -0 -P"$(nproc)" -n8 clang-tidy -p "$build" --quiet
