// A savegame or folder given from outside (the command line, a second start): opened at the
// first activation or when the window is free, by the same steps as Open.

#include <QDialog>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <thread>

#include "form1_fixture.h"
#include "window/combo_scenario_list.h"

using ardvane::Answer;
using ardvane::ComboScenarioList;
namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

enum class Given { File, Folder, FolderWithSlash, Missing };

std::string GivenPath(const Harness& h, Given given) {
    switch (given) {
        case Given::File:
            return h.PathOf("OLD.SAV");
        case Given::Folder:
            return QFile::encodeName(h.folder.path()).toStdString();
        case Given::FolderWithSlash:
            return h.PathOf("");
        case Given::Missing:
            return h.PathOf("gone/NONE.SAV");
    }
    return {};
}

void AddTwo(Harness& h) {
    h.Add({"OLD.SAV", "Old", 1000, 0, 0});
    h.Add({"NEW.SAV", "New", 2000, 0, 0});
}

// One savegame in a folder of its own, apart from the harness's folder.
struct OtherFolder {
    QTemporaryDir dir;
    OtherFolder() {
        fixture::WriteFile(File(), fixture::SaveGameFile{"OTHER.SAV", "Other", 7, 8, 9}.Bytes(),
                           fixture::kFirstStamp);
    }
    std::string Folder() const { return QFile::encodeName(dir.path()).toStdString() + '/'; }
    std::string File() const { return Folder() + "OTHER.SAV"; }
};

}  // namespace

class Form1GivenPath : public QObject {
    Q_OBJECT

  private slots:
    // After the configuration is read, the folder opens with its newest savegame shown, no box
    // is asked, and the next file dialog starts at what was given.
    void givenAtStart_data() {
        QTest::addColumn<Given>("given");
        QTest::addColumn<int>("saveGames");
        QTest::addColumn<QString>("dialogStart");  // relative to the harness's folder
        QTest::newRow("file") << Given::File << 2 << u"/OLD.SAV"_s;
        QTest::newRow("folder") << Given::Folder << 2 << u"/"_s;
        QTest::newRow("folderWithSlash") << Given::FolderWithSlash << 2 << u"/"_s;
        QTest::newRow("missing") << Given::Missing << 0 << QString();
    }

    void givenAtStart() {
        QFETCH(Given, given);
        QFETCH(int, saveGames);
        QFETCH(QString, dialogStart);
        Harness h;
        AddTwo(h);
        int offsetLoadsAtScan = -1;
        h.scanFolder = [&](ardvane::SaveGameList& list, const std::string& folder) {
            offsetLoadsAtScan = h.configurationLoads;
            return ardvane::ScanFolder(list, folder);
        };
        h.givenPath = GivenPath(h, given);
        QVERIFY(h.Start());
        QTRY_COMPARE(h.list().SaveGameCount(), saveGames);
        QTest::qWait(50);
        QCOMPARE(h.list().SaveGameCount(), saveGames);
        QVERIFY(h.dialogs.shown.empty());
        if (saveGames == 0) {
            QCOMPARE(offsetLoadsAtScan, -1);
            return;
        }
        QCOMPARE(offsetLoadsAtScan, 1);
        QCOMPARE(h.form->SaveGameFolder(), h.PathOf(""));
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->itemText(0), u"New"_s);

        h.dialogs.files.push_back(std::nullopt);
        h.Click(form1::kOpenButton);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"file"_s});
        QCOMPARE(h.dialogs.shown[0].text, h.folder.path() + dialogStart);
    }

    // A path handed over to a running window goes the road of Open: the prompt first when
    // there are unsaved changes, and Cancel keeps the window as it was.
    void handedOverWhileRunning_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<std::uint16_t>("goldOnDisk");
        const QStringList asked{u"confirm"_s};
        QTest::newRow("unchanged")
            << false << Answer::Cancel << QStringList{} << true << std::uint16_t{2000};
        QTest::newRow("changedYes")
            << true << Answer::Yes << (asked + QStringList{u"information"_s}) << true
            << std::uint16_t{2570};
        QTest::newRow("changedNo") << true << Answer::No << asked << true << std::uint16_t{2000};
        QTest::newRow("changedCancel")
            << true << Answer::Cancel << asked << false << std::uint16_t{2000};
    }

    void handedOverWhileRunning() {
        QFETCH(bool, changed);
        QFETCH(Answer, answer);
        QFETCH(QStringList, boxes);
        QFETCH(bool, opened);
        QFETCH(std::uint16_t, goldOnDisk);
        Harness h;
        AddTwo(h);
        QVERIFY(h.Start());
        h.Open();
        if (changed) {
            QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
        }
        QCOMPARE(h.ValuesChanged(), changed);
        h.dialogs.shown.clear();
        h.dialogs.answers.push_back(answer);

        const OtherFolder other;
        h.form->OpenGivenPath(other.File());
        QTRY_VERIFY(h.dialogs.shown.size() >= static_cast<std::size_t>(boxes.size()));
        QTest::qWait(50);

        QCOMPARE(h.dialogs.kinds(), boxes);
        QCOMPARE(h.form->SaveGameFolder(), opened ? other.Folder() : h.PathOf(""));
        QCOMPARE(h.list().SaveGameCount(), opened ? 1 : 2);
        QCOMPARE(h.ValuesChanged(), changed && !opened);
        QCOMPARE(fixture::ValueAt(h.BytesOf("NEW.SAV"), fixture::kGoldOffset), goldOnDisk);
    }

    // While a box is open the path waits, and it opens once the box has closed.
    void handedOverWhileABoxIsOpen() {
        Harness h;
        AddTwo(h);
        QVERIFY(h.Start());
        const OtherFolder other;
        bool openedWhileBoxOpen = true;
        h.dialogs.onShow = [&] {
            QDialog box(h.form.get());
            box.setModal(true);
            QTimer::singleShot(0, &box, [&] { h.form->OpenGivenPath(other.File()); });
            QTimer::singleShot(500, &box, [&] {
                openedWhileBoxOpen = !h.form->SaveGameFolder().empty();
                box.accept();
            });
            box.exec();
        };
        h.Click(form1::kInfoButton);
        QVERIFY(!openedWhileBoxOpen);
        QTRY_COMPARE(h.form->SaveGameFolder(), other.Folder());
        QCOMPARE(h.list().SaveGameCount(), 1);
        QCOMPARE(h.dialogs.kinds(), QStringList{u"information"_s});
    }

    // A path that arrives while the reader lets events through opens after the read.
    void handedOverWhileReading() {
        Harness h;
        AddTwo(h);
        QVERIFY(h.Start());
        const OtherFolder other;
        bool handedOver = false;
        h.files.onOpen = [&](const std::string&) {
            if (std::exchange(handedOver, true)) {
                return;
            }
            h.form->OpenGivenPath(other.File());
            std::this_thread::sleep_for(2 * ComboScenarioList::kPumpInterval);
        };
        h.Open();
        QCOMPARE(h.form->SaveGameFolder(), h.PathOf(""));
        QCOMPARE(h.list().SaveGameCount(), 2);
        QTRY_COMPARE(h.form->SaveGameFolder(), other.Folder());
        QCOMPARE(h.list().SaveGameCount(), 1);
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1GivenPath)
#include "tst_form1_given_path.moc"
