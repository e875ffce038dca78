#!/usr/bin/env bash
# Completes words as bash does at a Tab, without a terminal: a `bash --norc` of its own sources
# the completion, sets COMP_WORDS and COMP_CWORD, calls the function that `complete` names for the
# command, and prints COMPREPLY. Arguments: the completion file and the ardvane-cli program.
# shellcheck source=tests/completions/completion_fixture.sh
source "$(dirname "$0")/completion_fixture.sh"

offered() {
    bash --norc --noprofile -c '
        source "$0"
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        registration="$(complete -p "$1")"
        function="${registration#*-F }"
        "${function%% *}" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' "$completion" "$@"
}

check every_command "backups|config|find|help|list|restore|set|show" ardvane-cli ""
check a_command_from_its_start "restore" ardvane-cli re
check options_of_the_program "--help|--version" ardvane-cli --
check an_option_of_set "--dry-run" ardvane-cli set GAME1.SAV --d
check options_of_backups "--help|--json|--names" ardvane-cli backups -
check a_value_of_gold "max" ardvane-cli set GAME1.SAV --gold ""
check no_offer_for_a_name "" ardvane-cli set GAME1.SAV --name ""
check savegames_among_other_files "$savegames_and_folders" ardvane-cli show ""
check savegames_in_a_folder "sub/DEEP.SAV" ardvane-cli set GAME1.SAV sub/
check savegames_after_an_option_value "$savegames_and_folders" ardvane-cli set --name x ""
check only_folders_for_list "my folder|sub" ardvane-cli list ""
check nothing_after_the_folder_of_list "" ardvane-cli list sub ""
check only_folders_for_every_place_of_find "my folder|sub" ardvane-cli find sub ""
check a_folder_with_a_space "my folder" ardvane-cli list 'my\ f'
check a_folder_with_a_space_in_quotes "my folder" ardvane-cli list '"my f'
check the_backup_sets "$set_name|latest" ardvane-cli restore ""
check a_backup_set_from_its_start "$set_name" ardvane-cli restore "${set_name:0:4}"
check the_newest_set_from_its_start "latest" ardvane-cli restore la
check an_option_of_restore "--dry-run" ardvane-cli restore "$set_name" --d
check commands_for_help "config" ardvane-cli help co
check no_backup_set_of_another_start "" ardvane-cli restore x
check savegames_after_the_set "$savegames_and_folders" ardvane-cli restore "$set_name" ""
check savegames_for_the_window "$savegames_and_folders" ardvane ""
check options_of_the_window "--help|--version" ardvane --
check_against_help
finish
