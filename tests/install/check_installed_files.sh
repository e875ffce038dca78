#!/usr/bin/env bash
# Installs the build into a DESTDIR of its own and checks what lands there: every file in its
# place, the desktop entry and the metainfo through the desktop's own validators, the icons at
# their sizes, the man page through groff, and the installed program's --version without any
# display. CTest gives it CMAKE and BUILD_DIR (see CMakeLists.txt beside it); with INSTALLED_ROOT
# set it checks a DESTDIR installed already from BUILD_DIR (readme_install.sh beside it). Of the
# shell completions it checks only the place; tests/completions tests what they do.
set -euo pipefail
# shellcheck source=/dev/null
source "$BUILD_DIR/install-layout.env"
destdir="${INSTALLED_ROOT:-}"
if [ -z "$destdir" ]; then
    destdir="$(mktemp -d)"
    trap 'rm -rf "$destdir"' EXIT
    DESTDIR="$destdir" "$CMAKE" --install "$BUILD_DIR" >/dev/null
fi
root="$destdir$PREFIX"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

program="$root/$BINDIR/ardvane"
companion="$root/$BINDIR/ardvane-cli"
desktop="$root/$DATADIR/applications/$APP_ID.desktop"
metainfo="$root/$DATADIR/metainfo/$APP_ID.metainfo.xml"
manual="$root/$MANDIR/man1/ardvane.1"
companion_manual="$root/$MANDIR/man1/ardvane-cli.1"
for file in "$program" "$companion" "$desktop" "$metainfo" "$manual" "$companion_manual" \
    "$root/$DOCDIR/README.md" "$root/$DOCDIR/LICENSE" "$root/$DOCDIR/Quenmark.cfg" \
    "$root/$BASH_COMPLETIONS/ardvane-cli" "$root/$BASH_COMPLETIONS/ardvane" \
    "$root/$ZSH_COMPLETIONS/_ardvane-cli" \
    "$root/$FISH_COMPLETIONS/ardvane-cli.fish" "$root/$FISH_COMPLETIONS/ardvane.fish"; do
    [ -f "$file" ] || fail "not installed: ${file#"$root"/}"
done
[ -x "$program" ] || fail "the program cannot be run"
[ -x "$companion" ] || fail "ardvane-cli cannot be run"

# desktop-file-validate answers 0 even with hints: any word from it counts.
hints="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate refused the entry"
[ -z "$hints" ] || fail "desktop-file-validate: $hints"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry's icon is not $APP_ID"

appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

for size in 16 32 48 64 128 256; do
    icon="$root/$DATADIR/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    found="$(identify -format '%m %wx%h' "$icon" 2>&1)" || found="nothing"
    [ "$found" = "PNG ${size}x${size}" ] || fail "icon ${size}x${size}: $found"
done

for page in "$manual" "$companion_manual"; do
    warnings="$(groff -man -ww -z "$page" 2>&1)" || fail "groff refused ${page##*/}"
    [ -z "$warnings" ] || fail "${page##*/}: $warnings"
done

version="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version)" ||
    fail "the installed program's --version ended with $?"
[ "$version" = "ardvane $VERSION" ] || fail "--version printed '$version'"

# The command-line program links no GUI library and needs no display.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$companion" --version)" ||
    fail "the installed ardvane-cli --version ended with $?"
[ "$version" = "ardvane-cli $VERSION" ] || fail "ardvane-cli --version printed '$version'"
if ldd "$companion" | grep -Eq 'libQt6(Gui|Widgets)'; then
    fail "ardvane-cli links a GUI library"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "All installed files are in place and valid."
