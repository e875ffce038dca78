#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over every product-side source (store, window,
# app, cli, tools); any finding fails. The compiler's own warnings are the build's business
# (clang reads -Wconversion more widely than GCC, which builds the program), so -Werror from the
# build does not carry over.
#
# The sources of one build target are checked together, as one translation unit that includes
# them all: clang-tidy's checks walk every declaration of Qt's and the standard library's headers
# too, and a target's sources read those headers once instead of once each (a fifth of the time).
# Including a source is what one check, bugprone-suspicious-include, reports, so that check is
# off in this run and a grep below stands in for it.
#
# A target is checked again only when something its verdict depends on changed: the text of one
# of its sources, any header they include (the build's dependency record lists them), their
# compile flags, the .clang-tidy file or clang-tidy itself. Clean verdicts are kept by that
# content in ${XDG_CACHE_HOME:-~/.cache}/ardvane/tidy, so a fresh clone on a machine that checked
# the same code before checks nothing again.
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
# object, where the source is the first C++ source (clang names its sanitizers' ignore list
# before it). One line per source: the source, then its files. Entries may be relative to the
# build folder (ccache's base_dir makes them so): the source is made absolute, and the files are
# read from the build folder.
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
    /^[^ ]/ { source = ""; before = ""; next }
    /^ *$/ { if (keep) { print line } keep = 0; next }
    {
        sub(/^ +/, "")
        if (source == "" && $0 ~ /\.(cpp|cc|cxx)$/) {
            source = absolute($0)
            inside = substr(source, length(root) + 1)
            keep = index(source, root) == 1 && inside ~ /^(store|window|app|cli|tools)\/.*\.cpp$/
            line = source before
        } else if (source == "") {
            before = before "\t" $0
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

# What bugprone-suspicious-include would say: no product source includes another source.
if git grep -nE '^\s*#\s*include\s*[<"][^>"]*\.(c|cc|cpp|cxx)[>"]' -- \
    store window app cli tools; then
    echo "A source above includes another source: include its header instead." >&2
    exit 1
fi

# A verdict's key: the target, and for each of its sources the source's name in the tree, its
# compile command with the clone's own folders and -Werror taken out (clang-tidy runs without
# it), and the content of every file it reads.
tr '\t' '\n' <"$work/sources" | sort -u | (cd "$build_dir" && xargs -d '\n' sha1sum) >"$work/contents"
# One line per source: the source, its target (the object folder of its -o) and its command as
# compile_commands.json spells it.
awk '
    /"command":/ { command = $0; target = $0
                   sub(/.* -o /, "", target); sub(/\.dir\/.*/, ".dir", target) }
    /"file":/ { file = $0; sub(/.*"file": "/, "", file); sub(/".*/, "", file)
                print file "\t" target "\t" command }' "$build_dir/compile_commands.json" \
    >"$work/commands"
awk -F'\t' -v common="$common" -v root="$source_dir/" -v build="$build_dir/" '
    function anonymous(text) {
        gsub(build, "@build/", text); gsub(root, "@source/", text); gsub(/ -Werror/, "", text)
        return text
    }
    FILENAME == ARGV[1] { content[substr($0, 43)] = substr($0, 1, 40); next }
    FILENAME == ARGV[2] { target[$1] = $2; command[$1] = anonymous($3); next }
    {
        key = substr($1, length(root) + 1) " " command[$1]
        for (i = 1; i <= NF; i++) { key = key " " content[$i] }
        print target[$1] "\t" $1 "\t" common " " key
    }' "$work/contents" "$work/commands" "$work/sources" | sort >"$work/keys"

# Each target whose key has no clean verdict gets a source that includes all of its sources, and
# an entry in a compile database of its own: the command of its first source, for this source.
mkdir "$work/units"
printf '[\n' >"$work/compile_commands.json"
stale=()
keys=()
for target in $(cut -f1 "$work/keys" | uniq); do
    key="$(awk -F'\t' -v target="$target" '$1 == target { print $3 }' "$work/keys" | sha1sum |
        cut -d' ' -f1)"
    [ -e "$cache/$key" ] && continue
    unit="$work/units/$(tr '/' '_' <<<"$target").cpp"
    awk -F'\t' -v target="$target" '$1 == target { print "#include \"" $2 "\"" }' "$work/keys" \
        >"$unit"
    first="$(awk -F'\t' -v target="$target" '$1 == target { print $2; exit }' "$work/keys")"
    awk -F'\t' -v first="$first" -v unit="$unit" -v build="$build_dir" '
        $1 == first { command = $3; sub(/-c [^ ]*"/, "-c " unit "\"", command)
                      printf "{\n  \"directory\": \"%s\",\n%s\n  \"file\": \"%s\"\n},\n",
                             build, command, unit }' "$work/commands" \
        >>"$work/compile_commands.json"
    stale+=("$unit")
    keys+=("$key")
done
sed -i '$ s/},$/}/' "$work/compile_commands.json"
printf ']\n' >>"$work/compile_commands.json"

targets="$(cut -f1 "$work/keys" | uniq | wc -l)"
echo "clang-tidy: ${#stale[@]} of $targets targets changed since their last clean check."
[ ${#stale[@]} -eq 0 ] && exit 0
for i in "${!stale[@]}"; do
    printf '%s\t%s\0' "${stale[$i]}" "${keys[$i]}"
done | xargs -0 -P "$(nproc)" -I{} bash -c '
    IFS=$'"'\t'"' read -r unit key <<<"$1"
    clang-tidy -p "$2" --config-file="$4" --quiet --checks=-bugprone-suspicious-include \
        --extra-arg=-Wno-error "$unit" && touch "$3/$key"' \
    _ {} "$work" "$cache" "$source_dir/.clang-tidy"
