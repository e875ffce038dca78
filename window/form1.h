#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/field_offsets.h"
#include "store/save_game_list.h"
#include "window/combo_scenario_list.h"
#include "window/form_services.h"
#include "window/value_row.h"

class ButtonKeyRouter;
class ClickableLabel;
class EditBox;
class NotifyingSlider;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The editor's main window. Controls and handlers carry the names of the window's layout;
// the value rows' handlers live in ValueRow.
class TForm1 : public QWidget, private ValueRowHost {
    Q_OBJECT

  public:
    explicit TForm1(FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Read access for whoever needs to know what the window holds.
    const ardvane::SaveGameList& SaveGames() const { return list_; }
    const std::string& SaveGameFolder() const { return saveGameFolder_; }

    // Opens a savegame, or a folder as though a file in it was chosen, the way Open opens the
    // file chosen in the dialog. It waits until the window has started and is free: no reader
    // or writer running, no box or dialog open. A path that names nothing by then is ignored.
    void OpenGivenPath(std::string path);

    QLabel* Label4 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;
    NotifyingSlider* TrackBar1 = nullptr;
    NotifyingSlider* TrackBar2 = nullptr;
    NotifyingSlider* TrackBar3 = nullptr;
    EditBox* Edit2 = nullptr;
    EditBox* Edit3 = nullptr;
    EditBox* Edit4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    EditBox* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Layout (form1_layout.cpp).
    void CreateControls();
    void CreateValuePanel();
    void CreateNameBox();
    void CreateButtons();
    void CreateScenarioBox();
    void ConnectHandlers();
    void SetTabOrder();
    void SetKeyRouting();
    void PlaceOnScreen();

    // Window states (form1_states.cpp).
    void Form1_activate();
    void OpenPendingPath();
    void CloseFolder();
    void ResetWindow();
    void OpenFolder(const std::string& path);
    void ShowFirstEntry();
    void ShowSelectedEntry();
    void HideValueEditors() override;

    // Commands (form1_commands.cpp).
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void OpenChosenFile(const std::function<std::optional<std::string>()>& choosePath);
    void Button1Click();
    bool FormClose();
    bool AskToSaveChanges(bool offerCancel);
    bool SaveChanges();
    void EndForLackOfMemory();

    // Editing (form1_editing.cpp).
    void ComboBox1Change();
    void Edit1Change();
    void Edit1Enter();
    void RenameSelectedScenario();
    int SaveGameCount() const override;
    ardvane::SaveGameEntry& SelectedEntry() override;
    void MarkChanged(ardvane::SaveGameEntry& entry) override;
    void SetSaveDefault(bool isDefault) override;

    FormServices services_;
    ardvane::SaveGameList list_;
    ardvane::FieldOffsets offsets_;
    int backupsKept_ = 0;
    std::string saveGameFolder_;
    QString lastChosenPath_;
    std::optional<std::string> pendingPath_;
    std::array<ValueRow*, 3> rows_{};  // owned by Panel1
    std::unique_ptr<ComboScenarioList> scenarioList_;
    ButtonKeyRouter* keyRouter_ = nullptr;
    // The reader or the writer is running and lets events through: commands wait.
    bool busy_ = false;
    bool activated_ = false;
    // Exit or the out-of-memory path ended the program: closing asks nothing any more.
    bool ending_ = false;
};
