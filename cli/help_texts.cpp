/*
 * Builds every help, usage and version text the program prints from one table, kCommandTexts,
 * which holds each command's usage line, description, option lines and exit statuses. ProgramHelp
 * lists the usage line of every entry in table order. CommandHelp joins one entry's parts with the
 * --help line every command shares and an exit-status heading. Only set's --name line depends on
 * the configuration: its @NAME_LIMIT@ placeholder is replaced when the help is printed with the
 * limit LongestNewName gives for the offsets in effect.
 */
#include "cli/help_texts.h"

#include <array>

#include "cli/name_option.h"

namespace ardvane::cli {

namespace {

// One command's help, in the pieces CommandHelp puts together; every field points to a string
// literal. usage carries neither the program name nor a line end, which CommandUsage and
// ProgramHelp add, while help and exitStatus already end in a line end.
struct CommandText {
    Command command;
    const char* usage;
    const char* help;
    const char* options;  // the lines of the command's own options, --help aside
    // Each line is two spaces, the status, two spaces and its meaning; CommandHelp appends this
    // last, so it ends the text.
    const char* exitStatus;
};

// Shared by list, show and config; backups and find spell out their own --json lines, and find's
// speaks of folders rather than names and paths.
constexpr const char* kJsonOption =
    "  --json        print JSON; names and paths also as the hexadecimal of their bytes\n";

// Eight entries, and ProgramHelp lists the commands in this order. A command with no entry here
// gets list's texts, through TextOf.
const std::array<CommandText, 8> kCommandTexts{{
    {Command::List, "list FOLDER [--json]",
     "Lists the folder's savegames as the Ardvane window lists them after Open: newest first,\n"
     "numbered from 1, at most 9999. Those that cannot be read are left out and named on\n"
     "standard error (in JSON also under \"skipped\").\n",
     kJsonOption,
     "  0  listed\n"
     "  1  out of memory\n"
     "  2  a usage error, no such folder, or a configuration that cannot be used\n"},
    {Command::Show, "show FILE [--json]",
     "Shows one savegame: its time stamp, scenario name, gold, lumber and oil.\n", kJsonOption,
     "  0  shown\n"
     "  1  the savegame cannot be read (the reason is named)\n"
     "  2  a usage error, no such savegame, or a configuration that cannot be used\n"},
    {Command::Set,
     "set FILE... [--name TEXT] [--gold N] [--lumber N] [--oil N] [--dry-run] [--force]",
     "Writes the given values into every FILE exactly as a Save in the window writes them,\n"
     "with the time stamp set back, after copying each FILE into a new backup set. A FOLDER\n"
     "in place of a FILE stands for every savegame the window lists in it, whatever the\n"
     "letter case of its name. Nothing is written when any option or FILE is wrong, or when\n"
     "the configuration keeps a field asked for from being written as asked. A FILE shorter\n"
     "than the fields it would get, or without the game's header, is not written unless\n"
     "--force is given.\n",
     "  --name TEXT   the scenario name: @NAME_LIMIT@\n"
     "  --gold N      N is 0 to 65535, or max\n"
     "  --lumber N\n"
     "  --oil N\n"
     "  --dry-run     print what would change and write nothing\n"
     "  --force       also write files without the game's header, and files too short for\n"
     "                the fields (they grow, zeros filling the gap)\n",
     "  0  every savegame written\n"
     "  1  some savegames were not written (each is named with its reason; the others\n"
     "     were written), or memory ran out\n"
     "  2  a usage error or bad input: nothing was written\n"},
    {Command::Backups, "backups [--json | --names]",
     "Lists the backup sets, oldest first: each set's name, when it was made, what made it\n"
     "(a Save in the window, set or restore), and the savegames it holds.\n",
     "  --json        print JSON; names and paths also as the hexadecimal of their bytes\n"
     "  --names       print only the sets' names, one a line\n",
     "  0  listed\n"
     "  2  a usage error, or no backups folder is known\n"},
    {Command::Restore, "restore SET|latest [FILE...] [--dry-run]",
     "Copies the savegames of backup set SET (latest: the newest set) back to their folders\n"
     "with their saved time stamps, after copying what they replace into a new backup set.\n"
     "With FILEs, only those: a file name as the set holds it, or its whole path.\n",
     "  --dry-run     print what would be put back, file by file, and write nothing\n",
     "  0  every savegame restored\n"
     "  1  some savegames were not restored (each is named with its reason; the others\n"
     "     were restored)\n"
     "  2  a usage error, or no such set or FILE: nothing was restored\n"},
    {Command::Find, "find [--json] [PLACE...]",
     "Finds the folders that hold savegames of the game, newest first: for each, when its\n"
     "newest savegame was written, how many it holds, and the folder. A savegame counts when\n"
     "the game wrote it: a file named *.SAV (any letter case) whose first 48 bytes carry the\n"
     "game's mark. Links are not followed, and at most 12 folders are gone down below a place.\n"
     "\n"
     "Without PLACE it searches, in your home folder, wherever they exist:\n"
     "  ~/.wine, and the Wine prefixes in ~/.local/share/wineprefixes\n"
     "  ~/Games (where Lutris and Heroic put games)\n"
     "  the prefix and game_path of each Lutris game (~/.config/lutris/games/*.yml,\n"
     "    ~/.local/share/lutris/games/*.yml)\n"
     "  the winePrefix of each Heroic game (~/.config/heroic/GamesConfig/*.json)\n"
     "  Steam's steamapps/compatdata/*/pfx in ~/.local/share/Steam, ~/.steam/steam,\n"
     "    ~/.steam/debian-installation, ~/.var/app/com.valvesoftware.Steam/.local/share/Steam\n"
     "    and the library folders their libraryfolders.vdf lists\n"
     "  the folders mounted in the [autoexec] section of ~/.dosbox/*.conf and\n"
     "    ~/.config/dosbox/*.conf\n"
     "  ~/dosbox, ~/DOSBox, ~/dos and ~/DOS\n"
     "With PLACEs it searches those folders instead. It only reads: nothing is written, and\n"
     "nothing leaves this machine. When it finds nothing it says on standard error where it\n"
     "looked, and ends with 0.\n",
     "  --json        print JSON; folders also as the hexadecimal of their bytes\n",
     "  0  searched, whether or not it found anything\n"
     "  2  a usage error, or a PLACE that is no folder\n"},
    {Command::Config, "config [--json]",
     "Shows the configuration file in use (or none: defaults), every place it is looked\n"
     "for in order, the field offsets in effect and where each came from, the backups\n"
     "kept, and warnings for what the file holds that is never read or cannot be used.\n",
     kJsonOption,
     "  0  shown\n"
     "  2  a usage error\n"},
    {Command::Help, "help [COMMAND]", "Shows the help of the program, or of one command.\n", "",
     "  0  shown\n"
     "  2  no such command\n"},
}};

// Linear search over the eight entries; a command with no entry gets the first entry, so a caller
// always gets texts to print.
const CommandText& TextOf(Command command) {
    for (const CommandText& text : kCommandTexts) {
        if (text.command == command) {
            return text;
        }
    }
    return kCommandTexts.front();
}

// The text that replaces @NAME_LIMIT@ in set's --name line. Its continuation lines are indented by
// 16 spaces, the width of "  --name TEXT   ", so they line up under the description. With no name
// field to write, it points to the config command instead of a number; a limit of 32 gives "at
// most 32 characters of code page 437 with the configuration in use".
std::string NameLimitText(const Configuration& configuration) {
    const std::optional<int> longest = LongestNewName(configuration.Offsets);
    if (!longest) {
        return "none can be written with the configuration in use\n"
               "                (see 'ardvane-cli config')";
    }
    return "at most " + std::to_string(*longest) +
           " characters of code page 437 with the\n"
           "                configuration in use";
}

// Replaces only the first occurrence and returns the text unchanged when the placeholder is
// absent, which holds for every command but set, since only set's options carry @NAME_LIMIT@.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& by) {
    const std::size_t at = text.find(placeholder);
    return at == std::string::npos ? text : text.replace(at, placeholder.size(), by);
}

}  // namespace

