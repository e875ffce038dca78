#!/usr/bin/env bash
# Checks the fish completion with `fish -n`, then completes command lines with fish's own
# `complete -C`. Arguments: the completion file and the ardvane-cli program. Ends with 77, which
# CTest counts as skipped, where fish is not installed.
command -v fish >/dev/null || {
    echo "fish is not installed"
    exit 77
}
# shellcheck source=tests/completions/completion_fixture.sh
source "$(dirname "$0")/completion_fixture.sh"
fish --no-config -n "$completion" || {
    echo "FAIL: fish -n refused the completion"
    exit 1
}

# The words are joined into one command line; fish gives folders with a closing "/", and an
# offer's description after a tab.
offered() {
    fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$completion" "$*" |
        cut -f1 | sed 's|/$||'
}

check every_command "backups|config|find|help|list|restore|set|show" ardvane-cli ""
check a_command_from_its_start "restore" ardvane-cli re
check an_option_of_set "--dry-run" ardvane-cli set GAME1.SAV --d
check a_value_of_gold "max" ardvane-cli set GAME1.SAV --gold ""
check savegames_among_other_files "$savegames_and_folders" ardvane-cli show ""
check savegames_in_a_folder "sub/DEEP.SAV" ardvane-cli set GAME1.SAV sub/
check savegames_after_an_option_value "$savegames_and_folders" ardvane-cli set --name x ""
check only_folders_for_list "my folder|sub" ardvane-cli list ""
check only_folders_for_every_place_of_find "my folder|sub" ardvane-cli find sub ""
check a_folder_with_a_space "my folder" ardvane-cli list 'my\ f'
check the_backup_sets "$set_name|latest" ardvane-cli restore ""
check savegames_after_the_set "$savegames_and_folders" ardvane-cli restore "$set_name" ""
check savegames_for_the_window "$savegames_and_folders" ardvane ""
check_against_help
finish
