#pragma once

#include <string>
#include <vector>

namespace ardvane {

// Where a player's savegames usually lie below the home folder, each folder that exists, once,
// in the order to search:
// - ~/.wine and every prefix in ~/.local/share/wineprefixes;
// - ~/Games, where Lutris and Heroic put games by default;
// - each Lutris game's prefix and game_path (~/.config/lutris/games/*.yml and
//   ~/.local/share/lutris/games/*.yml) and each Heroic game's winePrefix
//   (~/.config/heroic/GamesConfig/*.json);
// - every steamapps/compatdata/*/pfx of Steam (~/.local/share/Steam, ~/.steam/steam,
//   ~/.steam/debian-installation, the Flatpak's ~/.var/app/com.valvesoftware.Steam/.local/
//   share/Steam) and of the library folders their libraryfolders.vdf lists;
// - every folder that a "mount" line of the [autoexec] section of ~/.dosbox/*.conf or
//   ~/.config/dosbox/*.conf mounts;
// - ~/dosbox, ~/DOSBox, ~/dos and ~/DOS.
// Paths in those files count when they are absolute or start with "~". home is absolute;
// nothing is found without one.
std::vector<std::string> SaveGamePlaces(const std::string& home);

}  // namespace ardvane
