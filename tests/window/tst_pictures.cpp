#include <QTest>

#include "window/pictures.h"

using ardvane::ExitIcon;
using ardvane::GoldPicture;
using ardvane::LumberPicture;
using ardvane::OilPicture;
using ardvane::OpenIcon;
using ardvane::ProgramIcon;
using ardvane::SaveIcon;

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void resourcePictures_data() {
        QTest::addColumn<QPixmap>("one");
        QTest::addColumn<QPixmap>("two");
        QTest::newRow("gold") << GoldPicture(1) << GoldPicture(2);
        QTest::newRow("lumber") << LumberPicture(1) << LumberPicture(2);
        QTest::newRow("oil") << OilPicture(1) << OilPicture(2);
    }

    // Same logical size at both ratios, drawn with twice the pixels, and not blank.
    void resourcePictures() {
        QFETCH(QPixmap, one);
        QFETCH(QPixmap, two);
        QCOMPARE(one.deviceIndependentSize(), QSizeF(56, 56));
        QCOMPARE(two.deviceIndependentSize(), QSizeF(56, 56));
        QCOMPARE(two.size(), QSize(112, 112));
        const QImage image = two.toImage();
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                covered += image.pixelColor(x, y).alpha() > 0;
            }
        }
        QVERIFY2(covered > image.width() * image.height() / 4, "the drawing fills the picture");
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
        QVERIFY(icon.availableSizes().contains(size));
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(size, ratio);
            QCOMPARE(pixmap.size(), size * ratio);
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
        }
    }

    void saveIconHasItsOwnDisabledLook() {
        const QIcon icon = SaveIcon();
        QVERIFY(icon.availableSizes(QIcon::Disabled).contains(QSize(18, 18)));
        const QImage normal = icon.pixmap(QSize(18, 18), 1.0).toImage();
        const QImage disabled = icon.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
        QVERIFY(normal != disabled);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
