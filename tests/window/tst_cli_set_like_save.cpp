// The command line's set writes exactly what a Save in the window writes for the same edits:
// the same bytes and the same time stamp, on two copies of one folder.

#include <sys/stat.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "cli/cli_run.h"
#include "form1_fixture.h"
#include "tests/support/game_savegames.h"
#include "tests/support/typed_characters.h"
#include "window/toolkit/edit_box.h"

using namespace Qt::StringLiterals;
using namespace ardvane::cli;
using ardvane::EditBox;
using ardvane::ValueRowNames;
using ardvane::testing::TypeCharacters;
using fixture::Harness;
namespace form1 = ardvane::form1;

namespace {

// An odd second, so the stamp set back differs from the time the savegame had.
constexpr std::time_t kOddStamp = fixture::kFirstStamp + 7;

// Pairs a window row, named by its label and box, with the command line option that sets the same
// value.
struct ValueEdit {
    ValueRowNames row;
    const char* option;
};

// Gold, lumber, oil, in the order of the values list of every test row; EditAndSave and
// CliArguments index both by k.
const ValueEdit kValueEdits[] = {
    {form1::kGoldRow, "--gold"}, {form1::kLumberRow, "--lumber"}, {form1::kOilRow, "--oil"}};

// Seconds and nanoseconds both, so the test can compare the two stamps exactly.
timespec ModifiedOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mtim;
}

// Makes the edits in the window as a user does, and saves.
void EditAndSave(Harness& h, const std::optional<QString>& name, const QStringList& values) {
    // With no name the name box is left alone; an empty name still clears it, since Backspace
    // empties the selection and nothing is typed.
    if (name) {
        auto* nameBox = h.Find<EditBox>(form1::kNameBox);
        nameBox->setFocus();
        nameBox->selectAll();
        QTest::keyClick(nameBox, Qt::Key_Backspace);
        // The characters arrive with no key code, as from a keyboard layout or input method, which
        // covers characters such as ☺.
        TypeCharacters(nameBox, *name);
    }
    for (std::size_t k = 0; k < std::size(kValueEdits); ++k) {
        // An empty value leaves that row unedited, as CliArguments then passes no option for it.
        if (values[qsizetype(k)].isEmpty()) {
            continue;
        }
        // The box is reached by clicking its row's label, as a user does; selectAll and the typed
        // keys replace the old value, and Return follows each value.
        QTest::mouseClick(h.Find<QLabel>(kValueEdits[k].row.Label), Qt::LeftButton);
        auto* box = h.Find<EditBox>(kValueEdits[k].row.Box);
        box->selectAll();
        QTest::keyClicks(box, values[qsizetype(k)]);
        QTest::keyClick(box, Qt::Key_Return);
    }
    h.Click(form1::kSaveButton);
}

// Builds the same edits as set arguments; for example no name and values 65535, 1, 777 give set
// path --gold 65535 --lumber 1 --oil 777.
std::vector<std::string> CliArguments(const std::string& path, const std::optional<QString>& name,
                                      const QStringList& values) {
    std::vector<std::string> arguments{"ardvane-cli", "set", path};
    if (name) {
        // An empty but present name still passes --name with an empty argument, matching the
        // cleared name box.
        arguments.insert(arguments.end(), {"--name", name->toStdString()});
    }
    for (std::size_t k = 0; k < std::size(kValueEdits); ++k) {
        if (!values[qsizetype(k)].isEmpty()) {
            arguments.insert(arguments.end(),
                             {kValueEdits[k].option, values[qsizetype(k)].toStdString()});
        }
    }
    return arguments;
}

}  // namespace

class CliSetLikeSave : public QObject {
    Q_OBJECT

  private slots:
    void sameBytesAndTimeStamp_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QStringList>("values");  // gold, lumber, oil; empty: not edited
        QTest::newRow("name and gold")
            << std::optional(u"Ünder ☺ Road"_s) << QStringList{u"1284"_s, {}, {}};
        QTest::newRow("every value")
            << std::optional<QString>() << QStringList{u"65535"_s, u"1"_s, u"777"_s};
        QTest::newRow("empty name") << std::optional(QString()) << QStringList{{}, {}, u"9"_s};
        // The gold typed equals the 40000 the savegame already holds, so this edit leaves the
        // value as it was.
        QTest::newRow("value already there")
            << std::optional<QString>() << QStringList{u"40000"_s, {}, {}};
    }

    void sameBytesAndTimeStamp() {
        QFETCH(std::optional<QString>, name);
        QFETCH(QStringList, values);
        // The name holds a control byte and a byte above 0x7f, which both writers must handle
        // alike.
        const fixture::SaveGameFile game{"GAME.SAV", "Tides of \x01 Darkness\x82", 40000, 500,
                                         3000};
        // Both copies start from the same bytes and the same odd stamp, so any difference
        // afterwards comes from the writers.
        const std::string bytes = ardvane::testing::WithGameHeader(game.Bytes());
        Harness h;
        QVERIFY(fixture::WriteFile(h.PathOf("GAME.SAV"), bytes, kOddStamp));
        QTemporaryDir copy;
        const std::string copyPath = QFile::encodeName(copy.path()).toStdString() + "/GAME.SAV";
        QVERIFY(fixture::WriteFile(copyPath, bytes, kOddStamp));

        QVERIFY(h.Start());
        h.Open();
        EditAndSave(h, name, values);
        // The window's success message shows its save has finished before the command line runs on
        // the copy.
        QCOMPARE(h.dialogs.shown.back().text, u"SaveGames successful changed!"_s);

        QTemporaryDir state;
        ardvane::StoreServices services;
        // The command line gets its own backups folder and a default Configuration, apart from the
        // harness's state folder.
        services.backupsFolder = QFile::encodeName(state.path()).toStdString() + "/backups/";
        services.loadConfiguration = [] { return ardvane::Configuration{}; };
        CliOutput output;
        QCOMPARE(RunCli(CliArguments(copyPath, name, values), services, output), 0);

        const std::string saved = h.BytesOf("GAME.SAV");
        // The copy written by the command line must equal the window's file byte for byte.
        QCOMPARE(fixture::ReadFile(copyPath), saved);
        const timespec windowTime = ModifiedOf(h.PathOf("GAME.SAV"));
        const timespec cliTime = ModifiedOf(copyPath);
        // Equal to the nanosecond, and different from kOddStamp, so both writers set the same new
        // stamp rather than keeping the old one.
        QCOMPARE(cliTime.tv_sec, windowTime.tv_sec);
        QCOMPARE(cliTime.tv_nsec, windowTime.tv_nsec);
        QVERIFY(windowTime.tv_sec != kOddStamp);
    }
};

ARDVANE_WINDOW_TEST_MAIN(CliSetLikeSave)
#include "tst_cli_set_like_save.moc"
