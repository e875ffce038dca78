#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "store/field_reader.h"
#include "store/paths_in_folder.h"
#include "window/form1.h"
#include "window/path_text.h"
#include "window/toolkit/button_key_router.h"
#include "window/toolkit/edit_box.h"

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

const QString kVersion = u"1.0"_s;

}  // namespace

// Later activations (back from a message box, a dialog or another program) start nothing.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        Form1_activate();
    }
    return QWidget::event(event);
}

// The search for savegame folders starts at the turn of the event loop after the window's
// first paint, once that paint is on the screen: started at the showing, it slowed the paint.
void TForm1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(folderSearch_, &SaveGameFolderSearch::Start,
                                  Qt::QueuedConnection);
    }
}

void TForm1::Form1_activate() {
    list_.Entries().clear();
    list_.SetValuesChanged(false);
    const Configuration configuration = services_.store.loadConfiguration();
    offsets_ = configuration.Offsets;
    backupsKept_ = configuration.BackupsKept;
    BitBtn3->setFocus();
    setWindowTitle(windowTitle() + kVersion);
    OpenPendingPath();
}

void TForm1::CloseFolder() {
    if (ReleaseList(list_)) {
        ResetWindow();
    }
}

void TForm1::ResetWindow() {
    BitBtn1->setEnabled(false);
    keyRouter_->setDefaultButton(BitBtn3);
    ComboBox1->clear();
    ComboBox1->setEnabled(false);
    Edit1->setTextFromCode(QString());
    Edit1->setEnabled(false);
    for (ValueRow* row : rows_) {
        row->Reset();
    }
    Label5->clear();
}

void TForm1::LoadFolder(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (services_.scanFolder(list_, folder) == ScanOutcome::OutOfMemory) {
        EndForLackOfMemory();
        return;
    }
    if (list_.SaveGameCount() <= 0) {
        return;
    }
    ComboBox1->clear();
    {
        // Commands that arrive while the store lets events through leave the list alone.
        const QScopedValueRollback busy(busy_, true);
        ReadSaveGameFields(list_, folder, offsets_, *scenarioList_, *services_.store.files);
    }
    // The reader drops every entry that cannot be opened; with none left the folder holds no
    // savegame after all, and the window stays empty.
    if (list_.SaveGameCount() <= 0) {
        return;
    }
    ShowFirstEntry();
}

// Fills the window with entry 1; the scenario list selects its item last, so that nothing
// before it finds a selected item.
void TForm1::ShowFirstEntry() {
    BitBtn1->setEnabled(true);
    keyRouter_->setDefaultButton(BitBtn1);
    Edit1->setEnabled(true);
    Edit1->setTextFromCode(ComboBox1->itemText(0));
    Edit1->setFocus();
    // Right after the file dialog the window is often not active yet: the focus then arrives
    // only at the activation, which selects nothing, so the whole name is selected here.
    Edit1->selectAll();
    const SaveGameEntry& first = list_.Entry(1);
    for (ValueRow* row : rows_) {
        row->ShowLoaded(first);
    }
    Label5->setText(PathText(first.FileName));
    ComboBox1->setEnabled(true);
    ComboBox1->setCurrentIndex(0);
}

void TForm1::ShowSelectedEntry() {
    if (list_.SaveGameCount() < 1) {
        return;
    }
    const int item = ComboBox1->currentIndex();
    Edit1->setTextFromCode(ComboBox1->itemText(item));
    const SaveGameEntry& entry = list_.Entry(item + 1);
    for (ValueRow* row : rows_) {
        row->ShowEntry(entry);
    }
    Label5->setText(PathText(entry.FileName));
}

void TForm1::HideValueEditors() {
    for (ValueRow* row : rows_) {
        row->HideBox();
    }
    keyRouter_->setDefaultButton(BitBtn1);
}

}  // namespace ardvane
