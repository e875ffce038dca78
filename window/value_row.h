#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "store/savegame_list.h"

class QWidget;

namespace ardvane {

class ClickableLabel;
class EditBox;
class NotifyingSlider;

// What a value row needs of its window.
class ValueRowHost {
  public:
    // 0 while no folder is open.
    virtual int SaveGameCount() const = 0;
    // The selected scenario's entry; RangeError when no scenario is selected.
    virtual SaveGameEntry& SelectedEntry() = 0;
    // Sets the entry's Changed flag and ValuesChanged.
    virtual void MarkChanged(SaveGameEntry& entry) = 0;
    virtual void HideValueEditors() = 0;
    // Save becomes the default button again, or no button is the default.
    virtual void SetSaveDefault(bool isDefault) = 0;

  protected:
    ~ValueRowHost() = default;
};

// The layout names of a row's controls.
struct ValueRowNames {
    const char* Picture;
    const char* Slider;
    const char* Frame;
    const char* Label;  // shows the value; a click opens the box over it
    const char* Box;    // edits the value
};

// One row of the value panel and the entry's value it edits.
struct ValueRowSetup {
    ValueRowNames names;
    QString what;  // "Gold", "Lumber" or "Oil", for screen readers
    int top = 0;   // the picture's top in the panel; the other controls lie relative to it
    int labelLeft = 0;
    int labelWidth = 0;
    QPixmap picture;
    std::uint16_t SaveGameEntry::*value = nullptr;
};

// A picture, a slider, a framed value label and the value box that opens over the label.
// The slider and the box store into the selected entry's value; the handlers of all three
// rows (TrackBarNChange, LabelN_click, EditMChange, EditMKeyDown, EditMClick) are the ones
// below.
class ValueRow : public QObject {
    Q_OBJECT

  public:
    // A slider position stands for position * kValueStep; 51 * kValueStep = 65535.
    static constexpr int kValueStep = 1285;

    ValueRow(QWidget* panel, const ValueRowSetup& setup, ValueRowHost& host);

    NotifyingSlider* slider() const { return slider_; }
    EditBox* box() const { return box_; }

    // The loaded state: slider enabled at the value's position, the value in the label, the
    // label's hint on.
    void ShowLoaded(const SaveGameEntry& entry);
    // Slider position and label caption for the entry's value.
    void ShowEntry(const SaveGameEntry& entry);
    // The empty state: box emptied and hidden, slider at 0 and disabled, label empty, no hint.
    void Reset();
    // Closes the box; its text stays.
    void HideBox();

    void SliderChange();
    void LabelClick();
    void BoxChange();
    void BoxKeyDown(int key);
    void BoxClick();

  private:
    void CreateControls(QWidget* panel, const ValueRowSetup& setup);
    void ConnectHandlers();
    void ShowValue(int value);
    void ShowAmount(const QString& text, int value);
    void StoreValue(int value);
    void Accept();

    ValueRowHost& host_;
    std::uint16_t SaveGameEntry::*value_;
    ClickableLabel* label_ = nullptr;
    NotifyingSlider* slider_ = nullptr;
    EditBox* box_ = nullptr;
};

}  // namespace ardvane
