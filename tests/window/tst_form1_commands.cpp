// Open, Save, Exit, Info and closing: the unsaved-changes prompt, saves that could not write
// everything, the out-of-memory end, and commands that arrive while savegames are read or
// written.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <thread>

#include "form1_fixture.h"
#include "store/backup/backup_manifest.h"
#include "store/guard_errors.h"
#include "tests/support/held_prune.h"
#include "window/combo_scenario_list.h"
#include "window/toolkit/edit_box.h"

using ardvane::Answer;
using ardvane::ComboScenarioList;
using ardvane::EditBox;
namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

// Box texts are compared exactly, with '\r' as the line break the window uses.
const QString kPrompt = u"You have changed some values!\rDo you want to save them?"_s;
const QString kSaved = u"SaveGames successful changed!"_s;
const QString kBackupFailed =
    u"No backup could be made of these SaveGames, so they were not saved; make room on the disk "
    u"and save again:"_s;

// The three ways of leaving the current list that must ask about unsaved changes first.
enum class Command { Open, Exit, Close };

// One savegame with gold 1000, opened; the gold slider's step then stores 1285.
void OpenAndChangeGold(Harness& h) {
    h.Open();
    QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
    // Guards every caller: the slider step must have marked the values as changed.
    QVERIFY(h.ValuesChanged());
}

void Run(Harness& h, Command command) {
    switch (command) {
        case Command::Open:
            // The queued folder answer is nullopt, so Open's folder choice is cancelled, and
            // whatever Open did before asking for a folder can still be checked.
            h.dialogs.files.push_back(std::nullopt);
            h.Click(form1::kOpenButton);
            break;
        case Command::Exit:
            h.Click(form1::kExitButton);
            break;
        case Command::Close:
            h.form->close();
            break;
    }
}

// Exit asked the program to end, or the window closed.
bool Ended(const Harness& h, Command command) {
    switch (command) {
        case Command::Open:
            return false;
        case Command::Exit:
            // endCodes records each request to end the program; Exit must have made exactly one,
            // with code 0.
            return h.endCodes == std::vector<int>{0};
        case Command::Close:
            // Only the window becoming hidden shows that a close went through.
            return !h.form->isVisible();
    }
    return false;
}

std::uint16_t GoldInFile(const Harness& h, const std::string& fileName) {
    return fixture::ValueAt(h.BytesOf(fileName), fixture::kGoldOffset);
}

// The backup sets Save made, each ending in '/', in the order of their names (which is the
// order in which they were made).
std::vector<std::string> BackupSets(const Harness& h) {
    // The error_code overload does not throw: when no backup folder exists yet, the loop sees no
    // entries and the result is empty.
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(h.BackupsFolder(), error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> sets;
    for (const std::string& name : names) {
        sets.push_back(h.BackupsFolder() + name + '/');
    }
    return sets;
}

// A finished set made long before any Save of a test, holding a copy of one savegame.
void AddOldSet(const Harness& h, const std::string& name, const std::string& folder,
               const std::string& fileName) {
    const std::string set = h.BackupsFolder() + name + '/';
    std::filesystem::create_directories(set);
    // The stamp lies 3600 below fixture::kFirstStamp, so this set sorts and counts as older than
    // any set a Save in the test makes.
    const ardvane::TimeStamp made{fixture::kFirstStamp - 3600, 0};
    QVERIFY(fixture::WriteFile(set + fileName, "copy"));
    QVERIFY(fixture::WriteFile(
        set + "manifest.txt", ardvane::ManifestText({made, {{fileName, folder, fileName, made}}})));
}

}  // namespace

class Form1Commands : public QObject {
    Q_OBJECT

