#!/bin/sh
# take-screenshots.sh GAME OUTDIR: takes the screenshots of the AppStream metadata from the real
# window. Starts the game on a private X server of 1280 x 800 in a home of its own, closes the
# open dialog for a new game, drives the truck from its start and grabs the main window.
#   tools/screenshots/take-screenshots.sh build/bin/tarvik packaging/screenshots
set -eu
if [ -z "${TARVIK_SCREENSHOT_SERVER:-}" ]; then
    export TARVIK_SCREENSHOT_SERVER=1
    exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" sh "$0" "$@"
fi
game=$1
out=$2
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb "$game" >/dev/null 2>&1 &
pid=$!

dialog=$(xdotool search --sync --onlyvisible --name '^Načti save hry Tarvik$' | head -n 1)
xdotool windowfocus --sync "$dialog" key Escape
# The main window in play is named after the map.
main=$(xdotool search --sync --onlyvisible --name '^Přeprava - Okolí$' | head -n 1)
# The balloon of the start fades; then the truck drives along the road towards the factory.
sleep 6
xdotool windowfocus --sync "$main"
xdotool key --repeat 400 --delay 15 Right
sleep 1
import -window "$main" "$out/mapa.png"
kill -TERM "$pid"
wait "$pid" || true
echo "$out/mapa.png"
