// The search for the player's savegame folders beside the window: what Open offers and where it
// starts, and that a search still running holds up nothing.

#include <QDir>
#include <QEvent>
#include <QTest>

#include "form1_fixture.h"
#include "store/last_opened.h"
#include "window/savegame_folder_search.h"

namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using ardvane::SaveGameFolder;
using ardvane::SaveGameFolderSearch;
using fixture::Harness;

namespace {

enum class Before { NothingOpened, SaveGameOpened };

// Counts the paints of a window's controls and of the window itself.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject& application) { application.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String(form1::kWindow)) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

bool SearchIsDone(const Harness& harness) {
    return harness.form->findChild<SaveGameFolderSearch*>()->IsDone();
}

}  // namespace

class FoundFolders : public QObject {
    Q_OBJECT

    QTemporaryDir found_;

    // A found folder, which exists, in the window's terms and in the store's.
    QString FolderText(const QString& name) const { return found_.path() + u'/' + name + u'/'; }
    SaveGameFolder Found(const QString& name, std::int64_t newest) const {
        QDir(found_.path()).mkpath(name);
        return {QFile::encodeName(FolderText(name)).toStdString(), 3, {newest, 0}};
    }

  private slots:
    // Open offers the found folders, newest first; the first Open of a run starts at the
    // savegame opened last, and without one in the newest found folder, else at home.
    void firstOpenOfARun_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("anythingFound");
        QTest::addColumn<QString>("start");
        QTest::newRow("foundNothingOpenedBefore") << Before::NothingOpened << true << u"newer"_s;
        QTest::newRow("foundButOpenedBefore") << Before::SaveGameOpened << true << u"opened"_s;
        QTest::newRow("nothingFoundNothingOpened") << Before::NothingOpened << false << u"home"_s;
    }

    void firstOpenOfARun() {
        QFETCH(Before, before);
        QFETCH(bool, anythingFound);
        QFETCH(QString, start);
        Harness harness;
        harness.Add({"OLD.SAV", "Old", 1, 2, 3});
        if (before == Before::SaveGameOpened) {
            ardvane::RememberLastOpened(harness.lastOpenedRecord, harness.PathOf("OLD.SAV"));
        }
        if (anythingFound) {
            harness.folderSearch.Answer({Found(u"newer"_s, 2000), Found(u"older"_s, 1000)});
        }
        QVERIFY(harness.Start());
        QTRY_VERIFY(SearchIsDone(harness));
        harness.Click(form1::kOpenButton);
        harness.Click(form1::kOpenButton);

        QCOMPARE(harness.dialogs.kinds(), (QStringList{u"file"_s, u"file"_s}));
        const QString expected = start == u"home"_s     ? QDir::homePath() + u'/'
                                 : start == u"opened"_s ? harness.folder.filePath(u"OLD.SAV"_s)
                                                        : FolderText(start);
        QCOMPARE(harness.dialogs.shown[0].text, expected);
        const QStringList offered =
            anythingFound ? QStringList{FolderText(u"newer"_s), FolderText(u"older"_s)}
                          : QStringList{};
        for (const auto& shown : harness.dialogs.shown) {
            QCOMPARE(shown.foundFolders, offered);
        }
    }

    // The window paints and Open opens while the search runs; Open then offers no found
    // folders and starts at home, and the next Open offers what the search found meanwhile.
    void searchStillRunningHoldsUpNothing() {
        PaintCounter counter(*qApp);
        Harness harness;
        harness.folderSearch.Answer({Found(u"late"_s, 1000)});
        harness.folderSearch.Hold();
        QVERIFY(harness.Start());
        QTRY_VERIFY(harness.folderSearch.Started());
        QTRY_VERIFY(counter.paints > 0);
        harness.Click(form1::kOpenButton);
        QCOMPARE(harness.dialogs.kinds(), QStringList{u"file"_s});
        QCOMPARE(harness.dialogs.shown[0].text, QDir::homePath() + u'/');
        QCOMPARE(harness.dialogs.shown[0].foundFolders, QStringList{});
        QVERIFY(!harness.folderSearch.Finished());

        harness.folderSearch.Release();
        QTRY_VERIFY(SearchIsDone(harness));
        harness.Click(form1::kOpenButton);
        QCOMPARE(harness.dialogs.shown.size(), 2U);
        QCOMPARE(harness.dialogs.shown[1].foundFolders, QStringList{FolderText(u"late"_s)});
    }

    // The window goes while the search runs: it does not wait, it tells the search to stop,
    // and the answer that comes after it went reaches nobody.
    void closingDoesNotWaitForTheSearch() {
        Harness harness;
        harness.folderSearch.Answer({Found(u"late"_s, 1000)});
        harness.folderSearch.Hold();
        QVERIFY(harness.Start());
        QTRY_VERIFY(harness.folderSearch.Started());
        harness.form.reset();
        QVERIFY(!harness.folderSearch.Finished());
        harness.folderSearch.Release();
        QTRY_VERIFY(harness.folderSearch.Finished());
        QVERIFY(harness.folderSearch.StopSeen());
        QTest::qWait(50);
    }

    // Shown again after being hidden, the window does not search again.
    void searchesOnce() {
        Harness harness;
        QVERIFY(harness.Start());
        QTRY_VERIFY(SearchIsDone(harness));
        harness.folderSearch.Answer({Found(u"second"_s, 1000)});
        harness.form->hide();
        harness.form->show();
        QTest::qWait(50);
        harness.Click(form1::kOpenButton);
        QCOMPARE(harness.dialogs.shown.at(0).foundFolders, QStringList{});
    }
};

ARDVANE_WINDOW_TEST_MAIN(FoundFolders)
#include "tst_found_folders.moc"
