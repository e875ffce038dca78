#include "window/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "window/application_title.h"
#include "window/message_box_text.h"
#include "window/sidebar_folders.h"
#include "window/toolkit/screen_centring.h"

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

struct Choice {
    QString text;
    Answer answer;
};

struct BoxKind {
    QString title;
    QMessageBox::Icon icon;
    std::vector<Choice> choices;  // left to right
    Answer onEnter;
    Answer onEscape;
};

// A message box that any window close ends as Cancel, and that sits in the middle of the
// screen once its final size is known.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    // QMessageBox refuses a close without an escape button, and with one it counts that
    // button as clicked; going straight to QDialog ends the box with no button clicked.
    void closeEvent(QCloseEvent* event) override {
        QDialog::closeEvent(event);  // NOLINT(bugprone-parent-virtual-call): skips the refusal
    }

    // The box has its final size once QMessageBox has laid it out for showing.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centring_->centre();
    }

  private:
    ScreenCentring* centring_ = new ScreenCentring(this);
};

Answer Ask(const BoxKind& kind, const QString& text) {
    CentredMessageBox box(kind.icon, kind.title, QString(), QMessageBox::NoButton,
                          QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    SetMessageText(box, text);
    std::vector<std::pair<QPushButton*, Answer>> buttons;
    for (const Choice& choice : kind.choices) {
        // ActionRole keeps the order of insertion in every desktop's button layout.
        QPushButton* button = box.addButton(choice.text, QMessageBox::ActionRole);
        buttons.emplace_back(button, choice.answer);
        if (choice.answer == kind.onEnter) {
            box.setDefaultButton(button);
        }
        if (choice.answer == kind.onEscape) {
            box.setEscapeButton(button);
        }
    }
    box.exec();
    const auto clicked = std::find_if(buttons.begin(), buttons.end(), [&box](const auto& b) {
        return b.first == box.clickedButton();
    });
    return clicked == buttons.end() ? Answer::Cancel : clicked->second;
}

BoxKind OkBox(const QString& title, QMessageBox::Icon icon) {
    return {title, icon, {{u"OK"_s, Answer::Yes}}, Answer::Yes, Answer::Yes};
}

}  // namespace

void QtDialogs::ShowInformation(const QString& text) {
    Ask(OkBox(u"Information"_s, QMessageBox::Information), text);
}

void QtDialogs::ShowError(const QString& text) {
    Ask(OkBox(u"Fehler"_s, QMessageBox::Critical), text);
}

Answer QtDialogs::Confirm(const QString& text, bool offerCancel) {
    BoxKind kind{u"Bestätigen"_s,
                 QMessageBox::Question,
                 {{u"&Ja"_s, Answer::Yes}, {u"&Nein"_s, Answer::No}},
                 Answer::Yes,
                 Answer::No};
    if (offerCancel) {
        kind.choices.push_back({u"Abbrechen"_s, Answer::Cancel});
        kind.onEscape = Answer::Cancel;
    }
    return Ask(kind, text);
}

void QtDialogs::ShowErrorReport(const QString& text) {
    Ask(OkBox(ApplicationTitle(), QMessageBox::Critical), text + u'.');
}

std::optional<QString> QtDialogs::ChooseSaveGameFile(QWidget* parent, const QString& lastChosenPath,
                                                     const QStringList& foundFolders) {
    QFileDialog dialog(parent, u"Select a folder with \"Warcraft 2\" SaveGames:"_s);
    // Qt's own dialog everywhere: a platform dialog might ignore the default suffix or the
    // case-insensitive pattern.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(u"\"Warcraft 2\" SaveGame (*.SAV)"_s);
    dialog.setDefaultSuffix(u"SAV"_s);
    // A folder opens in the dialog; selecting it would only put its name in the file box.
    if (QFileInfo(lastChosenPath).isDir()) {
        dialog.setDirectory(lastChosenPath);
    } else if (!lastChosenPath.isEmpty()) {
        dialog.selectFile(lastChosenPath);
    }
    const SidebarFolders sidebar(dialog, foundFolders);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace ardvane
