#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the product's sources; any finding fails.
set -euo pipefail
source_dir="$1"
build_dir="$2"
cd "$source_dir"
git ls-files -z 'store/*.cpp' 'window/*.cpp' 'app/*.cpp' |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build_dir" --quiet
