#!/bin/sh
# Makes the seed corpus of the saved-game fuzz target with the game's own writer:
# make-corpus.sh BUILD_DIR. The files are committed; run it again after the file changes.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
sim="$(cd "${1:-$root/build}" && pwd)/bin/tarvik-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/Tarvik" "$work/"
out="$root/tools/fuzz/corpus/saved_game"
mkdir -p "$out"

log=""
i=0
while [ $i -lt 120 ]; do
    log="$log<>\\n$((i % 28 + 1)).$((i % 12 + 1)).2005\\n\\nDůl na železo: těžba klesla o $i %.\\n</>\\n"
    i=$((i + 1))
done

save() {
    name=$1
    shift
    printf 'start\n%s\nsave %s\n' "$*" "$name" | XDG_DATA_HOME="$work/home" "$sim" "$work" >/dev/null
    cp "$work/home/tarvik/TVK/$name.TRV" "$out/"
}
save new_game ""
save mid_game "$(printf 'key Right\nkey Right\nset Money 125000\nclick Button22\nrun 60000\nset CargoProductName Zlato\nclick Label240')"
save bankrupt "$(printf 'set UnpaidTaxMonths 99\nset Money -50000')"
save long_log "$(printf 'run 30000\nset MessageLog %s' "$log")"
ls -l "$out"
