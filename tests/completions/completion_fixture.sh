# What the completion tests share, sourced by each: a folder of savegames among other files, a
# folder with a space in its name, a backup set that the real ardvane-cli made in a state folder of
# the test's own, and `check`, which compares what a Tab offers with what it should. Each test
# defines `offered WORD...` (the last word is the one completed): what the shell offers, one offer
# a line. Arguments of the test: the completion file and the ardvane-cli program.
set -euo pipefail
completion="$(realpath "$1")"
program="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config"
PATH="$(dirname "$program"):$PATH"
export PATH
mkdir -p "$work/saves/my folder" "$work/saves/sub"
cd "$work/saves"
# A savegame of the game: a name ended by byte 26, "War2" at byte 40, 600 bytes in all.
{
    printf 'Game\032'
    head -c 35 /dev/zero
    printf 'War2'
    head -c 556 /dev/zero
} >GAME1.SAV
touch game2.sav Mixed.Sav notes.txt GAME1.SAV.bak sub/DEEP.SAV sub/readme
ardvane-cli set GAME1.SAV --gold 1 >/dev/null
set_name="$(ardvane-cli backups --names)"
[ -n "$set_name" ] || {
    echo "FAIL: ardvane-cli made no backup set"
    exit 1
}
savegames_and_folders="GAME1.SAV|Mixed.Sav|game2.sav|my folder|sub"

failures=0
# check NAME EXPECTED WORD...: EXPECTED holds the offers, sorted, joined with "|".
check() {
    local name=$1 expected=$2 got
    shift 2
    got="$(offered "$@" | sed '/^$/d' | LC_ALL=C sort | paste -sd'|')"
    if [ "$got" != "$expected" ]; then
        echo "FAIL $name: '$*' offered '$got', not '$expected'"
        failures=$((failures + 1))
    fi
}

# The commands and each command's options are those that --help names.
check_against_help() {
    local commands command options
    commands="$(ardvane-cli --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p' |
        LC_ALL=C sort | paste -sd'|')"
    check the_commands_of_help "$commands" ardvane-cli ""
    for command in ${commands//|/ }; do
        options="$(ardvane-cli "$command" --help | grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u |
            paste -sd'|')"
        check "the_options_of_${command}_help" "$options" ardvane-cli "$command" --
    done
}

finish() {
    if [ "$failures" -ne 0 ]; then
        exit 1
    fi
    echo "Every completion offered what it should."
}