  private slots:
    // Rows give the command, the answer to the prompt, the kinds of boxes shown in order, whether
    // ONE.SAV was written and whether the command went on. closeBoxClosed answers Cancel for
    // Close, whose prompt offers no Cancel, and the rows expect it to go on without saving, just
    // like No.
    void unsavedChangesPrompt_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("goesOn");
        const QStringList saved{u"confirm"_s, u"information"_s};
        const QStringList asked{u"confirm"_s};
        // Open with Yes saves first (confirm, success box) and only then shows the folder dialog.
        QTest::newRow("openYes") << Command::Open << Answer::Yes << (saved + QStringList{u"file"_s})
                                 << true << true;
        QTest::newRow("openNo") << Command::Open << Answer::No
                                << QStringList{u"confirm"_s, u"file"_s} << false << true;
        QTest::newRow("openCancel") << Command::Open << Answer::Cancel << asked << false << false;
        QTest::newRow("exitYes") << Command::Exit << Answer::Yes << saved << true << true;
        QTest::newRow("exitNo") << Command::Exit << Answer::No << asked << false << true;
        QTest::newRow("exitCancel") << Command::Exit << Answer::Cancel << asked << false << false;
        QTest::newRow("closeYes") << Command::Close << Answer::Yes << saved << true << true;
        QTest::newRow("closeNo") << Command::Close << Answer::No << asked << false << true;
        QTest::newRow("closeBoxClosed")
            << Command::Close << Answer::Cancel << asked << false << true;
    }

    void unsavedChangesPrompt() {
        QFETCH(Command, command);
        QFETCH(Answer, answer);
        QFETCH(QStringList, boxes);
        QFETCH(bool, written);
        QFETCH(bool, goesOn);
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        OpenAndChangeGold(h);
        // Only boxes raised by the command are compared, and the single queued answer goes to its
        // prompt.
        h.dialogs.shown.clear();
        h.dialogs.answers.push_back(answer);

        Run(h, command);

        QCOMPARE(h.dialogs.kinds(), boxes);
        QCOMPARE(h.dialogs.shown[0].text, kPrompt);
        // Closing the window cannot be cancelled from the prompt, so only Open and Exit offer
        // Cancel.
        QCOMPARE(h.dialogs.shown[0].offerCancel, command != Command::Close);
        if (written) {
            QCOMPARE(h.dialogs.shown[1].text, kSaved);
        }
        // 1285 is the value the slider step stored in OpenAndChangeGold; 1000 means the file was
        // left as it was.
        QCOMPARE(GoldInFile(h, "ONE.SAV"), written ? 1285 : 1000);
        QCOMPARE(Ended(h, command), goesOn && command != Command::Open);
        // The marker is removed once when the program ends through Exit or a close that goes on,
        // and never for Open.
        QCOMPARE(h.markerRemovals, goesOn && command != Command::Open ? 1 : 0);
        // Going on releases the list; stopping keeps it, its change and the window.
        QCOMPARE(h.list().SaveGameCount(), goesOn ? 0 : 1);
        QCOMPARE(h.ValuesChanged(), !goesOn);
        // The gold label is emptied when the list is released and keeps "1285" when the command
        // stops.
        QCOMPARE(h.Find<QLabel>(form1::kGoldRow.Label)->text(), goesOn ? QString() : u"1285"_s);
    }

    // Exit ends the program; a close that follows asks nothing more.
    void exitAsksOnce() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        OpenAndChangeGold(h);
        h.dialogs.shown.clear();
        h.dialogs.answers = {Answer::No};
        h.Click(form1::kExitButton);
        // After Exit has ended the program, the close succeeds with no second prompt, and the
        // marker is not removed a second time.
        QVERIFY(h.form->close());
        QCOMPARE(h.dialogs.kinds(), QStringList{u"confirm"_s});
        QCOMPARE(h.markerRemovals, 1);
        QCOMPARE(h.endCodes, std::vector<int>{0});
    }

    void withoutChangesNothingIsAsked_data() {
        QTest::addColumn<Command>("command");
        QTest::newRow("open") << Command::Open;
        QTest::newRow("exit") << Command::Exit;
        QTest::newRow("close") << Command::Close;
    }

    void withoutChangesNothingIsAsked() {
        QFETCH(Command, command);
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        h.Open();
        h.dialogs.shown.clear();
        Run(h, command);
        // Without changes no confirm box appears, yet the list is still released and Exit and
        // Close still end.
        QVERIFY(!h.dialogs.kinds().contains(u"confirm"_s));
        QCOMPARE(h.list().SaveGameCount(), 0);
        QCOMPARE(Ended(h, command), command != Command::Open);
    }

    void save() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        h.Add({"TWO.SAV", "Two", 2000, 7, 8});
        QVERIFY(h.Start());
        h.Open();
        // The first Save finds nothing changed; the slider then acts on TWO.SAV, whose 2000
        // becomes 2570 while ONE.SAV keeps 1000. The second Save writes it, and the third again
        // finds nothing to save.
        h.Click(form1::kSaveButton);
        QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        h.Click(form1::kSaveButton);
        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.kinds(),
                 (QStringList{u"file"_s, u"information"_s, u"information"_s, u"information"_s}));
        QCOMPARE(h.dialogs.shown[1].text, u"Nothing to save at now!"_s);
        QCOMPARE(h.dialogs.shown[2].text, kSaved);
        QCOMPARE(h.dialogs.shown[3].text, u"Nothing to save at now!"_s);
        QCOMPARE(GoldInFile(h, "TWO.SAV"), 2570);
        QCOMPARE(GoldInFile(h, "ONE.SAV"), 1000);
        QVERIFY(!h.ValuesChanged());
    }

    void saveThatCouldNotWriteEverything_data() {
        QTest::addColumn<bool>("openFails");
        QTest::newRow("openFails") << true;
        QTest::newRow("writeFails") << false;
    }

    // No success message: an error box names the savegame, the change stays, and Exit,
    // closing and Open that asked for the save stop.
    void saveThatCouldNotWriteEverything() {
        // Failing to open the file for writing and failing the write itself must look the same to
        // the user.
        QFETCH(bool, openFails);
        Harness h;
        h.Add({"GOOD.SAV", "Good", 1000, 5, 6});
        h.Add({"BAD.SAV", "Bad", 1000, 5, 6});
        QVERIFY(h.Start());
        h.Open();
        QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        h.Pick(1);
        QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        (openFails ? h.files.failOpenForWriting : h.files.failWrite).insert("BAD.SAV");
        h.dialogs.shown.clear();

        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"error"_s});
        QCOMPARE(h.dialogs.shown[0].text, u"These SaveGames could not be saved:\r\rBAD.SAV"_s);
        QVERIFY(h.ValuesChanged());
        // Only the entry whose write failed keeps its change mark; the written GOOD.SAV holds
        // 1285.
        QVERIFY(h.Entry(1).Changed);
        QVERIFY(!h.Entry(2).Changed);
        QCOMPARE(GoldInFile(h, "GOOD.SAV"), 1285);

        // One Yes for each of the Exit, close and Open prompts: each tries to save, hits the same
        // failure, shows the error again and stops. That makes the box sequence alternate confirm
        // and error.
        h.dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        h.Click(form1::kExitButton);
        // close() returns false because the failed save kept the window open.
        QVERIFY(!h.form->close());
        h.Click(form1::kOpenButton);
        QCOMPARE(h.dialogs.kinds(), (QStringList{u"error"_s, u"confirm"_s, u"error"_s, u"confirm"_s,
                                                 u"error"_s, u"confirm"_s, u"error"_s}));
        QVERIFY(h.endCodes.empty());
        QCOMPARE(h.markerRemovals, 0);
        QVERIFY(h.form->isVisible());
        QCOMPARE(h.list().SaveGameCount(), 2);

        // With the failures cleared, the change that was kept is written by the next Save.
        h.files.failOpenForWriting.clear();
        h.files.failWrite.clear();
        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text, kSaved);
        QCOMPARE(GoldInFile(h, "BAD.SAV"), 1285);
    }

    void manyFilesNotWritten() {
        Harness h;
        for (int k = 0; k < 12; ++k) {
            h.Add({"G" + std::to_string(k) + ".SAV", "G", 0, 0, 0});
        }
        QVERIFY(h.Start());
        h.Open();
        for (int k = 0; k < 12; ++k) {
            h.Pick(k);
            QTest::keyClick(h.Find<QSlider>(form1::kLumberRow.Slider), Qt::Key_Right);
            h.files.failOpenForWriting.insert("G" + std::to_string(k) + ".SAV");
        }
        h.Click(form1::kSaveButton);
        // With 12 failures the box lists ten names, from G11.SAV down to G2.SAV, and sums up the
        // remaining two as "and 2 more".
        QCOMPARE(
            h.dialogs.shown.back().text,
            u"These SaveGames could not be saved:\r\r"
            u"G11.SAV\rG10.SAV\rG9.SAV\rG8.SAV\rG7.SAV\rG6.SAV\rG5.SAV\rG4.SAV\rG3.SAV\rG2.SAV\r"
            u"and 2 more"_s);
    }

    // Save first copies the savegames it writes over into a set of its own, which says that a
    // Save in the window made it. A savegame that cannot be copied keeps its bytes and its
    // change and is named in the error box under its own reason; the other one is written, and
    // the next Save writes it with a set of its own.
    void saveBacksUpWhatItWritesOver() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        h.Add({"TWO.SAV", "Two", 2000, 7, 8});
        QVERIFY(h.Start());
        h.Open();
        for (int item = 0; item < 2; ++item) {
            h.Pick(item);
            QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        }
        const std::string oneBefore = h.BytesOf("ONE.SAV");
        const std::string twoBefore = h.BytesOf("TWO.SAV");
        // The copy of ONE.SAV into the backup set fails, so ONE.SAV must not be written over;
        // TWO.SAV is copied and written.
        h.backupFiles.failCopy = [](const std::string& path) { return path.ends_with("/ONE.SAV"); };
        h.dialogs.shown.clear();

        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"error"_s});
        // The backup failure has its own reason text, followed by the savegame it concerns.
        QCOMPARE(h.dialogs.shown[0].text, kBackupFailed + u"\r\rONE.SAV"_s);
        QCOMPARE(h.BytesOf("ONE.SAV"), oneBefore);
        QVERIFY(h.Entry(2).Changed);
        QVERIFY(h.ValuesChanged());
        QCOMPARE(GoldInFile(h, "TWO.SAV"), 2570);
        // The one set holds only TWO.SAV, copied from the test folder with its bytes from before
        // the Save, and the manifest marks the set as made by a Save in the window.
        std::vector<std::string> sets = BackupSets(h);
        QCOMPARE(sets.size(), 1u);
        const auto first = ardvane::ReadManifest(sets[0]);
        QVERIFY(first);
        QCOMPARE(first->Files.size(), 1u);
        QCOMPARE(first->Origin, ardvane::BackupOrigin::WindowSave);
        QCOMPARE(first->Files[0].Folder, h.PathOf(""));
        QCOMPARE(first->Files[0].FileName, std::string("TWO.SAV"));
        QCOMPARE(fixture::ReadFile(sets[0] + "TWO.SAV"), twoBefore);

        // Copies succeed again, so the next Save writes ONE.SAV and makes a second set with its
        // earlier bytes.
        h.backupFiles.failCopy = [](const std::string&) { return false; };
        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text, kSaved);
        QCOMPARE(GoldInFile(h, "ONE.SAV"), 1285);
        sets = BackupSets(h);
        QCOMPARE(sets.size(), 2u);
        QCOMPARE(fixture::ReadFile(sets[1] + "ONE.SAV"), oneBefore);
    }

    // Keep=0 in the configuration turns backups off.
    void keepZeroSavesWithoutBackups() {
        Harness h;
        h.backupsKept = 0;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        OpenAndChangeGold(h);
        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text, kSaved);
        QCOMPARE(GoldInFile(h, "ONE.SAV"), 1285);
        // With Keep at 0, not even the backups folder is created.
        QVERIFY(!std::filesystem::exists(h.BackupsFolder()));
    }

    // Keep counts the copies of each savegame, in the window as in ardvane-cli: with Keep=1 a
    // Save lets the older set of the savegame it wrote go, in the background, and keeps the only
    // set of another savegame.
    void saveKeepsTheNewestCopiesOfEachSaveGame() {
        Harness h;
        h.backupsKept = 1;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        // Two old sets: one for ONE.SAV from this folder and one for TWO.SAV from another folder,
        // whose savegame this Save never writes.
        AddOldSet(h, "2024-01-01_00-00-00", h.PathOf(""), "ONE.SAV");
        AddOldSet(h, "2024-01-01_00-00-01", "/elsewhere/", "TWO.SAV");
        QVERIFY(h.Start());
        OpenAndChangeGold(h);

        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text, kSaved);
        // Old sets are removed in the background, so the count is polled until the old ONE.SAV set
        // has gone and two sets remain.
        QTRY_COMPARE(BackupSets(h).size(), 2u);

        const std::vector<std::string> sets = BackupSets(h);
        // Sets sort by name, so the surviving old TWO.SAV set comes first and the new ONE.SAV set
        // follows it.
        QCOMPARE(sets[0], h.BackupsFolder() + "2024-01-01_00-00-01/");
        const auto made = ardvane::ReadManifest(sets[1]);
        QVERIFY(made);
        QCOMPARE(made->Origin, ardvane::BackupOrigin::WindowSave);
        QCOMPARE(made->Files.size(), 1u);
        QCOMPARE(made->Files[0].FileName, std::string("ONE.SAV"));
    }

    // Save shows its outcome while the old backup sets are still being removed, on a thread of
    // their own; the window waits for the removal only when it goes, also at the out-of-memory
    // end, which runs no destructor.
    void saveDoesNotWaitForOldSetsToGo_data() {
        QTest::addColumn<bool>("outOfMemory");
        QTest::newRow("windowGoes") << false;
        QTest::newRow("outOfMemory") << true;
    }

    void saveDoesNotWaitForOldSetsToGo() {
        QFETCH(bool, outOfMemory);
        Harness h;
        // HeldPrune stands in for the pruning function; FirstBegan and Done let the test see on
        // which thread pruning began and which requests finished.
        ardvane::testing::HeldPrune prune;
        h.pruneBackupSets = prune.Function();
        bool scanRunsOutOfMemory = false;
        // The real scan runs until the flag is set, after which the next Open ends through the
        // out-of-memory path.
        h.scanFolder = [&scanRunsOutOfMemory](ardvane::SaveGameList& list,
                                              const std::string& folder) {
            return scanRunsOutOfMemory ? ardvane::ScanOutcome::OutOfMemory
                                       : ardvane::ScanFolder(list, folder);
        };
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        OpenAndChangeGold(h);

        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text, kSaved);
        // Pruning has begun on a thread but has not finished, while the success box is already
        // shown.
        QVERIFY(prune.FirstBegan() != std::thread::id());
        QVERIFY(prune.Done().empty());

        // The held prune is let go; the window then either goes away or ends through
        // out-of-memory, and either way it must have waited for the prune, leaving exactly one
        // finished request.
        prune.ReleaseSoon();
        if (outOfMemory) {
            scanRunsOutOfMemory = true;
            h.Open();
            QCOMPARE(h.endCodes, std::vector<int>{1});
        } else {
            h.form.reset();
        }
        const std::vector<ardvane::PruneRequest> done = prune.Done();
        QCOMPARE(done.size(), 1u);
        QCOMPARE(done[0].BackupsFolder, h.BackupsFolder());
        QCOMPARE(done[0].Keep, ardvane::kDefaultBackupsKept);
        // JustMade names the set this Save made, which is the only set in the folder, so it must
        // be the first one listed.
        QCOMPARE(h.BackupsFolder() + done[0].JustMade + '/', BackupSets(h).at(0));
    }

    // The game wrote one savegame while the folder was open: Save keeps the game's bytes and
    // the user's change, names the savegame under its own reason, and writes the others; a
    // second Save in the same session still writes a savegame saved before.
    void saveGameChangedOnDiskIsNotWrittenOver() {
        Harness h;
        h.Add({"MINE.SAV", "Mine", 0, 0, 0});
        h.Add({"GAME.SAV", "Game", 0, 0, 0});
        h.Add({"LOCKED.SAV", "Locked", 0, 0, 0});
        QVERIFY(h.Start());
        h.Open();
        for (int item = 0; item < 3; ++item) {
            h.Pick(item);
            QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        }
        const std::string theirs = fixture::SaveGameFile{"GAME.SAV", "Theirs", 7, 7, 7}.Bytes();
        // GAME.SAV is rewritten with other content and a stamp 3600 above kFirstStamp, so it
        // differs from what was read.
        fixture::WriteFile(h.PathOf("GAME.SAV"), theirs, fixture::kFirstStamp + 3600);
        h.files.failOpenForWriting.insert("LOCKED.SAV");
        h.dialogs.shown.clear();

        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"error"_s});
        // Each failure gets its own paragraph: the savegame that could not be written first, then
        // the one changed by another program.
        QCOMPARE(h.dialogs.shown[0].text,
                 u"These SaveGames could not be saved:\r\rLOCKED.SAV\r\r"
                 u"These SaveGames were changed by another program after they were read; open "
                 u"the folder again to edit them:\r\rGAME.SAV"_s);
        QCOMPARE(h.BytesOf("GAME.SAV"), theirs);
        QCOMPARE(GoldInFile(h, "MINE.SAV"), 1285);
        QVERIFY(h.ValuesChanged());

        h.files.failOpenForWriting.clear();
        // One more step on a picked entry and a second Save: MINE.SAV is written again at 2570 and
        // LOCKED.SAV's kept change lands at 1285, while GAME.SAV keeps the other program's bytes
        // and is named again.
        h.Pick(2);
        QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        h.Click(form1::kSaveButton);
        QCOMPARE(h.dialogs.shown.back().text,
                 u"These SaveGames were changed by another program after they were read; open "
                 u"the folder again to edit them:\r\rGAME.SAV"_s);
        QCOMPARE(GoldInFile(h, "MINE.SAV"), 2570);
        QCOMPARE(GoldInFile(h, "LOCKED.SAV"), 1285);
        QCOMPARE(h.BytesOf("GAME.SAV"), theirs);
    }

    void saveStoppedByAGuardError_data() {
        QTest::addColumn<Command>("command");
        QTest::newRow("open") << Command::Open;
        QTest::newRow("exit") << Command::Exit;
        QTest::newRow("close") << Command::Close;
    }

    // A terminator byte that does not fit stops the save behind Yes with the error report;
    // the command stops with it and the next attempt asks again.
    void saveStoppedByAGuardError() {
        QFETCH(Command, command);
        Harness h;
        // "256" is a terminator value that does not fit a byte, so the save behind Yes fails with
        // the guard error shown in a report box.
        h.offsets.LineEndChar = "256";
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        OpenAndChangeGold(h);
        h.dialogs.shown.clear();
        // Yes for the first attempt, which fails, and No for the second, which goes on without
        // saving, so ONE.SAV keeps 1000.
        h.dialogs.answers = {Answer::Yes, Answer::No};

        Run(h, command);
        QCOMPARE(h.dialogs.kinds(), (QStringList{u"confirm"_s, u"report"_s}));
        QCOMPARE(h.dialogs.shown[1].text, u"Bereichsüberschreitung"_s);
        QVERIFY(h.ValuesChanged());
        QVERIFY(!Ended(h, command));
        QCOMPARE(h.list().SaveGameCount(), 1);
        QCOMPARE(h.markerRemovals, 0);

        Run(h, command);
        // The stopped command left the change in place, so the second attempt asks again.
        QCOMPARE(h.dialogs.shown[2].kind, u"confirm"_s);
        QCOMPARE(Ended(h, command), command != Command::Open);
        QCOMPARE(GoldInFile(h, "ONE.SAV"), 1000);
    }

    void info_data() {
        QTest::addColumn<bool>("opened");
        QTest::newRow("empty") << false;
        QTest::newRow("loaded") << true;
    }

    void info() {
        QFETCH(bool, opened);
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        if (opened) {
            h.Open();
        }
        h.dialogs.shown.clear();
        h.Click(form1::kInfoButton);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"information"_s});
        QCOMPARE(h.dialogs.shown[0].text,
                 u"I M P O R T A N T    I N F O R M A T I O N :\r\r"
                 u"You`ll find my latest software + updates on my homepage at:\r\r"
                 u"          https://ardvane.example.org\r\r"
                 u"You can contact me by e-mail:\r\r"
                 u"          ardvane@example.org"_s);
        // Info shows the same box with or without a loaded list and leaves both the list and its
        // change state alone.
        QCOMPARE(h.list().SaveGameCount(), opened ? 1 : 0);
        QVERIFY(!h.ValuesChanged());
    }

    void outOfMemory() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        // Every scan reports out of memory, so Open shows the error, removes the marker and ends
        // with code 1.
        h.scanFolder = [](ardvane::SaveGameList&, const std::string&) {
            return ardvane::ScanOutcome::OutOfMemory;
        };
        QVERIFY(h.Start());
        h.Open();
        QCOMPARE(h.dialogs.kinds(), (QStringList{u"file"_s, u"error"_s}));
        QCOMPARE(h.dialogs.shown[1].text,
                 u"You ran out of memory!\r\rPlease close some applications and restart\r"
                 u"the Ardvane or select a folder with\rless savegames.\r\r"
                 u"The Ardvane will now be closed."_s);
        QCOMPARE(h.markerRemovals, 1);
        QCOMPARE(h.endCodes, std::vector<int>{1});
        // After that end, closing asks nothing more and does not remove the marker again.
        QVERIFY(h.form->close());
        QCOMPARE(h.dialogs.shown.size(), std::size_t{2});
        QCOMPARE(h.markerRemovals, 1);
    }

    // An error in the reader leaves the window empty with part of the list read; nothing can
    // edit those entries, and the next Open releases them.
    void readerStoppedByAnError() {
        Harness h;
        for (const char* name : {"A.SAV", "B.SAV", "C.SAV"}) {
            h.Add({name, name, 1000, 5, 6});
        }
        QVERIFY(h.Start());
        int opened = 0;
        // The second savegame opened throws, so the reader stops with one entry read.
        h.files.onOpen = [&](const std::string&) {
            if (++opened == 2) {
                throw ardvane::RangeError();
            }
        };
        h.Open();
        QCOMPARE(h.dialogs.kinds(), (QStringList{u"file"_s, u"report"_s}));
        // The one entry read is listed, but the list and Save stay disabled, so nothing can select
        // or write it.
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->count(), 1);
        QVERIFY(!h.Find<QComboBox>(form1::kScenarioList)->isEnabled());
        QVERIFY(!h.Button(form1::kSaveButton)->isEnabled());

        // Editing gold through its label and edit box only brings another report box and marks
        // nothing as changed.
        QTest::mouseClick(h.Find<QLabel>(form1::kGoldRow.Label), Qt::LeftButton);
        QTest::keyClicks(h.Find<EditBox>(form1::kGoldRow.Box), u"5"_s);
        QTest::keyClick(h.Find<EditBox>(form1::kGoldRow.Box), Qt::Key_Return);
        QCOMPARE(h.dialogs.shown.back().kind, u"report"_s);
        QVERIFY(!h.ValuesChanged());

        h.files.onOpen = nullptr;
        h.dialogs.shown.clear();
        // With the hook removed, the next Open reads all three savegames, selects the first and
        // enables Save again.
        h.Open();
        QCOMPARE(h.dialogs.kinds(), QStringList{u"file"_s});
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->count(), 3);
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->currentIndex(), 0);
        QVERIFY(h.Button(form1::kSaveButton)->isEnabled());
    }

    // Commands that reach the window while the reader or the writer lets events through
    // (a close request, a button's delayed mnemonic click) leave the list alone.
    void commandsWaitWhileSavegamesAreReadOrWritten_data() {
        QTest::addColumn<bool>("whileWriting");
        QTest::newRow("reading") << false;
        QTest::newRow("writing") << true;
    }

    void commandsWaitWhileSavegamesAreReadOrWritten() {
        QFETCH(bool, whileWriting);
        Harness h;
        for (const char* name : {"A.SAV", "B.SAV", "C.SAV"}) {
            h.Add({name, name, 1000, 5, 6});
        }
        QVERIFY(h.Start());
        if (whileWriting) {
            h.Open();
            for (int k = 0; k < 3; ++k) {
                h.Pick(k);
                QTest::keyClick(h.Find<QSlider>(form1::kOilRow.Slider), Qt::Key_Right);
            }
        }
        bool closed = false;
        bool delivered = false;
        int opened = 0;
        // At the first savegame opened, queue what the next event pump then delivers: the
        // pump lets events through once its interval has passed.
        h.files.onOpen = [&](const std::string&) {
            // Only the first open queues events; the later opens run unhindered, so the counts
            // below stay fixed.
            if (opened++ > 0) {
                return;
            }
            // A queued close request, which the event pump delivers in the middle of the read or
            // write.
            QMetaObject::invokeMethod(
                h.form.get(),
                [&] {
                    delivered = true;
                    closed = h.form->close();
                },
                Qt::QueuedConnection);
            for (const char* button :
                 {form1::kSaveButton, form1::kExitButton, form1::kOpenButton, form1::kInfoButton}) {
                // Queued clicks on all four buttons, standing in for delayed mnemonic clicks.
                QMetaObject::invokeMethod(h.Button(button), "click", Qt::QueuedConnection);
            }
            // Sleeping for twice the pump interval makes sure the next pump finds its interval
            // passed and delivers the queued events while the work is still running.
            std::this_thread::sleep_for(2 * ComboScenarioList::kPumpInterval);
        };
        h.dialogs.shown.clear();
        if (whileWriting) {
            h.Click(form1::kSaveButton);
        } else {
            h.Open();
        }
        // Save opens each savegame twice: for its backup, then for the write.
        QCOMPARE(opened, whileWriting ? 6 : 3);
        QVERIFY(delivered);
        // Only the box of the command under test appears; the queued clicks, Info included, show
        // nothing.
        QCOMPARE(h.dialogs.kinds(), QStringList{whileWriting ? u"information"_s : u"file"_s});
        QVERIFY(!closed);
        QVERIFY(h.form->isVisible());
        QVERIFY(h.endCodes.empty());
        // The list and the combo still hold all three savegames, so none of the queued commands
        // released or changed them.
        QCOMPARE(h.list().SaveGameCount(), 3);
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->count(), 3);
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1Commands)
#include "tst_form1_commands.moc"