std::string ProgramUsage() {
    return "Usage: ardvane-cli COMMAND [OPTION]... [ARGUMENT]...\n";
}

// The command list comes from the table, so every command with an entry appears here; the
// exit-status block below summarises the statuses of all commands together rather than those of
// any single one.
std::string ProgramHelp() {
    std::string help = ProgramUsage() +
                       "\n"
                       "Finds, lists and edits \"Warcraft 2\" savegames with the rules of the\n"
                       "Ardvane window, for scripts and batch edits.\n"
                       "\n"
                       "Commands:\n";
    for (const CommandText& text : kCommandTexts) {
        help += std::string("  ") + text.usage + "\n";
    }
    return help +
           "\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Run 'ardvane-cli help COMMAND' for what a command does and the exit statuses it\n"
           "gives. Every set and restore first copies what it writes over into a backup set;\n"
           "'ardvane-cli restore latest' puts back what the last one changed.\n"
           "\n"
           "Exit status:\n"
           "  0  done\n"
           "  1  some savegames were not written, restored or read (each is named with its\n"
           "     reason)\n"
           "  2  a usage error or bad input: nothing was written\n";
}

std::string CommandUsage(Command command) {
    return std::string("Usage: ardvane-cli ") + TextOf(command).usage + "\n";
}

// The order is usage, blank line, description, blank line, the command's options with the name
// limit filled in, the shared --help line, blank line, then the exit statuses. help's own options
// are empty, so its option block is only the --help line. NameLimitText is evaluated for every
// command, though only set's text uses it.
std::string CommandHelp(Command command, const Configuration& configuration) {
    const CommandText& text = TextOf(command);
    return CommandUsage(command) + "\n" + text.help + "\n" +
           Replaced(text.options, "@NAME_LIMIT@", NameLimitText(configuration)) +
           "  -h, --help    show this help and exit\n"
           "\n"
           "Exit status:\n" +
           text.exitStatus;
}

// ARDVANE_VERSION must expand to a string literal, since it is joined to the other literals by
// adjacent-literal concatenation.
std::string VersionText() {
    return "ardvane-cli " ARDVANE_VERSION "\n";
}

}  // namespace ardvane::cli
