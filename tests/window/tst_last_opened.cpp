// The savegame opened last, kept from one run to the next: where the first file dialog of the
// next run starts.

#include <QDir>
#include <QTest>

#include "form1_fixture.h"

namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

enum class Remembered { SaveGame, FileGoneFolderThere, FolderGone, Nothing, Relative, WithNul };

}  // namespace

class LastOpened : public QObject {
    Q_OBJECT

  private slots:
    // The first Open of a run starts at what the previous run opened while it exists, else in
    // its folder, else in the home folder; never in the working folder.
    void firstDialogOfARun_data() {
        QTest::addColumn<Remembered>("remembered");
        QTest::newRow("saveGame") << Remembered::SaveGame;
        QTest::newRow("fileGoneFolderThere") << Remembered::FileGoneFolderThere;
        QTest::newRow("folderGone") << Remembered::FolderGone;
        QTest::newRow("nothing") << Remembered::Nothing;
        QTest::newRow("relative") << Remembered::Relative;
        QTest::newRow("withNul") << Remembered::WithNul;
    }

    void firstDialogOfARun() {
        QFETCH(Remembered, remembered);
        Harness previous;
        previous.Add({"OLD.SAV", "Old", 1, 2, 3});
        const QString saveGame = previous.folder.filePath(u"OLD.SAV"_s);
        QString expected = QDir::homePath() + u'/';
        QVERIFY(previous.Start());
        switch (remembered) {
            case Remembered::SaveGame:
                previous.dialogs.files.push_back(saveGame);
                expected = saveGame;
                break;
            case Remembered::FileGoneFolderThere:
                previous.dialogs.files.push_back(previous.folder.filePath(u"NEW.SAV"_s));
                expected = previous.folder.path() + u'/';
                break;
            case Remembered::FolderGone:
                previous.dialogs.files.push_back(previous.folder.filePath(u"gone/NEW.SAV"_s));
                break;
            case Remembered::Nothing:
            case Remembered::Relative:
            case Remembered::WithNul:
                previous.dialogs.files.push_back(std::nullopt);
                break;
        }
        previous.Click(form1::kOpenButton);
        previous.form.reset();
        if (remembered == Remembered::Relative) {
            fixture::WriteFile(previous.lastOpenedRecord, "OLD.SAV", fixture::kFirstStamp);
        }
        if (remembered == Remembered::WithNul) {
            fixture::WriteFile(previous.lastOpenedRecord,
                               QFile::encodeName(saveGame).toStdString() + std::string(1, '\0'),
                               fixture::kFirstStamp);
        }

        Harness next;
        next.lastOpenedRecord = previous.lastOpenedRecord;
        QVERIFY(next.Start());
        next.dialogs.files.push_back(std::nullopt);
        next.Click(form1::kOpenButton);
        QCOMPARE(next.dialogs.kinds(), QStringList{u"file"_s});
        QCOMPARE(next.dialogs.shown[0].text, expected);
    }

    // What the command line or a second start opened counts as opened too.
    void givenPathIsRemembered() {
        Harness previous;
        previous.Add({"OLD.SAV", "Old", 1, 2, 3});
        previous.givenPath = previous.PathOf("OLD.SAV");
        QVERIFY(previous.Start());
        QTRY_COMPARE(previous.list().SaveGameCount(), 1);
        QCOMPARE(fixture::ReadFile(previous.lastOpenedRecord), previous.givenPath);
    }
};

ARDVANE_WINDOW_TEST_MAIN(LastOpened)
#include "tst_last_opened.moc"
