#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over every product-side source (store, window,
# app, cli, tools); any finding fails. The compiler's own warnings are the build's business
# (clang reads -Wconversion more widely than GCC, which builds the program), so -Werror from the
# build does not carry over.
#
# A source is checked again only when something its verdict depends on changed: its own text,
# any header it includes (the build's dependency record lists them), its compile flags, the
# .clang-tidy file or clang-tidy itself. Clean verdicts are kept by that content in
# ${XDG_CACHE_HOME:-~/.cache}/ardvane/tidy, so a fresh clone on a machine that checked the same
# code before checks nothing again.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
build_dir="$(cd "$2" && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/ardvane/tidy"
mkdir -p "$cache"
cd "$source_dir"

common="$({
    clang-tidy --version
    cat .clang-tidy
} | sha1sum | cut -d' ' -f1)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each product source with the files it includes, from the build's dependency record: a block per
# object whose first entry is the source itself. One line per source: the source, then its files.
# Entries may be relative to the build folder (ccache's base_dir makes them so): the source is
# made absolute, and the files are read from the build folder.
ninja -C "$build_dir" -t deps | awk -v root="$source_dir/" -v build="$build_dir/" '
    function absolute(path,    parts, n, i, out) {
        if (path !~ /^\//) { path = build path }
        n = split(path, parts, "/")
        out = ""
        for (i = 2; i <= n; i++) {
            if (parts[i] == "..") { sub(/\/[^\/]*$/, "", out) }
            else if (parts[i] != "." && parts[i] != "") { out = out "/" parts[i] }
        }
        return out
    }
    /^[^ ]/ { first = 1; next }
    /^ *$/ { if (keep) { print line } keep = 0; next }
    {
        sub(/^ +/, "")
        if (first) {
            first = 0
            source = absolute($0)
            inside = substr(source, length(root) + 1)
            keep = index(source, root) == 1 && inside ~ /^(store|window|app|cli|tools)\/.*\.cpp$/
            line = source
        } else if (keep) {
            line = line "\t" $0
        }
    }
    END { if (keep) { print line } }' | sort -u >"$work/sources"

# Every source of the product must have been built, or its headers are unknown.
expected="$(git ls-files 'store/*.cpp' 'window/*.cpp' 'app/*.cpp' 'cli/*.cpp' 'tools/*.cpp' | wc -l)"
recorded="$(wc -l <"$work/sources")"
if [ "$recorded" -ne "$expected" ]; then
    echo "The build records $recorded of $expected product sources: build everything first." >&2
    exit 1
fi

# A verdict's key: the source's name in the tree, its compile command with the clone's own
# folders and -Werror taken out (clang-tidy runs without it), and the content of every file it
# reads.
tr '\t' '\n' <"$work/sources" | sort -u | (cd "$build_dir" && xargs -d '\n' sha1sum) >"$work/contents"
sed -e "s#$build_dir#@build#g" -e "s#$source_dir#@source#g" -e "s# -Werror##g" \
    "$build_dir/compile_commands.json" |
    awk -v root="$source_dir/" '
        /"command":/ { command = $0 }
        /"file":/ { file = $0; sub(/.*"file": "/, "", file); sub(/".*/, "", file)
                    sub(/^@source\//, root, file); print file "\t" command }' >"$work/commands"
awk -F'\t' -v common="$common" -v root="$source_dir/" '
    FILENAME == ARGV[1] { content[substr($0, 43)] = substr($0, 1, 40); next }
    FILENAME == ARGV[2] { command[$1] = $2; next }
    {
        key = common " " substr($1, length(root) + 1) " " command[$1]
        for (i = 1; i <= NF; i++) { key = key " " content[$i] }
        print $1 "\t" key
    }' "$work/contents" "$work/commands" "$work/sources" >"$work/keys"

stale=()
keys=()
while IFS=$'\t' read -r source material; do
    key="$(sha1sum <<<"$material" | cut -d' ' -f1)"
    if [ ! -e "$cache/$key" ]; then
        stale+=("$source")
        keys+=("$key")
    fi
done <"$work/keys"

echo "clang-tidy: ${#stale[@]} of $expected sources changed since their last clean check."
[ ${#stale[@]} -eq 0 ] && exit 0
for i in "${!stale[@]}"; do
    printf '%s\t%s\0' "${stale[$i]}" "${keys[$i]}"
done | xargs -0 -P "$(nproc)" -I{} bash -c '
    IFS=$'"'\t'"' read -r source key <<<"$1"
    clang-tidy -p "$2" --quiet --extra-arg=-Wno-error "$source" && touch "$3/$key"' _ {} \
    "$build_dir" "$cache"
