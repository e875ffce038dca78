/*
 * Checks the code page 437 mapping between bytes and UTF-16 text: TextFromCp437 and Cp437FromText
 * carry all 256 bytes there and back, Cp437Character maps a single byte, and IsCp437Character
 * tells whether a character can be written back. Control bytes show as graphic symbols, so control
 * characters themselves are not held.
 */
#include "store/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ardvane {
namespace {

std::string AllBytes() {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    return all;
}

TEST(Cp437Test, EveryByteRoundTripsThroughItsOwnCharacter) {
    const std::string all = AllBytes();
    const std::u16string text = TextFromCp437(all);
    ASSERT_EQ(text.size(), 256u);
    // 256 distinct characters make the mapping one-to-one, which the round trip on the next line
    // relies on.
    EXPECT_EQ(std::set<char16_t>(text.begin(), text.end()).size(), 256u);
    EXPECT_EQ(Cp437FromText(text), all);
    for (int byte = 0; byte < 256; ++byte) {
        // The character for byte 0 is the only one reported as not held.
        EXPECT_EQ(IsCp437Character(text[static_cast<std::size_t>(byte)]), byte != 0) << byte;
    }
}

TEST(Cp437Test, ControlBytesShowTheirGraphicForms) {
    std::string controls;
    for (char byte = 1; byte < 32; ++byte) {
        controls.push_back(byte);
    }
    // 0x7f follows bytes 1 to 31, so the expected text holds 32 symbols.
    controls.push_back('\x7f');
    EXPECT_EQ(TextFromCp437(controls), u"☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂");
}

struct UpperHalfCase {
    unsigned char byte;
    char16_t character;
};

class Cp437UpperHalfTest : public ::testing::TestWithParam<UpperHalfCase> {};

TEST_P(Cp437UpperHalfTest, ShowsTheCodePagesCharacter) {
    EXPECT_EQ(Cp437Character(GetParam().byte), GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(Samples, Cp437UpperHalfTest,
                         ::testing::Values(UpperHalfCase{0x80, u'Ç'}, UpperHalfCase{0x9b, u'¢'},
                                           UpperHalfCase{0xb0, u'░'}, UpperHalfCase{0xe1, u'ß'},
                                           UpperHalfCase{0xfe, u'■'},
                                           UpperHalfCase{0xff, u'\u00a0'}));

struct HeldCase {
    char16_t character;
    bool held;
};

class Cp437HoldsTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(Cp437HoldsTest, TellsWhetherTheCodePageHoldsTheCharacter) {
    EXPECT_EQ(IsCp437Character(GetParam().character), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Samples, Cp437HoldsTest,
                         ::testing::Values(HeldCase{u'A', true}, HeldCase{u'é', true},
                                           HeldCase{u'☺', true}, HeldCase{u'€', false},
                                           HeldCase{u'中', false}, HeldCase{u'Ж', false},
                                           HeldCase{u'\0', false}, HeldCase{u'\r', false},
                                           HeldCase{u'\t', false}, HeldCase{u'\xD83D', false}));

TEST(Cp437Test, ACharacterItCannotHoldBecomesAQuestionMark) {
    // Each character that cannot be held turns into one '?' byte, and the held ones pass through
    // unchanged.
    EXPECT_EQ(Cp437FromText(u"a€b中"), "a?b?");
}

}  // namespace
}  // namespace ardvane
