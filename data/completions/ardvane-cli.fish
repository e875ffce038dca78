# fish completion for ardvane-cli and ardvane: commands, options, savegames (*.SAV in any letter
# case) and folders where a command takes them, and the backup sets that restore takes.
# Installed under both names, as fish looks a completion up by the command's name.

# Folders, and the savegames among the files, that start with the word being completed.
function __ardvane_savegames
    set -l token (commandline -ct)
    complete -C "__ardvane_no_such_command $token" | string match -rie -- '(?:/|\.sav)(?:\t.*)?$'
end

# Whether the command given to ardvane-cli is one of the arguments.
function __ardvane_cli_command_is
    set -l words (commandline -opc)
    contains -- "$words[2]" $argv
end

# Whether the word being completed is the command.
function __ardvane_cli_at_command
    test (count (commandline -opc)) -eq 1
end

# Whether the given number of operands stand between the command and the word being completed.
function __ardvane_cli_operands_before
    set -l count 0
    set -l value_next false
    for word in (commandline -opc)[3..]
        if $value_next
            set value_next false
        else if contains -- $word --name --gold --lumber --oil
            set value_next true
        else if not string match -q -- '-*' $word
            set count (math $count + 1)
        end
    end
    test $count -eq $argv[1]
end

# The backup sets, as the program being completed lists them.
function __ardvane_cli_sets
    set -l program (commandline -opc)[1]
    $program backups --names 2>/dev/null
end

complete -c ardvane -f -a '(__ardvane_savegames)'
complete -c ardvane -s h -l help -d 'Show the help and exit'
complete -c ardvane -l version -d 'Show the version and exit'

complete -c ardvane-cli -f
complete -c ardvane-cli -n __ardvane_cli_at_command -a find -d "Find the folders of the game's savegames"
complete -c ardvane-cli -n __ardvane_cli_at_command -a list -d "List a folder's savegames"
complete -c ardvane-cli -n __ardvane_cli_at_command -a show -d 'Show one savegame'
complete -c ardvane-cli -n __ardvane_cli_at_command -a set -d 'Write values into savegames'
complete -c ardvane-cli -n __ardvane_cli_at_command -a backups -d 'List the backup sets'
complete -c ardvane-cli -n __ardvane_cli_at_command -a restore -d 'Copy the savegames of a backup set back'
complete -c ardvane-cli -n __ardvane_cli_at_command -a config -d 'Show the configuration in use'
complete -c ardvane-cli -n __ardvane_cli_at_command -a help -d 'Show the help'
complete -c ardvane-cli -n __ardvane_cli_at_command -l version -d 'Show the version and exit'
complete -c ardvane-cli -s h -l help -d 'Show the help and exit'
complete -c ardvane-cli -n '__ardvane_cli_command_is find list show backups config' -l json -d 'Print JSON'
complete -c ardvane-cli -n '__ardvane_cli_command_is backups' -l names -d "Print only the sets' names"
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -l name -x -d 'The scenario name'
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -l gold -x -a max -d 'Gold, 0 to 65535'
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -l lumber -x -a max -d 'Lumber, 0 to 65535'
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -l oil -x -a max -d 'Oil, 0 to 65535'
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -l force -d "Also write files without the game's header or too short"
complete -c ardvane-cli -n '__ardvane_cli_command_is set restore' -l dry-run -d 'Print what would change and write nothing'
complete -c ardvane-cli -n '__ardvane_cli_command_is find' -a '(__fish_complete_directories)'
complete -c ardvane-cli -n '__ardvane_cli_command_is list; and __ardvane_cli_operands_before 0' \
    -a '(__fish_complete_directories)'
complete -c ardvane-cli -n '__ardvane_cli_command_is show; and __ardvane_cli_operands_before 0' \
    -a '(__ardvane_savegames)'
complete -c ardvane-cli -n '__ardvane_cli_command_is set' -a '(__ardvane_savegames)'
complete -c ardvane-cli -n '__ardvane_cli_command_is restore; and __ardvane_cli_operands_before 0' \
    -a '(__ardvane_cli_sets) latest' -d 'Backup set'
complete -c ardvane-cli -n '__ardvane_cli_command_is help; and __ardvane_cli_operands_before 0' \
    -a 'list show set backups restore find config help'
complete -c ardvane-cli -n '__ardvane_cli_command_is restore; and not __ardvane_cli_operands_before 0' \
    -a '(__ardvane_savegames)'
