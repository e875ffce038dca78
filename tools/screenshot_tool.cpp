#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/savegame_bytes.h"
#include "window/ardvane_application.h"
#include "window/dialogs.h"
#include "window/form1.h"

using ardvane::Answer;
using ardvane::ArdvaneApplication;
using ardvane::Dialogs;
using ardvane::FormServices;
using ardvane::TForm1;
namespace form1 = ardvane::form1;

// Paints the window as the README and the metainfo show it: a folder of savegames of our own,
// opened through the Open button, then grabbed. Usage: ardvane_screenshot FILE.png, run with
// QT_QPA_PLATFORM=offscreen.

using namespace Qt::StringLiterals;

namespace {

struct SaveGame {
    const char* fileName;
    const char* scenario;
    std::uint16_t gold;
    std::uint16_t lumber;
    std::uint16_t oil;
};

// Newest first, as the window lists them.
constexpr SaveGame kSaveGames[] = {
    {"SIEGE.SAV", "Siege of Greyfold", 24500, 12800, 6400},
    {"COAST.SAV", "The Amber Coast", 9000, 15300, 2000},
    {"WINTER.SAV", "Winter at Carrow Pass", 3100, 800, 0},
    {"RAID.SAV", "Night Raid on Edlin", 41000, 22000, 9750},
};

// The newest an hour old, each other one a day older than the one before.
bool WriteSaveGames(const std::string& folder) {
    constexpr std::time_t kDay = std::time_t{24} * 60 * 60;
    std::time_t modified = std::time(nullptr) - std::time_t{60} * 60;
    for (const SaveGame& game : kSaveGames) {
        const std::string bytes = ardvane::testing::SaveGameBytes(
            {ardvane::testing::NameField(game.scenario), game.gold, game.lumber, game.oil});
        if (!ardvane::testing::WriteFile(folder + '/' + game.fileName, bytes, modified)) {
            return false;
        }
        modified -= kDay;
    }
    return true;
}

// Chooses the given savegame in the file dialog; any message box is a fault of the picture.
class ChoosingDialogs : public Dialogs {
  public:
    explicit ChoosingDialogs(QString chosen) : chosen_(std::move(chosen)) {}

    void ShowInformation(const QString& text) override { boxes << text; }
    void ShowError(const QString& text) override { boxes << text; }
    Answer Confirm(const QString& text, bool) override {
        boxes << text;
        return Answer::Cancel;
    }
    void ShowErrorReport(const QString& text) override { boxes << text; }
    std::optional<QString> ChooseSaveGameFile(QWidget*, const QString&,
                                              const QStringList&) override {
        return chosen_;
    }

    QStringList boxes;

  private:
    QString chosen_;
};

// The window's start-up steps run at its first activation.
bool ShowActivated(QWidget& window) {
    window.show();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window.isActiveWindow() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return window.isActiveWindow();
}

int Fail(const char* why) {
    std::fprintf(stderr, "ardvane_screenshot: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    ArdvaneApplication application(argc, argv);
    if (argc != 2) {
        return Fail("usage: ardvane_screenshot FILE.png");
    }
    QTemporaryDir folder;
    if (!folder.isValid() || !WriteSaveGames(QFile::encodeName(folder.path()).toStdString())) {
        return Fail("cannot write the savegames");
    }
    ChoosingDialogs dialogs(folder.filePath(QString::fromLatin1(kSaveGames[0].fileName)));
    application.setDialogs(&dialogs);
    FormServices services;
    services.dialogs = &dialogs;
    services.store.loadConfiguration = [] { return ardvane::Configuration(); };
    services.endProgram = [](int) {};
    // The picture shows the same on every machine, whatever its home folder holds.
    services.findSaveGameFolders = [](const std::atomic<bool>&) {
        return ardvane::SaveGameSearch{};
    };
    TForm1 form(std::move(services));
    if (!ShowActivated(form)) {
        return Fail("the window did not become active");
    }
    form.findChild<QPushButton*>(QString::fromLatin1(form1::kOpenButton))->click();
    QCoreApplication::processEvents();
    const int loaded = form.SaveGames().SaveGameCount();
    if (loaded != static_cast<int>(std::size(kSaveGames)) || !dialogs.boxes.isEmpty()) {
        return Fail("the savegames did not load as they should");
    }
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        return Fail("cannot write the picture");
    }
    return 0;
}
