#!/bin/sh
# Fails when a C++ file of the project is not formatted as .clang-format says.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
