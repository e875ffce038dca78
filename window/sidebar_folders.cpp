#include "window/sidebar_folders.h"

#include <QDir>
#include <QFileDialog>

namespace ardvane {

namespace {

// The sidebar keeps a folder without its final slash.
QUrl FolderUrl(const QString& folder) {
    return QUrl::fromLocalFile(QDir::cleanPath(folder));
}

}  // namespace

SidebarFolders::SidebarFolders(QFileDialog& dialog, const QStringList& folders) : dialog_(dialog) {
    QList<QUrl> places = dialog.sidebarUrls();
    for (const QString& folder : folders) {
        const QUrl url = FolderUrl(folder);
        if (!places.contains(url)) {
            places << url;
            added_ << url;
        }
    }
    if (!added_.isEmpty()) {
        dialog.setSidebarUrls(places);
    }
}

// Places the user changed meanwhile stay as they are.
SidebarFolders::~SidebarFolders() {
    if (added_.isEmpty()) {
        return;
    }
    QList<QUrl> places = dialog_.sidebarUrls();
    places.removeIf([this](const QUrl& place) { return added_.contains(place); });
    dialog_.setSidebarUrls(places);
}

}  // namespace ardvane
