/*
 * Tests the conversions between code page 437 bytes and QString. Every byte maps to a distinct
 * character and back, control bytes show their graphic forms, and a few upper-half bytes are
 * checked by value. IsCp437Character is true for the character of every byte but 0, and false for
 * NUL, tab, carriage return and characters outside the page. Characters the page cannot hold
 * become '?' when converted to bytes.
 */
#include <QSet>
#include <QTest>

#include "window/cp437.h"

using ardvane::Cp437FromText;
using ardvane::IsCp437Character;
using ardvane::TextFromCp437;
using namespace Qt::StringLiterals;

class Cp437Test : public QObject {
    Q_OBJECT

  private slots:
    void everyByteRoundTrips_data() {
        QTest::addColumn<int>("byte");
        for (int byte = 0; byte < 256; ++byte) {
            QTest::addRow("byte_%02x", byte) << byte;
        }
    }

    void everyByteRoundTrips() {
        QFETCH(int, byte);
        const std::string bytes(1, static_cast<char>(byte));
        const QString text = TextFromCp437(bytes);
        QCOMPARE(text.size(), 1);
        QCOMPARE(Cp437FromText(text), bytes);
        // Byte 0 still round-trips, but its character is not accepted by IsCp437Character.
        QCOMPARE(IsCp437Character(text[0]), byte != 0);
    }

    void everyByteHasItsOwnCharacter() {
        std::string all;
        for (int byte = 0; byte < 256; ++byte) {
            all.push_back(static_cast<char>(byte));
        }
        const QString text = TextFromCp437(all);
        // 256 distinct characters: no two bytes share one, so the text can be turned back into the
        // bytes.
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
        QCOMPARE(Cp437FromText(text), all);
    }

    void controlBytesShowTheirGraphicForms() {
        std::string controls;
        // Bytes 1 to 31 and then 0x7f, so the expected string has 32 characters.
        for (char byte = 1; byte < 32; ++byte) {
            controls.push_back(byte);
        }
        controls.push_back('\x7f');
        QCOMPARE(TextFromCp437(controls), u"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂"_s);
    }

    void upperHalf_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("character");
        QTest::newRow("c_cedilla") << 0x80 << u"Ç"_s;
        QTest::newRow("cent") << 0x9b << u"¢"_s;
        QTest::newRow("light_shade") << 0xb0 << u"░"_s;
        QTest::newRow("sharp_s") << 0xe1 << u"ß"_s;
        QTest::newRow("black_square") << 0xfe << u"■"_s;
        QTest::newRow("no_break_space") << 0xff << u"\u00a0"_s;
    }

    void upperHalf() {
        QFETCH(int, byte);
        QFETCH(QString, character);
        QCOMPARE(TextFromCp437(std::string(1, static_cast<char>(byte))), character);
    }

    void whatTheCodePageHolds_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("held");
        QTest::newRow("letter") << u"A"_s << true;
        QTest::newRow("e_acute") << u"é"_s << true;
        QTest::newRow("smiley") << u"☺"_s << true;
        QTest::newRow("euro") << u"€"_s << false;
        QTest::newRow("cjk") << u"中"_s << false;
        QTest::newRow("cyrillic") << u"Ж"_s << false;
        QTest::newRow("nul") << QString(QChar(0)) << false;
        // Bytes 13 and 9 map to graphic forms, so the control characters carriage return and tab
        // are not held.
        QTest::newRow("carriage_return") << u"\r"_s << false;
        QTest::newRow("tab") << u"\t"_s << false;
    }

    void whatTheCodePageHolds() {
        QFETCH(QString, character);
        QFETCH(bool, held);
        QCOMPARE(IsCp437Character(character[0]), held);
    }

    void characterItCannotHoldBecomesQuestionMark() {
        // Each character outside the page becomes one '?', here for € and 中.
        QCOMPARE(Cp437FromText(u"a€b中"_s), std::string("a?b?"));
    }
};

QTEST_APPLESS_MAIN(Cp437Test)
#include "tst_cp437.moc"
