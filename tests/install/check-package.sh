#!/bin/sh
# check-package.sh BUILD WORK: the game as a player gets it. Installs the build into a
# temporary prefix and checks the desktop entry, the metadata, the icons and the manual page;
# builds the Debian package and has lintian check it; unpacks it into a read-only root and
# starts the game from there under a private X server, in a home of its own: its first window
# is the open dialog, it says nothing on the terminal, creates its save folders for the player
# alone and writes nothing into the root.
set -eu
build=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
id=cz.tarvik.tarvik

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

chmod -R u+w "$work" 2>/dev/null || true
rm -rf "${work:?}"/*
for tool in desktop-file-validate appstreamcli lintian dpkg-deb file xvfb-run xdotool cpack; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

step "install into a prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in games/tarvik share/games/tarvik/Tarvik/Data/soubory1.ini \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/tarvik.6.gz \
    share/doc/tarvik/copyright share/doc/tarvik/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
# The game is the only program installed: no developer tools, tests or benchmarks.
programs=$(cd "$prefix" && find . -type f -perm -u+x)
[ "$programs" = "./games/tarvik" ] || fail "programs installed: $programs"
# Nothing names the build tree or the source tree, so the installation can be moved.
if grep -rl -e "$build" -e "$(cd "$here/../.." && pwd)" "$prefix"; then
    fail "the installation names the build or the source tree"
fi

step "desktop entry and metadata"
desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not launch $id.desktop"

step "icons"
for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done

step "package"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
set -- "$work"/package/tarvik_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "no single package in $work/package"
deb=$1
dpkg-deb -I "$deb"
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "tarvik_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ] ||
    fail "package file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins fonts-dejavu-core libqt6widgets6 libsdl2; do
    echo "$depends" | grep -q "$needed" || fail "Depends lacks $needed: $depends"
done
# One version everywhere: the package, the metadata's release and the manual page.
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata's release is not $version"
gzip -dc "$prefix/share/man/man6/tarvik.6.gz" | grep -q "^\.TH TARVIK 6 .*\"Tarvik $version\"" ||
    fail "the manual page is not of version $version"

step "lintian"
root_option=
[ "$(id -u)" -ne 0 ] || root_option=--allow-root
lintian $root_option --fail-on error "$deb"

step "unpack into a read-only root"
root=$work/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/games/tarvik
file -b "$game" | grep -q ", stripped" || fail "the packaged program is not stripped"
chmod -R a-w "$root"
listing() { (cd "$root" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort); }
listing >"$work/before"
touch "$work/marker"
# As root the permissions stop nothing; a read-only bind mount does, where it may be made.
read_only=
if unshare -m sh -c 'mount --bind -o ro "$0" "$0" && ! touch "$0/x"' "$root" 2>/dev/null; then
    read_only=mounted
fi
echo "read-only root: ${read_only:-permissions and a comparison}"

step "start the unpacked game"
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
run() {
    if [ -n "$read_only" ]; then
        unshare -m sh -c 'root=$0; mount --bind -o ro "$root" "$root" && exec "$@"' "$root" "$@"
    else
        "$@"
    fi
}
status=0
run env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    sh "$here/first-window.sh" "$game" "$work/game.err" || status=$?
if [ -s "$work/game.err" ]; then
    echo "The game wrote on its standard error:"
    cat "$work/game.err"
fi
[ $status -eq 0 ] || fail "the open dialog was not the game's first window"
[ ! -s "$work/game.err" ] || fail "the game wrote on its standard error"

step "what the game wrote"
listing | diff "$work/before" - || fail "the game changed its installation"
changed=$(find "$root" -newer "$work/marker")
[ -z "$changed" ] || fail "changed in the installation: $changed"
for folder in .local .local/share .local/share/tarvik .local/share/tarvik/TVK; do
    [ -d "$home/$folder" ] || fail "~/$folder was not created"
    mode=$(stat -c %a "$home/$folder")
    [ "$mode" = 700 ] || fail "~/$folder has mode $mode, not 700"
done
chmod -R u+w "$root"
echo "The installed game runs from a read-only root."
