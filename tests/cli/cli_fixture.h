#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "store/backup/backup_catalogue.h"
#include "store/configuration.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_times.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {

using namespace ardvane::cli;

// What one run of the program gave.
struct CliRun {
    int exitCode;
    std::string out;
    std::string err;

    QJsonObject Json() const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    }
};

// A zone far from UTC with a half-hour offset, so a time shown in the wrong zone shows.
inline constexpr const char* kTimeZone = "Asia/Kolkata";

// A folder of savegames of the default layout, a backups folder of its own, and file calls
// that can be made to fail, handed to the program run in this process.
class CliTest : public ::testing::Test {
  public:
    CliTest() {
        setenv("TZ", kTimeZone, 1);
        tzset();
    }

    // A savegame whose name field holds name, its terminator 26 and zeros, the values, and a
    // modification time at an odd second, so the two-second stamp differs from it.
    void Add(const std::string& fileName, const std::string& name, std::uint16_t gold,
             std::uint16_t lumber, std::uint16_t oil, std::time_t modified) const {
        saves.Write(fileName, WithGameHeader(SaveGameBytes({NameField(name), gold, lumber, oil})));
        saves.SetModificationTime(fileName, modified);
    }

    CliRun Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "ardvane-cli");
        StoreServices services;
        services.files = &files;
        services.backupFiles = &backupFiles;
        services.backupsFolder = state.Folder() + "backups/";
        services.loadConfiguration = [this] { return configuration; };
        services.configSearch = [this] { return configSearch; };
        CliOutput output;
        output.errIsTerminal = errIsTerminal;
        const int exitCode = RunCli(arguments, services, output);
        return {exitCode, output.out, output.err};
    }

    std::vector<CataloguedSet> Sets() const {
        return CatalogueBackupSets(state.Folder() + "backups/");
    }
    std::string PathOf(const std::string& fileName) const { return saves.PathOf(fileName); }

    TempFolder saves;
    TempFolder state;
    FailingFileAccess files;
    FailingBackupFiles backupFiles;
    Configuration configuration;
    // Where config looks: folders of the test's own, none of them there until a test makes them.
    ConfigSearch configSearch{
        state.Folder() + "program/",
        {state.Folder() + "home", state.Folder() + "config", state.Folder() + "etc", ""}};
    // Whether standard error is a terminal, as a person's would be.
    bool errIsTerminal = false;
};

}  // namespace ardvane::testing
