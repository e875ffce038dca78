/*
 * Tests the save-game file chooser of QtDialogs by driving the real Qt file dialog it opens. Each
 * test runs ChooseSaveGameFile inside a ModalWatch, whose callback gets the dialog once it is
 * shown modally, reads what it shows through Describe, OfferedNames or SidebarNames, and then ends
 * it with Escape or by typing a name and pressing Return. Afterwards watch.seen and
 * watch.stayedOpen confirm that the callback ran and that the dialog closed. initTestCase must run
 * first: it points Qt's user settings at a temporary folder and fills another temporary folder
 * with three .sav files in different letter case plus one .txt file. These files are the ones
 * every test opens, types or expects to see.
 */
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "modal_watch.h"
#include "window/qt_dialogs.h"

using ardvane::QtDialogs;
using namespace Qt::StringLiterals;

namespace {

// What a person sees of the file dialog when it opens.
struct DialogSeen {
    QString title;
    QString folder;
    QString typedName;
    QStringList filters;
    QString defaultSuffix;
    // Set when Qt's own widget dialog is used, which the findChild lookups of these helpers rely
    // on.
    bool ownDialog = false;
    bool existingFileOnly = false;
};

DialogSeen Describe(QFileDialog& dialog) {
    DialogSeen seen;
    seen.title = dialog.windowTitle();
    seen.folder = dialog.directory().absolutePath();
    // "fileNameEdit" is the object name of the name field in Qt's widget dialog; the lookup result
    // is used without a null check.
    seen.typedName = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
    seen.filters = dialog.nameFilters();
    seen.defaultSuffix = dialog.defaultSuffix();
    seen.ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog);
    seen.existingFileOnly = dialog.fileMode() == QFileDialog::ExistingFile;
    return seen;
}

// The names the dialog offers for choosing in its current folder, once it has read them.
QStringList OfferedNames(QFileDialog& dialog, int atLeast) {
    auto* view = dialog.findChild<QAbstractItemView*>(u"listView"_s);
    const auto offered = [view] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            // Only enabled rows count, so files that fail the name filter are left out whether the
            // dialog hides them or shows them disabled.
            if (view->model()->flags(index) & Qt::ItemIsEnabled) {
                names << index.data().toString();
            }
        }
        // Sorting makes the comparison independent of the order in which the model lists files.
        names.sort();
        return names;
    };
    // The dialog's model reads the folder in the background, so this waits until at least atLeast
    // names are offered. On timeout it only warns and returns what is there, letting the caller's
    // comparison show the actual list.
    if (!QTest::qWaitFor([&] { return offered().size() >= atLeast; })) {
        qWarning("The dialog offers fewer names than expected");
    }
    return offered();
}

