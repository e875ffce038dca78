/*
 * Checks the contrast and shade helpers against table rows, then runs ReadTextOn on a small list
 * picture built by ShadedList.
 */
#include "tests/desktop/text_on_colour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/colour_contrast.h"
#include "tests/support/table_row.h"

namespace ardvane::testing {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLime{0, 255, 64};
constexpr Rgb kPaleText{240, 240, 240};

struct ContrastRow : TableRow {
    Rgb a;
    Rgb b;
    double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<ContrastRow> {};

TEST_P(ContrastRatioTest, CountsAsWcagDoes) {
    // The tolerance lets the table give ratios to two decimals.
    EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContrastRatioTest,
    ::testing::Values(ContrastRow{{"BlackOnWhite"}, kBlack, kWhite, 21.0},
                      ContrastRow{{"WhiteOnBlack"}, kWhite, kBlack, 21.0},
                      ContrastRow{{"SameColour"}, kLime, kLime, 1.0},
                      // The palest grey that still reads on white.
                      ContrastRow{{"Grey767676OnWhite"}, {118, 118, 118}, kWhite, 4.54},
                      ContrastRow{{"PaleTextOnLime"}, kPaleText, kLime, 1.20}),
    RowId());

struct ShadesRow : TableRow {
    Rgb a;
    Rgb b;
    bool shades;
};

class ShadesOfOneColourTest : public ::testing::TestWithParam<ShadesRow> {};

TEST_P(ShadesOfOneColourTest, KeepTheirHue) {
    EXPECT_EQ(AreShadesOfOneColour(GetParam().a, GetParam().b), GetParam().shades);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShadesOfOneColourTest,
    ::testing::Values(ShadesRow{{"LimeLighter"}, kLime, {139, 255, 168}, true},
                      ShadesRow{{"LimeDarker"}, kLime, {0, 160, 40}, true},
                      ShadesRow{{"RedEitherSideOfZero"}, {255, 0, 4}, {255, 4, 0}, true},
                      ShadesRow{{"LimeAndCyan"}, kLime, {0, 255, 255}, false},
                      ShadesRow{{"LimeAndSelectionBlue"}, kLime, {48, 140, 198}, false},
                      ShadesRow{{"GreyHasNoHue"}, {50, 50, 50}, {60, 60, 60}, false},
                      ShadesRow{{"LimeAndWhite"}, kLime, kWhite, false}),
    RowId());

// A picture of a list: a grey frame row, a selected row in blue with a black mark, three rows
// shaded from light to dark lime with one pixel of text each, and a lime row without text.
ScreenImage ShadedList(Rgb text) {
    constexpr int kWidth = 8;
    // Row 0 is the grey frame, row 1 the blue selection, rows 2 to 4 lime from light to dark, and
    // row 5 plain lime.
    const std::vector<Rgb> rowColours = {{31, 31, 31},    {48, 140, 198}, {139, 255, 168},
                                         {109, 253, 145}, {79, 250, 122}, kLime};
    ScreenImage image{kWidth, static_cast<int>(rowColours.size()), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgb pixel = rowColours[y];
            // The black mark sits on the blue row, so ReadTextOn must leave it out even though it
            // stands out most.
            if (x == 3 && y == 1) {
                pixel = kBlack;
            } else if (x == 3 && y >= 2 && y <= 4) {
                // Text occupies column 3 of the three shaded rows only; row 5 stays bare.
                pixel = text;
            }
            // Bytes are appended row after row, three per pixel, in the layout ScreenImage::At
            // reads.
            image.rgb += {static_cast<char>(pixel.red), static_cast<char>(pixel.green),
                          static_cast<char>(pixel.blue)};
        }
    }
    return image;
}

TEST(TextOnColourTest, ReadsTheTextAgainstItsOwnRowOnShadesOfTheColourOnly) {
    const ScreenImage image = ShadedList(kPaleText);
    const TextReading reading = ReadTextOn(image, {0, 0, image.width, image.height}, kLime);
    // The three shaded rows and the bare lime row count; the frame and selection rows do not.
    EXPECT_EQ(reading.rows, 4);
    EXPECT_EQ(reading.text, kPaleText);
    // Pale text stands out most from the darkest shade.
    EXPECT_EQ(reading.background, (Rgb{79, 250, 122}));
    EXPECT_NEAR(reading.contrast, ContrastRatio(kPaleText, {79, 250, 122}), 1e-9);
    // Pale text on the darkest shade stays below the readable contrast.
    EXPECT_LT(reading.contrast, kReadableContrast);

    const TextReading dark =
        ReadTextOn(ShadedList(kBlack), {0, 0, image.width, image.height}, kLime);
    EXPECT_EQ(dark.text, kBlack);
    // Black text on the same rows reaches the readable contrast.
    EXPECT_GE(dark.contrast, kReadableContrast);
}

TEST(TextOnColourTest, AnAreaWithoutTextReadsAsContrastOne) {
    const ScreenImage image = ShadedList(kPaleText);
    // Columns 4 to 7 of rows 2 to 5 leave out column 3, so every pixel equals its row's
    // background.
    const TextReading bare = ReadTextOn(image, {4, 2, 4, 4}, kLime);
    EXPECT_EQ(bare.rows, 4);
    EXPECT_EQ(bare.contrast, 1.0);
    // Text equals background because the first kept row seeded both and no pixel raised the
    // contrast.
    EXPECT_EQ(bare.text, bare.background);

    // Only the frame and selection rows are read, so no row is kept and the defaults remain.
    const TextReading elsewhere = ReadTextOn(image, {0, 0, image.width, 2}, kLime);
    EXPECT_EQ(elsewhere.rows, 0);
    EXPECT_EQ(elsewhere.contrast, 1.0);
}

}  // namespace
}  // namespace ardvane::testing
