/*
 * Shows each kind of message box through QtDialogs and checks what a person sees and what each key
 * or close returns. ShowAndLook runs Show under a ModalWatch, whose callback first records the
 * open box with Describe and then acts on it with Act. The test fails if no box opened or if it
 * stayed open. looks repeats every kind under five desktop button layouts set through
 * DesktopStyle, and cleanup restores Fusion so a layout does not carry into the next test. main
 * widens the offscreen screen before the application exists, so half the screen is a distinct
 * wrapping limit.
 */
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "modal_watch.h"
#include "typed_ahead.h"
#include "window/application_title.h"
#include "window/ardvane_application.h"
#include "window/qt_dialogs.h"

using ardvane::Answer;
using ardvane::ApplicationTitle;
using ardvane::ArdvaneApplication;
using ardvane::QtDialogs;
using namespace Qt::StringLiterals;

namespace {

// What a person sees of a message box.
struct BoxSeen {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // left to right
    QString defaultButton;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int offCentre = 0;  // pixels between the centres of the box's frame and of the screen
    int lines = 0;      // text lines as laid out
    // Width of the text label, which must not exceed half the screen.
    int labelWidth = 0;
};

// Reads the box while it is open, so it must run before Act closes it.
BoxSeen Describe(QMessageBox& box) {
    BoxSeen seen;
    seen.title = box.windowTitle();
    seen.icon = box.icon();
    QList<QAbstractButton*> buttons = box.buttons();
    // box.buttons() need not follow the visual order, so buttons are sorted by the x of their
    // top-left corner in box coordinates.
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    for (QAbstractButton* button : buttons) {
        seen.buttons << button->text();
    }
    // Empty when the box has no default button.
    seen.defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
    seen.text = box.text();
    seen.format = box.textFormat();
    // The distance is |dx| + |dy|; for example, frame centre (803,452) against screen centre
    // (800,450) gives 5.
    seen.offCentre = (box.frameGeometry().center() - box.screen()->availableGeometry().center())
                         .manhattanLength();
    const auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    // Height over line spacing; for example, a 48 px label with 16 px spacing counts 3 lines, and
    // qRound absorbs small margins.
    seen.lines =
        qRound(double(label->contentsRect().height()) / label->fontMetrics().lineSpacing());
    seen.labelWidth = label->width();
    return seen;
}

// Maps a kind to one QtDialogs call; only confirmations yield yes, no or cancel, every other kind
// returns "closed", and any unlisted kind is treated as a confirmation.
QString Show(const QString& kind, const QString& text) {
    QtDialogs dialogs;
    if (kind == u"information") {
        dialogs.ShowInformation(text);
    } else if (kind == u"error") {
        dialogs.ShowError(text);
    } else if (kind == u"report") {
        dialogs.ShowErrorReport(text);
    } else {
        // Cancel is offered only for "confirm_cancel"; "confirm_no_cancel" passes false.
        switch (dialogs.Confirm(text, kind == u"confirm_cancel")) {
            case Answer::Yes:
                return u"yes"_s;
            case Answer::No:
                return u"no"_s;
            case Answer::Cancel:
                return u"cancel"_s;
        }
    }
    return u"closed"_s;
}

void Act(QMessageBox& box, const QString& action) {
    if (action == u"return") {
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
    } else if (action == u"enter") {
        // Keypad Enter carries KeypadModifier, so it is a different key from Return.
        QTest::keyClick(KeyTarget(box), Qt::Key_Enter, Qt::KeypadModifier);
    } else if (action == u"escape") {
        QTest::keyClick(KeyTarget(box), Qt::Key_Escape);
    } else if (action == u"alt_n") {
        QTest::keyClick(KeyTarget(box), Qt::Key_N, Qt::AltModifier);
    } else if (action == u"alt_j") {
        QTest::keyClick(KeyTarget(box), Qt::Key_J, Qt::AltModifier);
    } else if (action == u"tab_alt_j_escape") {
        // Tab first moves focus off the default button, so the row checks that Alt+J still answers
        // Yes.
        QTest::keyClick(KeyTarget(box), Qt::Key_Tab);
        // Sends both strokes in one go, so the second is typed right behind the first.
        TypeAhead(box.windowHandle(), {{Qt::Key_J, Qt::AltModifier}, {Qt::Key_Escape}});
    } else if (action == u"alt_n_escape") {
        TypeAhead(box.windowHandle(), {{Qt::Key_N, Qt::AltModifier}, {Qt::Key_Escape}});
    } else if (action == u"alt_n_return") {
        TypeAhead(box.windowHandle(), {{Qt::Key_N, Qt::AltModifier}, {Qt::Key_Return}});
    } else if (action == u"space_escape") {
        TypeAhead(box.windowHandle(), {{Qt::Key_Space}, {Qt::Key_Escape}});
    } else if (action == u"return_escape") {
        TypeAhead(box.windowHandle(), {{Qt::Key_Return}, {Qt::Key_Escape}});
    } else {
        box.close();  // the title bar's close button and Alt+F4 end up here
    }
}

// Lays dialog buttons out as one desktop does.
class DesktopStyle : public QProxyStyle {
  public:
    // Keeps Fusion for everything except SH_DialogButtonLayout, so button order follows the given
    // QDialogButtonBox layout on any platform.
    explicit DesktopStyle(int buttonLayout)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s)), buttonLayout_(buttonLayout) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        return hint == SH_DialogButtonLayout ? buttonLayout_
                                             : QProxyStyle::styleHint(hint, option, widget, data);
    }

  private:
    int buttonLayout_;
};