// The names the sidebar shows for its places, top to bottom.
QStringList SidebarNames(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QListView*>(u"sidebar"_s);
    QStringList names;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        names << sidebar->model()->index(row, 0).data().toString();
    }
    return names;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened, including one that does not exist, reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TypeAndAccept(QFileDialog& dialog, const QString& name) {
    auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
    // The dialog may open with a name already typed, such as "b.sav", so the field is cleared
    // before the new name goes in.
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QTemporaryDir settings_;

    QString PathOf(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  private slots:
    void initTestCase() {
        // Qt's dialog keeps its places in the user's settings; these dialogs keep theirs here.
        QVERIFY(settings_.isValid());
        // This must happen before any dialog is built; offersFoundFoldersBelowItsPlaces later
        // reads QtProject.conf from this folder to check what Qt kept.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        QVERIFY(folder_.isValid());
        // Three letter cases of the .sav extension test that the "*.SAV" filter offers all three,
        // while d.txt stays out of the offered names.
        for (const QString& name : {u"a.SAV"_s, u"b.sav"_s, u"c.Sav"_s, u"d.txt"_s}) {
            QFile file(PathOf(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Starting at an existing file opens its folder with its name typed; OfferedNames waits for
    // the three savegames before Escape cancels the choice.
    void opensAtTheLastChosenFile() {
        DialogSeen seen;
        QStringList offered;
        ModalWatch<QFileDialog> watch([&](QFileDialog& dialog) {
            seen = Describe(dialog);
            offered = OfferedNames(dialog, 3);
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        });
        const auto chosen = watch.run(
            [&] { return QtDialogs().ChooseSaveGameFile(nullptr, PathOf(u"b.sav"_s), {}); });
        // seen means the callback ran on a shown dialog; !stayedOpen means the dialog closed
        // before run returned.
        QVERIFY(watch.seen && !watch.stayedOpen);
        QCOMPARE(chosen, std::nullopt);
        QCOMPARE(seen.title, u"Select a folder with \"Warcraft 2\" SaveGames:"_s);
        QCOMPARE(seen.folder, QDir(folder_.path()).absolutePath());
        QCOMPARE(seen.typedName, u"b.sav"_s);
        QCOMPARE(seen.filters, QStringList{u"\"Warcraft 2\" SaveGame (*.SAV)"_s});
        QCOMPARE(seen.defaultSuffix, u"SAV"_s);
        QVERIFY(seen.ownDialog);
        QVERIFY(seen.existingFileOnly);
        QCOMPARE(offered, (QStringList{u"a.SAV"_s, u"b.sav"_s, u"c.Sav"_s}));
    }

    // A folder to start at opens in the dialog, with nothing typed, with or without its slash.
    void opensInAGivenFolder_data() {
        QTest::addColumn<QString>("start");
        QTest::newRow("withSlash") << folder_.path() + u'/';
        QTest::newRow("withoutSlash") << folder_.path();
    }

    void opensInAGivenFolder() {
        QFETCH(QString, start);
        DialogSeen seen;
        ModalWatch<QFileDialog> watch([&](QFileDialog& dialog) {
            seen = Describe(dialog);
            QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        });
        watch.run([&] { return QtDialogs().ChooseSaveGameFile(nullptr, start, {}); });
        QVERIFY(watch.seen && !watch.stayedOpen);
        QCOMPARE(seen.folder, QDir(folder_.path()).absolutePath());
        QCOMPARE(seen.typedName, QString());
    }

    void choosing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("existing_name") << u"c.Sav"_s << u"c.Sav"_s;
        // "a" becomes "a.SAV" through the dialog's default suffix; "d.txt" is accepted even though
        // the filter does not offer it, because the file exists.
        QTest::newRow("default_suffix_appended") << u"a"_s << u"a.SAV"_s;
        QTest::newRow("any_existing_file") << u"d.txt"_s << u"d.txt"_s;
    }

    void choosing() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        ModalWatch<QFileDialog> watch([&](QFileDialog& dialog) { TypeAndAccept(dialog, typed); });
        const auto result = watch.run(
            [&] { return QtDialogs().ChooseSaveGameFile(nullptr, PathOf(u"a.SAV"_s), {}); });
        QVERIFY(watch.seen && !watch.stayedOpen);
        QCOMPARE(result, std::optional(PathOf(chosen)));
    }

    // Found folders join Qt's own places below them, each under its own name, for this dialog
    // only: Qt's settings, which later dialogs and other programs read, never keep them.
    void offersFoundFoldersBelowItsPlaces() {
        QVERIFY(QDir(folder_.path()).mkpath(u"Found One"_s));
        QVERIFY(QDir(folder_.path()).mkpath(u"Found Two/Save"_s));
        const QStringList found{PathOf(u"Found One/"_s), PathOf(u"Found Two/Save/"_s)};
        // A plain QFileDialog built here shows Qt's own places; they must not be empty, or the
        // check that found folders come after them would prove nothing.
        const QList<QUrl> qtPlaces = QFileDialog().sidebarUrls();
        QVERIFY(!qtPlaces.isEmpty());
        // Opens the chooser once with the given folders offered and returns the sidebar's URLs and
        // its shown names.
        const auto placesShown = [&](const QStringList& offered) {
            QList<QUrl> places;
            QStringList names;
            ModalWatch<QFileDialog> watch([&](QFileDialog& dialog) {
                places = dialog.sidebarUrls();
                names = SidebarNames(dialog);
                QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
            });
            watch.run([&] {
                return QtDialogs().ChooseSaveGameFile(nullptr, PathOf(u"a.SAV"_s), offered);
            });
            return std::pair(places, names);
        };

        const auto [places, names] = placesShown(found);
        const QList<QUrl> foundPlaces{QUrl::fromLocalFile(PathOf(u"Found One"_s)),
                                      QUrl::fromLocalFile(PathOf(u"Found Two/Save"_s))};
        // Offered paths end in '/', but the places are expected without it, appended after Qt's
        // own places in the given order.
        QCOMPARE(places, qtPlaces + foundPlaces);
        QCOMPARE(names.mid(qtPlaces.size()), (QStringList{u"Found One"_s, u"Save"_s}));
        // The settings file must not mention the found folders, and a dialog opened next with none
        // offered shows only Qt's places.
        const QString kept = QString::fromUtf8(ReadAll(settings_.filePath(u"QtProject.conf"_s)));
        QVERIFY2(!kept.contains(u"Found"_s), qPrintable(kept));
        QCOMPARE(placesShown({}).first, qtPlaces);
    }

    // The dialog itself refuses a file that does not exist, with its own box, and stays open.
    void missingFileIsRefused() {
        QString refusal;
        bool stillOpen = false;
        ModalWatch<QFileDialog> watch([&](QFileDialog& dialog) {
            // A second watch catches the message box the file dialog raises for the missing name,
            // records its text and accepts it.
            ModalWatch<QMessageBox> refusalWatch([&](QMessageBox& box) {
                refusal = box.text();
                box.accept();
            });
            refusalWatch.run([&] { TypeAndAccept(dialog, u"gibtsnicht"_s); });
            // Read after the refusal box was accepted, to show that the file dialog survived it.
            stillOpen = dialog.isVisible();
            if (stillOpen) {
                QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
            }
        });
        const auto result = watch.run(
            [&] { return QtDialogs().ChooseSaveGameFile(nullptr, PathOf(u"a.SAV"_s), {}); });
        QVERIFY(watch.seen && !watch.stayedOpen);
        QCOMPARE(result, std::nullopt);
        // The default suffix is added before the existence check, so the refusal names
        // "gibtsnicht.SAV".
        QVERIFY2(refusal.contains(u"gibtsnicht.SAV"_s), qPrintable(refusal));
        QVERIFY(stillOpen);
    }
};

QTEST_MAIN(FileDialogTest)
#include "tst_file_dialog.moc"
