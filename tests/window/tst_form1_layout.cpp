// The main window as laid out: places, parents, texts, hints, looks, and a picture of it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include "form1_fixture.h"
#include "uneven_gaps.h"
#include "window/toolkit/edit_box.h"

using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

const QStringList kControls{
    u"Label4"_s,    u"Panel1"_s,    u"Image1"_s,    u"Image2"_s,  u"Image3"_s,    u"Bevel1"_s,
    u"Bevel2"_s,    u"Bevel3"_s,    u"Label1"_s,    u"Label2"_s,  u"Label3"_s,    u"TrackBar1"_s,
    u"TrackBar2"_s, u"TrackBar3"_s, u"Edit2"_s,     u"Edit3"_s,   u"Edit4"_s,     u"GroupBox1"_s,
    u"Edit1"_s,     u"BitBtn1"_s,   u"BitBtn2"_s,   u"BitBtn3"_s, u"GroupBox2"_s, u"Bevel4"_s,
    u"Label5"_s,    u"Label6"_s,    u"ComboBox1"_s, u"Button1"_s};

// Labels that show a value or a file name: a screen reader reads their text.
const QStringList kValueLabels{u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label5"_s};

QWidget* Control(const Harness& h, const QString& name) {
    return h.form->findChild<QWidget*>(name);
}

}  // namespace

class Form1Layout : public QObject {
    Q_OBJECT

