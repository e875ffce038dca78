#include "cli/help_texts.h"

#include <array>

namespace ardvane::cli {

namespace {

struct CommandText {
    Command command;
    const char* usage;
    const char* help;
};

const std::array<CommandText, 6> kCommandTexts{{
    {Command::List, "list FOLDER [--json]",
     "Lists the folder's savegames as the Ardvane window lists them after Open: newest first,\n"
     "numbered from 1, at most 9999, without those that cannot be read.\n"
     "\n"
     "  --json        print JSON; names and paths also as the hexadecimal of their bytes\n"},
    {Command::Show, "show FILE [--json]",
     "Shows one savegame: its time stamp, scenario name, gold, lumber and oil.\n"
     "\n"
     "  --json        print JSON; names and paths also as the hexadecimal of their bytes\n"},
    {Command::Set, "set FILE... [--name TEXT] [--gold N] [--lumber N] [--oil N] [--dry-run]",
     "Writes the given values into every FILE exactly as a Save in the window writes them,\n"
     "with the time stamp set back, after copying each FILE into a new backup set.\n"
     "Nothing is written when any option or FILE is wrong.\n"
     "\n"
     "  --name TEXT   the scenario name: characters of code page 437, at most as many as\n"
     "                the window's name box takes\n"
     "  --gold N      N is 0 to 65535, or max\n"
     "  --lumber N\n"
     "  --oil N\n"
     "  --dry-run     print what would change and write nothing\n"},
    {Command::Backups, "backups [--json | --names]",
     "Lists the backup sets, oldest first: each set's name, when it was made, and the\n"
     "savegames it holds.\n"
     "\n"
     "  --json        print JSON; names and paths also as the hexadecimal of their bytes\n"
     "  --names       print only the sets' names, one a line\n"},
    {Command::Restore, "restore SET [FILE...]",
     "Copies the savegames of backup set SET back to their folders with their saved time\n"
     "stamps, after copying what they replace into a new backup set. With FILEs, only\n"
     "those: a file name as the set holds it, or its whole path.\n"},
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
     "looked, and ends with 0.\n"
     "\n"
     "  --json        print JSON; folders also as the hexadecimal of their bytes\n"},
}};

const CommandText& TextOf(Command command) {
    for (const CommandText& text : kCommandTexts) {
        if (text.command == command) {
            return text;
        }
    }
    return kCommandTexts.front();
}

const std::string kExitStatus =
    "\n"
    "Exit status: 0 done; 1 some savegames were not written (each is named with its\n"
    "reason, the others were written); 2 a usage error or bad input (nothing was written).\n";

}  // namespace

std::string ProgramUsage() {
    return "Usage: ardvane-cli COMMAND [OPTION]... [ARGUMENT]...\n";
}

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
           "Run 'ardvane-cli COMMAND --help' for what a command does.\n" +
           kExitStatus;
}

std::string CommandUsage(Command command) {
    return std::string("Usage: ardvane-cli ") + TextOf(command).usage + "\n";
}

std::string CommandHelp(Command command) {
    return CommandUsage(command) + "\n" + TextOf(command).help +
           "  -h, --help    show this help and exit\n" + kExitStatus;
}

std::string VersionText() {
    return "ardvane-cli " ARDVANE_VERSION "\n";
}

}  // namespace ardvane::cli
