#include <QComboBox>

#include "window/form1.h"
#include "window/toolkit/button_key_router.h"
#include "window/toolkit/edit_box.h"

namespace ardvane {

void TForm1::ComboBox1Change() {
    HideValueEditors();
    ShowSelectedEntry();
}

void TForm1::Edit1Change() {
    RenameSelectedScenario();
}

void TForm1::Edit1Enter() {
    HideValueEditors();
}

// Carries the name box's text into the selected item; only a real change marks the entry.
// Replacing the text keeps the item in its place, and selecting it again keeps it selected.
void TForm1::RenameSelectedScenario() {
    const int item = ComboBox1->currentIndex();
    if (item == -1)
        return;
    const QString name = Edit1->text();
    if (ComboBox1->itemText(item) != name)
        MarkChanged(list_.Entry(item + 1));
    ComboBox1->setItemText(item, name);
    ComboBox1->setCurrentIndex(item);
}

int TForm1::SaveGameCount() const {
    return list_.SaveGameCount();
}

SaveGameEntry& TForm1::SelectedEntry() {
    return list_.Entry(ComboBox1->currentIndex() + 1);
}

void TForm1::MarkChanged(SaveGameEntry& entry) {
    entry.Changed = true;
    list_.SetValuesChanged(true);
}

void TForm1::SetSaveDefault(bool isDefault) {
    keyRouter_->setDefaultButton(isDefault ? BitBtn1 : nullptr);
}

}  // namespace ardvane
