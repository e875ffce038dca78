# bash completion for ardvane and ardvane-cli: commands, options, savegames (*.SAV in any letter
# case) and folders where a command takes them, and the backup sets that restore takes.
# Installed under both names, as bash looks a completion up by the command's name.

# The word as the shell will pass it: without its opening quote, or its backslashes.
_ardvane_dequoted() {
    local word=$1 plain="" index
    case $word in
        \'* | \"*)
            word=${word:1}
            printf '%s' "${word%[\'\"]}"
            return
            ;;
    esac
    for ((index = 0; index < ${#word}; index++)); do
        if [[ ${word:index:1} == \\ ]]; then
            ((index++))
        fi
        plain+=${word:index:1}
    done
    printf '%s' "$plain"
}

# Adds the folders, and with "savegames" also the savegames, that start with the current word.
_ardvane_paths() {
    local what=$1 prefix path
    prefix=$(_ardvane_dequoted "${COMP_WORDS[COMP_CWORD]}")
    compopt -o filenames 2>/dev/null
    while IFS= read -r path; do
        COMPREPLY+=("$path")
    done < <(compgen -d -- "$prefix")
    if [[ $what == savegames ]]; then
        while IFS= read -r path; do
            [[ -d $path ]] || COMPREPLY+=("$path")
        done < <(compgen -f -X '!*.[Ss][Aa][Vv]' -- "$prefix")
    fi
}

# Adds the words of the list that start with the current word.
_ardvane_words() {
    local current=${COMP_WORDS[COMP_CWORD]} word
    for word in "$@"; do
        [[ $word == "$current"* ]] && COMPREPLY+=("$word")
    done
}

_ardvane() {
    COMPREPLY=()
    if [[ ${COMP_WORDS[COMP_CWORD]} == -* ]]; then
        _ardvane_words --help --version
    else
        _ardvane_paths savegames
    fi
}

# Whether the option of set takes the word after it as its value.
_ardvane_cli_takes_value() {
    case $1 in
        --name | --gold | --lumber | --oil) return 0 ;;
    esac
    return 1
}

# How many operands of the command stand before the current word.
_ardvane_cli_operands_before() {
    local index word count=0 options=true
    for ((index = 2; index < COMP_CWORD; index++)); do
        word=${COMP_WORDS[index]}
        if ! $options || [[ $word != -* ]]; then
            count=$((count + 1))
        elif [[ $word == -- ]]; then
            options=false
        elif _ardvane_cli_takes_value "$word"; then
            index=$((index + 1))
        fi
    done
    echo "$count"
}

# Adds the names of the backup sets, as the program itself lists them.
_ardvane_cli_sets() {
    local program=$1 name names=()
    while IFS= read -r name; do
        names+=("$name")
    done < <("$program" backups --names 2>/dev/null)
    _ardvane_words "${names[@]}"
}

_ardvane_cli() {
    COMPREPLY=()
    local program=$1 command=${COMP_WORDS[1]} previous=${COMP_WORDS[COMP_CWORD - 1]}
    if ((COMP_CWORD == 1)); then
        if [[ ${COMP_WORDS[1]} == -* ]]; then
            _ardvane_words --help --version
        else
            _ardvane_words find list show set backups restore config help
        fi
        return
    fi
    if [[ $command == set ]] && _ardvane_cli_takes_value "$previous"; then
        [[ $previous == --name ]] || _ardvane_words max
        return
    fi
    if [[ ${COMP_WORDS[COMP_CWORD]} == -* ]]; then
        case $command in
            find | list | show | config) _ardvane_words --json --help ;;
            set) _ardvane_words --name --gold --lumber --oil --dry-run --force --help ;;
            backups) _ardvane_words --json --names --help ;;
            restore) _ardvane_words --dry-run --help ;;
            help) _ardvane_words --help ;;
        esac
        return
    fi
    local operands
    operands=$(_ardvane_cli_operands_before)
    case $command in
        find) _ardvane_paths folders ;;
        list) ((operands == 0)) && _ardvane_paths folders ;;
        show) ((operands == 0)) && _ardvane_paths savegames ;;
        set) _ardvane_paths savegames ;;
        find) _ardvane_paths folders ;;
        help) ((operands == 0)) && _ardvane_words list show set backups restore find config help ;;
        restore)
            if ((operands == 0)); then
                _ardvane_cli_sets "$program"
                _ardvane_words latest
            else
                _ardvane_paths savegames
            fi
            ;;
    esac
    return 0
}

complete -F _ardvane ardvane
complete -F _ardvane_cli ardvane-cli
