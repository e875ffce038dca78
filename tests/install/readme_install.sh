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
INSTALLED_ROOT="$destdir" BUILD_DIR=build-app bash tests/install/check_installed_files.sh
