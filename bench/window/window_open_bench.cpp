// The window's Open of 9999 savegames beside the store's open alone, in turns, with how often
// the window repaints during one Open; then the peak memory of a program that opened them (by
// the given-path road, so no file dialog's memory counts) beside a bare one-label window, each
// in a process of its own. Offscreen unless QT_QPA_PLATFORM says otherwise.
// Usage: window_open_bench [ROUNDS]
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/shaped_folder.h"
#include "bench/side_by_side.h"
#include "store/field_reader.h"
#include "store/folder_scan.h"
#include "tests/support/vector_scenario_list.h"
#include "window/ardvane_application.h"
#include "window/form1.h"

namespace ardvane::bench {
namespace {

using namespace Qt::StringLiterals;

// The most time each processEvents call in WaitUntil may spend before the condition is checked
// again.
constexpr int kPeakPollMilliseconds = 10;

// The file dialog answers with a savegame of the folder; no box may appear.
class ChosenFolderDialogs : public Dialogs {
  public:
    // The folder is joined directly to the file name, so it must end in a separator.
    explicit ChosenFolderDialogs(const std::string& folder)
        : chosen_(QFile::decodeName(QByteArray::fromStdString(folder + "any.SAV"))) {}
    // Every kind of message box ends the process with status 1, so a box during a measured Open
    // stops the run instead of waiting for a click.
    void ShowInformation(const QString& text) override { Unexpected(text); }
    void ShowError(const QString& text) override { Unexpected(text); }
    Answer Confirm(const QString& text, bool) override {
        Unexpected(text);
        return Answer::No;
    }
    void ShowErrorReport(const QString& text) override { Unexpected(text); }
    // Gives the same path for every request, whatever the parent, title or filters.
    std::optional<QString> ChooseSaveGameFile(QWidget*, const QString&,
                                              const QStringList&) override {
        return chosen_;
    }

  private:
    [[noreturn]] static void Unexpected(const QString& text) {
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString chosen_;
};

FormServices BenchServices(Dialogs& dialogs) {
    FormServices services;
    services.dialogs = &dialogs;
    // The exit code is ignored, so the form cannot end the benchmark process.
    services.endProgram = [](int) {};
    // The measured Open works alone, whatever the machine's home folder holds.
    services.findSaveGameFolders = [](const std::atomic<bool>&) { return SaveGameSearch{}; };
    return services;
}

// Paints of any control of the window, and the window's repaint passes (one per update
// request, painting whatever became dirty).
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& window) : window_(window) {
        // Filtering on the application instance sees the events of every object, not only the
        // window's own.
        QCoreApplication::instance()->installEventFilter(this);
    }
    // Returns false, so every event still reaches its target. The filter only counts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            ++paints;
        } else if (event->type() == QEvent::UpdateRequest && watched == &window_) {
            ++passes;
        }
        return false;
    }
    int paints = 0;
    int passes = 0;

  private:
    QWidget& window_;
};

// Has no time limit: if done never becomes true, it never returns.
void WaitUntil(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPeakPollMilliseconds);
    }
}

std::unique_ptr<TForm1> ShownWindow(Dialogs& dialogs) {
    auto form = std::make_unique<TForm1>(BenchServices(dialogs));
    form->show();
    form->activateWindow();
    WaitUntil([&] { return form->isActiveWindow(); });
    // One more round of event processing finishes the paints caused by showing, before any
    // measurement starts.
    QCoreApplication::processEvents();
    return form;
}

void OpenSideBySide(const std::string& folder, int rounds) {
    ChosenFolderDialogs dialogs(folder);
    const std::unique_ptr<TForm1> form = ShownWindow(dialogs);
    // The window side clicks this button. The Open it starts asks ChosenFolderDialogs for a file
    // and gets one in the folder.
    auto* open = form->findChild<QPushButton*>(QString::fromLatin1(form1::kOpenButton));
    PaintCounter counter(*form);
    Samples paints;
    Samples passes;
    SaveGameList list;
    testing::VectorScenarioList scenarios;
    const FieldOffsets offsets;
    TakingTurns<2> turns;
    for (int round = 0; round < rounds; ++round) {
        // Reset in each round so that every sample is the count of one Open.
        counter.paints = counter.passes = 0;
        turns.Run(
            [&] {
                open->click();
                // An Open that lists fewer or more than kMaxSaveGames savegames ends the process
                // with status 1.
                if (form->SaveGames().SaveGameCount() != kMaxSaveGames) {
                    std::exit(1);
                }
            },
            [&] {
                // The list and the scenarios are reused across rounds, so they are emptied before
                // each scan.
                ReleaseList(list);
                scenarios.items.clear();
                ScanFolder(list, folder);
                ReadSaveGameFields(list, folder, offsets, scenarios);
            });
        paints.Add(counter.paints);
        passes.Add(counter.passes);
    }
    // Index 0 is the window side and index 1 the store side, following the order of the lambdas in
    // turns.Run.
    const RatioRange wall = RatioOf(turns.wall[0], turns.wall[1]);
    const RatioRange cpu = RatioOf(turns.cpu[0], turns.cpu[1]);
    std::printf(
        "  window %.1f ms, store %.1f ms (medians); window / store: wall %.3f (p10-p90 "
        "%.3f-%.3f), CPU %.3f (%.3f-%.3f), %d rounds\n"
        "  during one Open: %.0f repaint passes of the window, %.0f control paints "
        "(medians; %.0f-%.0f passes)\n",
        turns.wall[0].Median() * 1e3, turns.wall[1].Median() * 1e3, wall.median, wall.low,
        wall.high, cpu.median, cpu.low, cpu.high, rounds, passes.Median(), paints.Median(),
        passes.Percentile(0), passes.Percentile(1));
}

