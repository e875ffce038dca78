#include <QSignalSpy>
#include <QTest>

#include "window/toolkit/clickable_label.h"

using ardvane::ClickableLabel;
using namespace Qt::StringLiterals;

class ClickableLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void clicks_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left_click") << u"click"_s << 1;
        QTest::newRow("double_click_counts_twice") << u"double"_s << 2;
        QTest::newRow("release_outside") << u"outside"_s << 0;
        QTest::newRow("right_click") << u"right"_s << 0;
        QTest::newRow("release_without_press") << u"release"_s << 0;
    }

    void clicks() {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        ClickableLabel label(u"12850"_s);
        label.resize(73, 19);
        label.show();
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        if (gesture == u"click") {
            QTest::mouseClick(&label, Qt::LeftButton);
        } else if (gesture == u"double") {
            // What a double-click delivers: press, release, double-click, release.
            QTest::mouseClick(&label, Qt::LeftButton);
            QTest::mouseDClick(&label, Qt::LeftButton);
            QTest::mouseRelease(&label, Qt::LeftButton);
        } else if (gesture == u"outside") {
            QTest::mousePress(&label, Qt::LeftButton);
            QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-10, 5));
        } else if (gesture == u"right") {
            QTest::mouseClick(&label, Qt::RightButton);
        } else {
            QTest::mouseRelease(&label, Qt::LeftButton);
        }
        QCOMPARE(clicked.count(), clicks);
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "tst_clickable_label.moc"
