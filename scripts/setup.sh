#!/bin/sh
# Installs the Debian packages the game needs to build and run, only those that are missing.
set -eu

packages="g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core
libsdl2-dev libasound2-dev libgtest-dev libgmock-dev
libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick
desktop-file-utils appstream lintian dpkg-dev file
clang clang-format clang-tidy libclang-rt-14-dev libfuzzer-14-dev"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
$sudo apt-get install -y --no-install-recommends $missing || {
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends $missing
}
