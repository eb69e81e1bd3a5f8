#!/bin/sh
# Run by xvfb-run: first-window.sh GAME ERRORS. Starts the game and waits for the open dialog,
# its first window when every data file is found (a missing file or a failed start shows its
# box first and waits there). Prints the names of the visible windows, then ends the game as the
# system does; exits non-zero when the dialog did not come within a minute.
set -u
game=$1
errors=$2

"$game" >/dev/null 2>"$errors" &
pid=$!
found=no
i=0
while [ $i -lt 600 ] && kill -0 "$pid" 2>/dev/null; do
    if xdotool search --onlyvisible --name '^Načti save hry Tarvik$' >/dev/null 2>&1; then
        found=yes
        break
    fi
    sleep 0.1
    i=$((i + 1))
done
for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "window: $(xdotool getwindowname "$window")"
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
[ "$found" = yes ]