  private slots:
    void window() {
        Harness h;
        QVERIFY(h.Start());
        QCOMPARE(h.form->objectName(), u"Form1"_s);
        QCOMPARE(h.form->size(), QSize(403, 439));
        QCOMPARE(h.form->minimumSize(), QSize(403, 439));
        QCOMPARE(h.form->maximumSize(), QSize(403, 439));
        const Qt::WindowFlags flags = h.form->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!h.form->windowIcon().isNull());
        // Centred with the frame the platform gave it once shown.
        QVERIFY2(IsCentred(*h.form),
                 qPrintable(u"%1,%2"_s.arg(UnevenGaps(*h.form).x()).arg(UnevenGaps(*h.form).y())));
        QCOMPARE(h.form->font().pixelSize(), 13);
        QCOMPARE(h.form->font().family(), u"DejaVu Sans"_s);
    }

    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        const struct {
            const char* name;
            const char* parent;
            QRect place;
        } rows[] = {
            {"Label4", "Form1", {70, 6, 265, 19}},
            {"Panel1", "Form1", {6, 192, 391, 202}},
            {"Image1", "Panel1", {12, 6, 56, 56}},
            {"Image2", "Panel1", {12, 72, 56, 56}},
            {"Image3", "Panel1", {12, 138, 56, 56}},
            {"Bevel1", "Panel1", {294, 18, 85, 31}},
            {"Bevel2", "Panel1", {294, 84, 85, 31}},
            {"Bevel3", "Panel1", {294, 150, 85, 31}},
            {"Label1", "Panel1", {300, 24, 73, 19}},
            {"Label2", "Panel1", {301, 90, 72, 19}},
            {"Label3", "Panel1", {301, 156, 72, 19}},
            {"TrackBar1", "Panel1", {78, 18, 211, 31}},
            {"TrackBar2", "Panel1", {78, 84, 211, 31}},
            {"TrackBar3", "Panel1", {78, 150, 211, 31}},
            {"Edit2", "Panel1", {300, 22, 73, 24}},
            {"Edit3", "Panel1", {300, 88, 73, 24}},
            {"Edit4", "Panel1", {300, 154, 73, 24}},
            {"GroupBox1", "Form1", {6, 132, 391, 55}},
            {"Edit1", "GroupBox1", {12, 24, 367, 24}},
            {"BitBtn1", "Form1", {144, 402, 115, 31}},
            {"BitBtn2", "Form1", {282, 402, 115, 31}},
            {"BitBtn3", "Form1", {6, 402, 115, 31}},
            {"GroupBox2", "Form1", {6, 36, 391, 91}},
            {"Bevel4", "GroupBox2", {78, 54, 301, 31}},
            {"Label5", "GroupBox2", {84, 60, 289, 20}},
            {"ComboBox1", "GroupBox2", {12, 24, 367, 24}},
            {"Button1", "Form1", {6, 6, 55, 25}},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent) << row.place;
        }
    }

    void places() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        Harness h;
        QVERIFY(h.Start());
        QWidget* control = Control(h, name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), place);
    }

    // "Filename:" keeps its place and takes the size of its text, clear of the file name.
    void fileNameCaption() {
        Harness h;
        QVERIFY(h.Start());
        auto* caption = h.Find<QLabel>("Label6");
        QCOMPARE(caption->pos(), QPoint(12, 60));
        QCOMPARE(caption->size(), caption->sizeHint());
        QVERIFY(caption->geometry().right() < h.Find<QFrame>("Bevel4")->geometry().left());
    }

    // A value box lies over its label; the label shows where the box is closed.
    void valueBoxCoversItsLabel() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        auto* panel = h.Find<QFrame>("Panel1");
        const QPoint onLabel = h.Find<QLabel>("Label2")->geometry().center();
        QCOMPARE(panel->childAt(onLabel)->objectName(), u"Label2"_s);
        QTest::mouseClick(h.Find<QLabel>("Label2"), Qt::LeftButton);
        QCOMPARE(panel->childAt(onLabel)->objectName(), u"Edit3"_s);
    }

    void textsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Label4") << u"Label4"_s << u"Ardvane - a savegame editor"_s << QString();
        QTest::newRow("GroupBox1") << u"GroupBox1"_s << u"Rename Scenario:"_s << QString();
        QTest::newRow("GroupBox2") << u"GroupBox2"_s << u"Select Scenario"_s << QString();
        QTest::newRow("Label6") << u"Label6"_s << u"Filename:"_s << QString();
        QTest::newRow("BitBtn1") << u"BitBtn1"_s << u"&Save"_s << u"Save all changes"_s;
        QTest::newRow("BitBtn2") << u"BitBtn2"_s << u"E&xit"_s << u"Exit the Editor"_s;
        QTest::newRow("BitBtn3") << u"BitBtn3"_s << u"&Open"_s
                                 << u"Select a folder with the SaveGames..."_s;
        QTest::newRow("Button1") << u"Button1"_s << u"&Info"_s << QString();
        for (const char* box : {"Edit2", "Edit3", "Edit4"}) {
            QTest::newRow(box) << QString::fromLatin1(box) << QString()
                               << u"click again or press enter to accept..."_s;
        }
    }

    void textsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        Harness h;
        QVERIFY(h.Start());
        QWidget* control = Control(h, name);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        if (auto* button = qobject_cast<QPushButton*>(control))
            shown = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(control))
            shown = group->title();
        if (auto* box = qobject_cast<EditBox*>(control))
            shown = box->text();
        QCOMPARE(shown, text);
        QCOMPARE(control->toolTip(), hint);
    }

    void buttonPictures() {
        Harness h;
        QVERIFY(h.Start());
        for (auto [name, side] : {std::pair{"BitBtn1", 18}, {"BitBtn2", 18}, {"BitBtn3", 21}}) {
            QVERIFY(!h.Button(name)->icon().isNull());
            QCOMPARE(h.Button(name)->iconSize(), QSize(side, side));
        }
        for (const char* picture : {"Image1", "Image2", "Image3"}) {
            QCOMPARE(h.Find<QLabel>(picture)->pixmap().deviceIndependentSize(), QSizeF(56, 56));
        }
    }

    void accessibility() {
        Harness h;
        QVERIFY(h.Start());
        for (const QString& name : kControls) {
            QWidget* control = Control(h, name);
            if (kValueLabels.contains(name)) {
                QVERIFY2(control->accessibleName().isEmpty(), qPrintable(name));
                QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(name));
            } else {
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
            }
        }
    }

    void looks() {
        Harness h;
        QVERIFY(h.Start());
        for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            QCOMPARE(h.Find<EditBox>(box)->palette().color(QPalette::Base), QColor(0, 255, 255));
        }
        QCOMPARE(h.Find<QComboBox>("ComboBox1")->palette().color(QPalette::Button),
                 QColor(0, 255, 64));
        for (const QString& name : kControls) {
            QCOMPARE(Control(h, name)->font().bold(), kValueLabels.contains(name));
        }
        QVERIFY(h.Find<QLabel>("Label5")->alignment() & Qt::AlignHCenter);
        QVERIFY(h.Find<QLabel>("Label1")->alignment() & Qt::AlignLeft);
    }

    // Under a dark desktop palette the coloured controls keep the dark text of a light one,
    // enabled or not, and the rest of the window follows the desktop.
    void readableUnderADarkPalette() {
        const QPalette desktop = QApplication::palette();
        QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        Harness h;
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        QVERIFY(h.Start());
        const QPalette light = h.form->style()->standardPalette();
        for (bool loaded : {false, true}) {
            if (loaded)
                h.Open();
            for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox1"}) {
                const QPalette colours = h.Find<QWidget>(name)->palette();
                for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                        QCOMPARE(colours.color(group, role), light.color(group, role));
                    QVERIFY(colours.color(group, QPalette::Text).lightness() < 200);
                }
            }
        }
        QCOMPARE(h.Find<QWidget>("Edit1")->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(h.Find<QLabel>("Label4")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QVERIFY(h.form->grab().save(QCoreApplication::applicationDirPath() + u"/form1_dark.png"_s));
        QApplication::setPalette(desktop);
    }

    void scenarioListItems() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        h.Add({"TWO.SAV", "Two", 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        auto* list = h.Find<QComboBox>("ComboBox1");
        QCOMPARE(list->view()->sizeHintForRow(1), 16);
        QVERIFY(!list->isEditable());
    }

    void slidersAndBoxes() {
        Harness h;
        QVERIFY(h.Start());
        for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3"}) {
            auto* slider = h.Find<QSlider>(name);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 51);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 1);
            QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
            QCOMPARE(slider->tickInterval(), 1);
        }
        for (const char* box : {"Edit2", "Edit3", "Edit4"}) {
            QCOMPARE(h.Find<EditBox>(box)->typingLimit(), 5);
        }
        QCOMPARE(h.Find<EditBox>("Edit1")->typingLimit(), 0);
    }

    // Pictures of both states beside the test binary, to look at.
    void picture() {
        Harness h;
        h.Add({"CAMPAIGN.SAV", "Orc campaign 3", 2500, 1200, 800});
        h.Add({"DEFEND.SAV", "Defend the harbour", 40000, 25000, 12000});
        h.Add({"LAST.SAV", "Tides of darkness 12", 65535, 9000, 1000});
        QVERIFY(h.Start());
        const QString folder = QCoreApplication::applicationDirPath();
        const QPixmap empty = h.form->grab();
        QVERIFY(empty.save(folder + u"/form1_empty.png"_s));
        h.Open();
        QTest::mouseClick(h.Find<QLabel>("Label2"), Qt::LeftButton);
        const QPixmap loaded = h.form->grab();
        QVERIFY(loaded.save(folder + u"/form1_loaded.png"_s));
        QCOMPARE(loaded.deviceIndependentSize(), QSizeF(403, 439));
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1Layout)
#include "tst_form1_layout.moc"