long PeakKibibytes() {
    // VmHWM is the process's peak resident memory. A line such as "VmHWM:   12345 kB" yields
    // 12345, because stol skips the leading spaces and stops at the space before kB. The function
    // returns -1 when no such line is found.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The program's window with the folder opened by the given-path road, once it shows entry 1.
int PeakWithFolder(const std::string& folder) {
    // main creates an ArdvaneApplication, so this cast matches the running instance.
    auto& application = *static_cast<ArdvaneApplication*>(QCoreApplication::instance());
    // Uses the real dialogs, unlike OpenSideBySide. OpenGivenPath keeps the file dialog out of the
    // measurement.
    TForm1 form(BenchServices(application.realDialogs()));
    form.OpenGivenPath(folder);
    form.show();
    form.activateWindow();
    auto* list = form.findChild<QComboBox*>(u"ComboBox1"_s);
    // Index 0 in the list means that entry 1 is shown.
    WaitUntil([&] { return list->currentIndex() == 0; });
    QCoreApplication::processEvents();
    return static_cast<int>(PeakKibibytes());
}

// The same size and font, one label.
int PeakOfBareWindow() {
    QWidget window;
    // The fixed size and font are those of the program's window, so the difference between the two
    // peaks comes from the opened folder.
    window.setFixedSize(403, 439);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(13);
    window.setFont(font);
    QLabel label(u"Ardvane - a savegame editor"_s, &window);
    label.setGeometry(70, 6, 265, 19);
    window.show();
    window.activateWindow();
    WaitUntil([&] { return window.isActiveWindow(); });
    QCoreApplication::processEvents();
    return static_cast<int>(PeakKibibytes());
}

long PeakInOwnProcess(const char* self, const std::string& what) {
    const std::string command = std::string(self) + " --peak " + what;
    // Running this same program with --peak gives each measurement a fresh process, whose
    // high-water mark holds only that window. The child prints one integer, which is read back. -1
    // stands for a failed start or an unreadable reply.
    FILE* child = popen(command.c_str(), "r");
    long kibibytes = -1;
    if (child == nullptr || std::fscanf(child, "%ld", &kibibytes) != 1) {
        kibibytes = -1;
    }
    if (child != nullptr) {
        pclose(child);
    }
    return kibibytes;
}

}  // namespace
}  // namespace ardvane::bench

int main(int argc, char* argv[]) {
    using namespace ardvane::bench;
    // The last argument is 0, so a QT_QPA_PLATFORM value that is already set is kept.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ardvane::ArdvaneApplication application(argc, argv);
    // Child mode: prints one peak, in kibibytes, and exits before any benchmarking.
    if (argc == 3 && std::string(argv[1]) == "--peak") {
        const std::string what = argv[2];
        std::printf("%d\n", what == "bare" ? PeakOfBareWindow() : PeakWithFolder(what));
        return 0;
    }
    // 15 rounds unless the first argument gives a number.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const struct {
        const char* name;
        FolderShape shape;
    } folders[] = {{"9999 savegames of 600 bytes, ties of 200", kTieHeavySmall},
                   {"9999 savegames of 600 B to 64 KiB, ties of 10", kTiesOfTenMixed}};
    for (const auto& folder : folders) {
        // The folder exists for this pass of the loop, through the side-by-side Open and both
        // child measurements.
        const ShapedFolder made(folder.shape);
        std::printf("%s:\n", folder.name);
        OpenSideBySide(made.Folder(), rounds);
        const long ours = PeakInOwnProcess(argv[0], made.Folder());
        const long bare = PeakInOwnProcess(argv[0], "bare");
        std::printf(
            "  peak memory: with the folder open %.1f MiB, bare window %.1f MiB, "
            "difference %.1f MiB\n",
            ours / 1024.0, bare / 1024.0, (ours - bare) / 1024.0);
        // Pushes each folder's results out at once, even when stdout is a file or a pipe and
        // therefore fully buffered.
        std::fflush(stdout);
    }
    return 0;
}
