#!/bin/sh
# Configures and builds one configuration: build.sh DIR BUILD_TYPE [CMAKE_OPTION...]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
type=${2:-Release}
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$root/$dir" -j"$(nproc)"
