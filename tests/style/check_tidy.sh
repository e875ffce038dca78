#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over the product's sources; any finding fails.
# The compiler's own warnings are the build's business (clang reads -Wconversion more widely
# than GCC, which builds the program), so -Werror from the build does not carry over.
set -euo pipefail
source_dir="$1"
build_dir="$2"
cd "$source_dir"
git ls-files -z 'store/*.cpp' 'window/*.cpp' 'app/*.cpp' 'cli/*.cpp' |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build_dir" --quiet --extra-arg=-Wno-error
