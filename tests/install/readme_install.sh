#!/usr/bin/env bash
# Follows the README's "Installing" commands word for word, from a fresh release build into a
# DESTDIR of its own instead of the system, then checks what landed there as the installed_files
# test does. CI runs it after ./test; run it by hand after changing what is installed.
set -euo pipefail
cd "$(dirname "$0")/../.."
destdir="$(mktemp -d)"
trap 'rm -rf "$destdir"' EXIT

# The section's indented commands that build and install from source, without sudo: DESTDIR
# takes the place of the system.
mapfile -t commands < <(awk '/^## Installing/ { on = 1; next } on && /^## / { exit }
                             on && /^    (sudo )?(cmake|scripts\/install-deps)/ {
                                 sub(/^    (sudo )?/, ""); print }' README.md)
[ ${#commands[@]} -ge 3 ] || { echo "No build commands found under the README's Installing."; exit 1; }
rm -rf build-app
for command in "${commands[@]}"; do
    echo "+ $command"
    DESTDIR="$destdir" bash -c "$command"
done

cache() { sed -n "s/^$1:[A-Z]*=//p" build-app/CMakeCache.txt; }
INSTALLED_ROOT="$destdir" PREFIX="$(cache CMAKE_INSTALL_PREFIX)" BINDIR="$(cache CMAKE_INSTALL_BINDIR)" \
    DATADIR="$(cache CMAKE_INSTALL_DATADIR)" MANDIR="$(cache CMAKE_INSTALL_MANDIR)" \
    DOCDIR="$(cache CMAKE_INSTALL_DOCDIR)" APP_ID="$(basename data/*.desktop .desktop)" \
    VERSION="$(sed -n 's/^project(Ardvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
    bash tests/install/check_installed_files.sh
