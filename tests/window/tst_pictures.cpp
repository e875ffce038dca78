/*
 * Checks the pictures from pictures.h and the FirstPaintPreparation: resource images drawn at
 * device pixel ratios 1 and 2, and the Save, Exit, Open and program icons. Each data function
 * builds the pictures once and hands them out by row, so one test body covers gold, lumber and
 * oil, or each icon and size. The icon tests compare pixmaps at both ratios and check how the
 * disabled state looks.
 */
#include <QTest>

#include "window/first_paint_preparation.h"
#include "window/pictures.h"

using ardvane::DrawResourceImages;
using ardvane::ExitIcon;
using ardvane::FirstPaintPreparation;
using ardvane::OpenIcon;
using ardvane::ProgramIcon;
using ardvane::ResourceImages;
using ardvane::SaveIcon;

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void resourcePictures_data() {
        QTest::addColumn<QImage>("one");
        QTest::addColumn<QImage>("two");
        const ResourceImages one = DrawResourceImages(1);
        // Each set is drawn once at ratio 1 and once at ratio 2, and each row pairs the same
        // picture at the two ratios.
        const ResourceImages two = DrawResourceImages(2);
        QTest::newRow("gold") << one.gold << two.gold;
        QTest::newRow("lumber") << one.lumber << two.lumber;
        QTest::newRow("oil") << one.oil << two.oil;
    }

    // Same logical size at both ratios, drawn with twice the pixels, and not blank.
    void resourcePictures() {
        QFETCH(QImage, one);
        QFETCH(QImage, two);
        QCOMPARE(one.deviceIndependentSize(), QSizeF(56, 56));
        QCOMPARE(two.deviceIndependentSize(), QSizeF(56, 56));
        // 56 logical units become 112 pixels at ratio 2.
        QCOMPARE(two.size(), QSize(112, 112));
        int covered = 0;
        for (int y = 0; y < two.height(); ++y) {
            for (int x = 0; x < two.width(); ++x) {
                // Counts every pixel that is not fully transparent.
                covered += two.pixelColor(x, y).alpha() > 0;
            }
        }
        // More than a quarter of the pixels: at 112 by 112, that is over 3136.
        QVERIFY2(covered > two.width() * two.height() / 4, "the drawing fills the picture");
    }

    // Drawn on the preparation's thread, the pictures are the ones the main thread draws, and
    // every call has them.
    void drawnAheadLikeDrawnHere() {
        // Prepared at ratio 2 so that its images can be compared with DrawResourceImages(2).
        const FirstPaintPreparation firstPaint(2);
        const ResourceImages here = DrawResourceImages(2);
        // Pictures is called twice on the same const preparation and must give equal images both
        // times.
        for (int call = 0; call < 2; ++call) {
            const ResourceImages ahead = firstPaint.Pictures();
            QCOMPARE(ahead.gold, here.gold);
            QCOMPARE(ahead.lumber, here.lumber);
            QCOMPARE(ahead.oil, here.oil);
        }
    }

    void icons_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QSize>("size");
        QTest::newRow("save") << SaveIcon() << QSize(18, 18);
        QTest::newRow("exit") << ExitIcon() << QSize(18, 18);
        QTest::newRow("open") << OpenIcon() << QSize(21, 21);
        QTest::newRow("program_small") << ProgramIcon() << QSize(32, 32);
        QTest::newRow("program_large") << ProgramIcon() << QSize(64, 64);
    }

    void icons() {
        QFETCH(QIcon, icon);
        QFETCH(QSize, size);
        // Each size must be one the icon lists, not only one it can scale to.
        QVERIFY(icon.availableSizes().contains(size));
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(size, ratio);
            // At ratio 2 the pixmap has twice the pixels, for example 21 by 21 becomes 42 by 42,
            // and it carries the ratio.
            QCOMPARE(pixmap.size(), size * ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
        }
    }

    void greyedLikePixmapIcons_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QSize>("size");
        QTest::newRow("exit") << ExitIcon() << QSize(18, 18);
        QTest::newRow("open") << OpenIcon() << QSize(21, 21);
    }

    // Without a disabled drawing of its own, an icon is greyed by the style, the same as an
    // icon made of its normal pixmap would be, at either ratio.
    void greyedLikePixmapIcons() {
        QFETCH(QIcon, icon);
        QFETCH(QSize, size);
        for (qreal ratio : {1.0, 2.0}) {
            // An icon made only of the normal pixmap has no disabled drawing, so its disabled
            // pixmap is the style's grey version.
            const QIcon pixmapIcon(icon.pixmap(size, ratio));
            const QImage greyed = icon.pixmap(size, ratio, QIcon::Disabled).toImage();
            QCOMPARE(greyed, pixmapIcon.pixmap(size, ratio, QIcon::Disabled).toImage());
            // The grey version must also differ from the normal pixmap.
            QVERIFY(greyed != icon.pixmap(size, ratio).toImage());
        }
    }

    void saveIconHasItsOwnDisabledLook() {
        const QIcon icon = SaveIcon();
        // The Save icon lists a disabled drawing of its own at 18 by 18.
        QVERIFY(icon.availableSizes(QIcon::Disabled).contains(QSize(18, 18)));
        const QImage normal = icon.pixmap(QSize(18, 18), 1.0).toImage();
        const QImage disabled = icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
        QVERIFY(normal != disabled);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
