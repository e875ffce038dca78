#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

class QFileDialog;

namespace ardvane {

// Folders added below the places of a file dialog's sidebar for as long as this object lives,
// each shown with its own name. Qt saves the sidebar when a dialog goes, for every program that
// uses its dialog (QtProject.conf); the folders are taken out again before that, so they never
// turn up in another program or a later run.
class SidebarFolders {
  public:
    SidebarFolders(QFileDialog& dialog, const QStringList& folders);
    ~SidebarFolders();
    SidebarFolders(const SidebarFolders&) = delete;
    SidebarFolders& operator=(const SidebarFolders&) = delete;

  private:
    QFileDialog& dialog_;
    QList<QUrl> added_;
};

}  // namespace ardvane
