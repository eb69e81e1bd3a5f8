#!/bin/sh
# Sets up, builds and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build Release
exec "$root/build/bin/tarvik"
