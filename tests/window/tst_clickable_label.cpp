/*
 * Checks that ClickableLabel emits clicked the expected number of times for each shared
 * click-gesture row, plus a release with no press before it, which must emit nothing.
 */
#include <QSignalSpy>
#include <QTest>

#include "tests/support/click_gestures.h"
#include "window/toolkit/clickable_label.h"

using ardvane::ClickableLabel;
using namespace Qt::StringLiterals;

class ClickableLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void clicks_data() {
        ardvane::testing::AddClickGestureRows();
        QTest::newRow("release_without_press") << u"release"_s << 0;
    }

    void clicks() {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        // Made and shown anew for each row, so no press state carries over from one gesture to the
        // next.
        ClickableLabel label(u"12850"_s);
        label.resize(73, 19);
        label.show();
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        ardvane::testing::PerformClickGesture(&label, gesture);
        QCOMPARE(clicked.count(), clicks);
    }
};

QTEST_MAIN(ClickableLabelTest)
#include "tst_clickable_label.moc"
