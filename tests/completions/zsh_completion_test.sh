#!/usr/bin/env bash
# Checks the zsh completion's syntax with `zsh -n`. Argument: the completion file. Ends with 77,
# which CTest counts as skipped, where zsh is not installed.
set -euo pipefail
command -v zsh >/dev/null || {
    echo "zsh is not installed"
    exit 77
}
zsh -n "$1"
echo "zsh reads the completion."