// `word` repeated until the line is at least `width` pixels wide.
QString LineOfWidth(int width, const QString& word = u"Spielstand "_s) {
    const QFontMetrics metrics(QApplication::font());
    QString line = word;
    // Adds whole words until the width is reached; for example, an 80 px word and a 200 px target
    // give 240 px, three words.
    while (metrics.horizontalAdvance(line) < width) {
        line += word;
    }
    // Trimming drops the trailing space, so the line can end a little short of the measured width.
    return line.trimmed();
}

int HalfScreen() {
    // With the 1600 px screen set up in main, this is 800.
    return QApplication::primaryScreen()->geometry().width() / 2;
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

    BoxSeen ShowAndLook(const QString& kind, const QString& text, const QString& action,
                        QString* result = nullptr) {
        BoxSeen seen;
        // The callback runs while the box is modal: it describes the box first, because Act may
        // close it.
        ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
            seen = Describe(box);
            Act(box, action);
        });
        const QString answer = watch.run([&] { return Show(kind, text); });
        if (result) {
            *result = answer;
        }
        // Records the failure at this file and line.
        if (!watch.seen || watch.stayedOpen) {
            QTest::qFail(watch.seen ? "the box stayed open" : "no box opened", __FILE__, __LINE__);
        }
        return seen;
    }

  private slots:
    void cleanup() { QApplication::setStyle(u"Fusion"_s); }

    void looks_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("buttonLayout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        const QStringList ok{u"OK"_s};
        // Five desktop layouts; each gives one row per box kind, with the desktop's name as a
        // suffix.
        const std::pair<const char*, int> desktops[] = {
            {"windows", QDialogButtonBox::WinLayout},     {"mac", QDialogButtonBox::MacLayout},
            {"kde", QDialogButtonBox::KdeLayout},         {"gnome", QDialogButtonBox::GnomeLayout},
            {"android", QDialogButtonBox::AndroidLayout},
        };
        for (auto [desktop, layout] : desktops) {
            QTest::addRow("information_%s", desktop)
                << u"information"_s << layout << u"Information"_s << int(QMessageBox::Information)
                << ok << u"OK"_s;
            QTest::addRow("error_%s", desktop) << u"error"_s << layout << u"Fehler"_s
                                               << int(QMessageBox::Critical) << ok << u"OK"_s;
            QTest::addRow("report_%s", desktop) << u"report"_s << layout << ApplicationTitle()
                                                << int(QMessageBox::Critical) << ok << u"OK"_s;
            // The expected order is the same under every layout: Ja, Nein, Abbrechen from left to
            // right, whatever the style hint says.
            QTest::addRow("confirm_cancel_%s", desktop)
                << u"confirm_cancel"_s << layout << u"Bestätigen"_s << int(QMessageBox::Question)
                << QStringList{u"&Ja"_s, u"&Nein"_s, u"Abbrechen"_s} << u"&Ja"_s;
            QTest::addRow("confirm_no_cancel_%s", desktop)
                << u"confirm_no_cancel"_s << layout << u"Bestätigen"_s << int(QMessageBox::Question)
                << QStringList{u"&Ja"_s, u"&Nein"_s} << u"&Ja"_s;
        }
    }

    void looks() {
        QFETCH(QString, kind);
        QFETCH(int, buttonLayout);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        // QApplication takes ownership of the new style.
        QApplication::setStyle(new DesktopStyle(buttonLayout));
        // The "close" action shuts the box without pressing any button, so only its looks are
        // read.
        const BoxSeen seen = ShowAndLook(kind, u"Text"_s, u"close"_s);
        QCOMPARE(seen.title, title);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        // The text is shown as plain text, never interpreted as rich text.
        QCOMPARE(seen.format, Qt::PlainText);
        // Allows 2 px of rounding between the frame centre and the screen centre.
        QVERIFY2(seen.offCentre <= 2, "centred on the screen");
    }

    void answers_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        // Boxes without a question report "closed" whatever ends them.
        for (const QString& kind : {u"information"_s, u"error"_s, u"report"_s}) {
            for (const QString& action : {u"return"_s, u"escape"_s, u"close"_s}) {
                QTest::addRow("%s_%s", qPrintable(kind), qPrintable(action))
                    << kind << action << u"closed"_s;
            }
        }
        const QString withCancel = u"confirm_cancel"_s;
        QTest::newRow("confirm_cancel_return") << withCancel << u"return"_s << u"yes"_s;
        QTest::newRow("confirm_cancel_keypad_enter") << withCancel << u"enter"_s << u"yes"_s;
        QTest::newRow("confirm_cancel_escape") << withCancel << u"escape"_s << u"cancel"_s;
        QTest::newRow("confirm_cancel_close") << withCancel << u"close"_s << u"cancel"_s;
        QTest::newRow("confirm_cancel_alt_j") << withCancel << u"alt_j"_s << u"yes"_s;
        QTest::newRow("confirm_cancel_alt_n") << withCancel << u"alt_n"_s << u"no"_s;
        // A mnemonic, or Space or Enter on the focused button, answers at once; a key typed
        // right behind it finds the box gone.
        QTest::newRow("confirm_cancel_nein_focused_alt_j_escape")
            << withCancel << u"tab_alt_j_escape"_s << u"yes"_s;
        QTest::newRow("confirm_cancel_alt_n_escape") << withCancel << u"alt_n_escape"_s << u"no"_s;
        QTest::newRow("confirm_cancel_alt_n_return") << withCancel << u"alt_n_return"_s << u"no"_s;
        QTest::newRow("confirm_cancel_space_escape") << withCancel << u"space_escape"_s << u"yes"_s;
        QTest::newRow("confirm_cancel_return_escape")
            << withCancel << u"return_escape"_s << u"yes"_s;
        const QString withoutCancel = u"confirm_no_cancel"_s;
        QTest::newRow("confirm_no_cancel_return") << withoutCancel << u"return"_s << u"yes"_s;
        // Without Cancel, Escape answers No, but closing the window still yields cancel.
        QTest::newRow("confirm_no_cancel_escape") << withoutCancel << u"escape"_s << u"no"_s;
        QTest::newRow("confirm_no_cancel_close") << withoutCancel << u"close"_s << u"cancel"_s;
        QTest::newRow("confirm_no_cancel_alt_n") << withoutCancel << u"alt_n"_s << u"no"_s;
    }

    void answers() {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QString result;
        ShowAndLook(kind, u"Änderungen speichern?"_s, action, &result);
        QCOMPARE(result, answer);
    }

    void carriageReturnsBreakLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lines");
        QTest::newRow("one_break") << u"eins\rzwei"_s << u"eins\nzwei"_s << 2;
        // Two breaks in a row leave an empty middle line, so there are 3 lines.
        QTest::newRow("double_break_empty_line") << u"eins\r\rzwei"_s << u"eins\n\nzwei"_s << 3;
        // A trailing break still adds an empty last line.
        QTest::newRow("trailing_break") << u"eins\r"_s << u"eins\n"_s << 2;
        QTest::newRow("no_break") << u"eins"_s << u"eins"_s << 1;
    }

    void carriageReturnsBreakLines() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, lines);
        const BoxSeen seen = ShowAndLook(u"information"_s, text, u"return"_s);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.lines, lines);
    }

    void errorReportEndsWithFullStop() {
        const BoxSeen seen = ShowAndLook(u"report"_s, u"Integer-Überlauf"_s, u"return"_s);
        QCOMPARE(seen.title, u"\"Warcraft 2\" Ardvane"_s);
        QCOMPARE(seen.text, u"Integer-Überlauf."_s);
    }

    // Only lines wider than half the screen wrap, at word boundaries.
    void wrapsAtHalfTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("short") << u"Kurz"_s << 1;
        // 60 px under the limit leaves room for the label's margins, so the text stays on one
        // line.
        QTest::newRow("just_under_half") << LineOfWidth(HalfScreen() - 60) << 1;
        // One and a half half-screens of words wrap once, into 2 lines.
        QTest::newRow("over_half") << LineOfWidth(HalfScreen() * 3 / 2) << 2;
        QTest::newRow("long_line_after_short")
            << u"Kurz\r"_s + LineOfWidth(HalfScreen() * 3 / 2) << 3;
        // "Ü" repeated with no spaces forms one word wider than the label, which has to break
        // inside the word.
        QTest::newRow("overlong_word_breaks_anywhere")
            << LineOfWidth(HalfScreen() * 3 / 2, u"Ü"_s) << 2;
    }

    void wrapsAtHalfTheScreen() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        BoxSeen seen = ShowAndLook(u"information"_s, text, u"return"_s);
        QCOMPARE(seen.lines, lines);
        // The label never grows wider than half the screen.
        QVERIFY(seen.labelWidth <= HalfScreen());
        // Zero-width spaces in the shown text are dropped before comparing, and each \r of the
        // input compares as \n.
        QCOMPARE(seen.text.remove(QChar(0x200B)), text.replace(u'\r', u'\n'));
        QVERIFY2(seen.offCentre <= 2, "centred on the screen");
    }
};

// The default offscreen screen is 800 pixels wide, where half the screen and Qt's own
// wrapping width of 500 pixels nearly meet; a wider one tells them apart.
int main(int argc, char** argv) {
    // The folder lives until main returns, so the config file exists for the whole run.
    QTemporaryDir folder;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen") {
        const QString config = folder.filePath(u"screen.json"_s);
        QFile file(config);
        // If the file cannot be written, the default offscreen screen stays in use.
        if (file.open(QIODevice::WriteOnly)) {
            // A 1600 px width puts half the screen at 800, well clear of 500.
            file.write(R"({"screens": [{"name": "Wide", "width": 1600, "height": 900}]})");
            file.close();
            // Set before the application is constructed, because the platform plugin reads it
            // then.
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
        }
    }
    ArdvaneApplication application(argc, argv);
    // A fixed style keeps the layout and metrics the same on every platform and matches what
    // cleanup restores.
    QApplication::setStyle(u"Fusion"_s);
    MessageBoxesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_message_boxes.moc"
