#include <optional>

#include "app/bring_forward.h"
#include "app/command_line.h"
#include "app/data_module.h"
#include "app/display_platform.h"
#include "app/font_configuration.h"
#include "app/hand_over.h"
#include "app/instance_marker.h"
#include "app/no_display_exit.h"
#include "app/program_end.h"
#include "store/last_opened.h"
#include "window/application_title.h"
#include "window/ardvane_application.h"
#include "window/first_paint_preparation.h"
#include "window/form1.h"

using namespace Qt::StringLiterals;

namespace ardvane {
namespace {

// How long a second start waits for the running copy at each step of the hand-over.
constexpr int kHandOverMilliseconds = 2000;

FormServices ProgramServices(Dialogs& dialogs, const FirstPaintPreparation& firstPaint) {
    FormServices services;
    services.dialogs = &dialogs;
    services.resourceImages = [&firstPaint] { return firstPaint.Pictures(); };
    services.lastOpenedRecord = LastOpenedRecord(CurrentUserEnvironment());
    services.removeInstanceMarker = RemoveInstanceMarker;
    services.endProgram = EndProgram;
    return services;
}

// Without a window manager nothing activates a newly shown window, so it asks for that
// itself: the window's start-up steps run at its first activation.
void ShowActivated(QWidget& window) {
    window.show();
    window.activateWindow();
}

// argc lives on in the caller, as Qt requires.
void StartApplication(std::optional<ArdvaneApplication>& application, int& argc, char* argv[]) {
    {
        const NoDisplayExit noDisplayExit;
        application.emplace(argc, argv);
    }
    application->setApplicationName(ApplicationTitle());
    // Desktops find the window's desktop entry by this name on Wayland; on X11 they match the
    // window's class (the application name) with the entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(ARDVANE_APP_ID));
}

int RunProgram(int argc, char* argv[]) {
    const ProgramCommandLine commandLine = ParseCommandLine({argv, argv + argc});
    if (!commandLine.request) {
        PrintCommandLineTexts(commandLine);
        return commandLine.exitCode;
    }
    // Before the font thread: changing the environment is safe only while no other thread runs.
    ChooseDisplayPlatform();
    FontConfigurationReader fontConfiguration;
    std::optional<ArdvaneApplication> started;
    StartApplication(started, argc, argv);
    ArdvaneApplication& application = *started;
    const std::string& givenPath = commandLine.request->path;
    const std::string handOverSocket = HandOverSocketPath(ProgramMarkerFolder());
    if (IsAlreadyRunning()) {
        SendHandOver(handOverSocket, givenPath, kHandOverMilliseconds);
        return 0;
    }
    HandOverReceiver handOvers;
    handOvers.Listen(handOverSocket);
    const FirstPaintPreparation firstPaint(ScreenPixelRatio());
    fontConfiguration.Wait();
    TForm1 form1(ProgramServices(application.realDialogs(), firstPaint));
    DataModule dataModule1(u"DataModule1"_s);
    DataModule dataModule2(u"DataModule2"_s);
    if (!givenPath.empty()) {
        form1.OpenGivenPath(givenPath);
    }
    QObject::connect(&handOvers, &HandOverReceiver::HandedOver, &form1,
                     [&form1](const std::string& path) {
                         BringForward(form1);
                         if (!path.empty()) {
                             form1.OpenGivenPath(path);
                         }
                     });
    ShowActivated(form1);
    return application.exec();
}

}  // namespace
}  // namespace ardvane

int main(int argc, char* argv[]) {
    return ardvane::RunProgram(argc, argv);
}
