#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "store/backup/background_pruning.h"
#include "store/field_offsets.h"
#include "store/savegame_list.h"
#include "window/combo_scenario_list.h"
#include "window/form_services.h"
#include "window/value_row.h"

class QComboBox;
class QShowEvent;
class QLabel;
class QPushButton;

namespace ardvane {

class ButtonKeyRouter;
class EditBox;

// The window and its controls keep the object names of the original layout; tests find the
// controls by them. What each layout name is:
namespace form1 {

inline constexpr char kWindow[] = "Form1";
inline constexpr char kTitle[] = "Label4";
inline constexpr char kInfoButton[] = "Button1";
inline constexpr char kScenarioGroup[] = "GroupBox2";  // "Select Scenario"
inline constexpr char kScenarioList[] = "ComboBox1";
inline constexpr char kFileNameCaption[] = "Label6";
inline constexpr char kFileNameFrame[] = "Bevel4";
inline constexpr char kFileName[] = "Label5";        // the selected savegame's file name
inline constexpr char kRenameGroup[] = "GroupBox1";  // "Rename Scenario:"
inline constexpr char kNameBox[] = "Edit1";          // the selected scenario's name
inline constexpr char kValuePanel[] = "Panel1";
inline constexpr char kOpenButton[] = "BitBtn3";
inline constexpr char kSaveButton[] = "BitBtn1";
inline constexpr char kExitButton[] = "BitBtn2";

// The value panel's rows, one per value of a savegame: picture, slider, frame, the label that
// shows the value and the box that edits it.
inline constexpr ValueRowNames kGoldRow{"Image1", "TrackBar1", "Bevel1", "Label1", "Edit2"};
inline constexpr ValueRowNames kLumberRow{"Image2", "TrackBar2", "Bevel2", "Label2", "Edit3"};
inline constexpr ValueRowNames kOilRow{"Image3", "TrackBar3", "Bevel3", "Label3", "Edit4"};
inline constexpr std::array<ValueRowNames, 3> kValueRows{kGoldRow, kLumberRow, kOilRow};

}  // namespace form1

// The editor's main window. The controls it holds and its handlers carry the layout names; the
// value rows' controls and handlers live in ValueRow.
class TForm1 : public QWidget, private ValueRowHost {
    Q_OBJECT

  public:
    explicit TForm1(FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Read access for whoever needs to know what the window holds.
    const SaveGameList& SaveGames() const { return list_; }
    const std::string& SaveGameFolder() const { return saveGameFolder_; }

    // Opens a savegame, or a folder as though a file in it was chosen, the way Open opens the
    // file chosen in the dialog. It waits until the window has started and is free: no reader
    // or writer running, no box or dialog open. A path that names nothing by then is ignored.
    void OpenGivenPath(std::string path);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
    void LoadFolder(const std::string& path);
    void ShowFirstEntry();
    void ShowSelectedEntry();
    void HideValueEditors() override;

    // Commands (form1_commands.cpp).
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    QStringList FoundFolders() const;
    void OpenChosenFile(const std::function<std::optional<std::string>()>& choosePath);
    void Button1Click();
    bool FormClose();
    bool AskToSaveChanges(bool offerCancel);
    bool SaveAndReport();
    void EndForLackOfMemory();

    // Editing (form1_editing.cpp).
    void ComboBox1Change();
    void Edit1Change();
    void Edit1Enter();
    void RenameSelectedScenario();
    int SaveGameCount() const override;
    SaveGameEntry& SelectedEntry() override;
    void MarkChanged(SaveGameEntry& entry) override;
    void SetSaveDefault(bool isDefault) override;

    FormServices services_;
    SaveGameFolderSearch* folderSearch_;  // a child
    SaveGameList list_;
    FieldOffsets offsets_;
    int backupsKept_ = 0;
    std::string saveGameFolder_;
    QString lastChosenPath_;
    std::optional<std::string> pendingPath_;
    QLabel* Label5 = nullptr;
    EditBox* Edit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* Button1 = nullptr;
    std::array<ValueRow*, 3> rows_{};  // owned by the value panel
    std::unique_ptr<ComboScenarioList> scenarioList_;
    // Old backup sets go while the user goes on; the window waits for it only when it goes.
    BackgroundPruning pruning_;
    ButtonKeyRouter* keyRouter_ = nullptr;
    // The reader or the writer is running and lets events through: commands wait.
    bool busy_ = false;
    bool activated_ = false;
    // The first paint has come, and with it the start of the search for savegame folders.
    bool painted_ = false;
    // Exit or the out-of-memory path ended the program: closing asks nothing any more.
    bool ending_ = false;
};

}  // namespace ardvane
