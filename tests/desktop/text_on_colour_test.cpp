#include "tests/desktop/text_on_colour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/colour_contrast.h"

namespace ardvane::testing {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLime{0, 255, 64};
constexpr Rgb kPaleText{240, 240, 240};

TEST(ColourContrastTest, RatiosAsWcagCountsThem) {
    const struct {
        const char* name;
        Rgb a;
        Rgb b;
        double ratio;
    } rows[] = {
        {"black_on_white", kBlack, kWhite, 21.0},
        {"white_on_black", kWhite, kBlack, 21.0},
        {"same_colour", kLime, kLime, 1.0},
        // The palest grey that still reads on white.
        {"grey_767676_on_white", {118, 118, 118}, kWhite, 4.54},
        {"pale_text_on_lime", kPaleText, kLime, 1.20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(ContrastRatio(row.a, row.b), row.ratio, 0.005);
    }
}

TEST(ColourContrastTest, ShadesOfOneColourKeepTheirHue) {
    const struct {
        const char* name;
        Rgb a;
        Rgb b;
        bool shades;
    } rows[] = {
        {"lime_lighter", kLime, {139, 255, 168}, true},
        {"lime_darker", kLime, {0, 160, 40}, true},
        {"red_either_side_of_zero", {255, 0, 4}, {255, 4, 0}, true},
        {"lime_and_cyan", kLime, {0, 255, 255}, false},
        {"lime_and_selection_blue", kLime, {48, 140, 198}, false},
        {"grey_has_no_hue", {50, 50, 50}, {60, 60, 60}, false},
        {"lime_and_white", kLime, kWhite, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AreShadesOfOneColour(row.a, row.b), row.shades);
    }
}

// A picture of a list: a grey frame row, a selected row in blue with a black mark, three rows
// shaded from light to dark lime with one pixel of text each, and a lime row without text.
ScreenImage ShadedList(Rgb text) {
    constexpr int kWidth = 8;
    const std::vector<Rgb> rowColours = {{31, 31, 31},    {48, 140, 198}, {139, 255, 168},
                                         {109, 253, 145}, {79, 250, 122}, kLime};
    ScreenImage image{kWidth, static_cast<int>(rowColours.size()), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgb pixel = rowColours[y];
            if (x == 3 && y == 1) {
                pixel = kBlack;
            } else if (x == 3 && y >= 2 && y <= 4) {
                pixel = text;
            }
            image.rgb += {static_cast<char>(pixel.red), static_cast<char>(pixel.green),
                          static_cast<char>(pixel.blue)};
        }
    }
    return image;
}

TEST(TextOnColourTest, ReadsTheTextAgainstItsOwnRowOnShadesOfTheColourOnly) {
    const ScreenImage image = ShadedList(kPaleText);
    const TextReading reading = ReadTextOn(image, {0, 0, image.width, image.height}, kLime);
    EXPECT_EQ(reading.rows, 4);
    EXPECT_EQ(reading.text, kPaleText);
    // Pale text stands out most from the darkest shade.
    EXPECT_EQ(reading.background, (Rgb{79, 250, 122}));
    EXPECT_NEAR(reading.contrast, ContrastRatio(kPaleText, {79, 250, 122}), 1e-9);
    EXPECT_LT(reading.contrast, kReadableContrast);

    const TextReading dark =
        ReadTextOn(ShadedList(kBlack), {0, 0, image.width, image.height}, kLime);
    EXPECT_EQ(dark.text, kBlack);
    EXPECT_GE(dark.contrast, kReadableContrast);
}

TEST(TextOnColourTest, AnAreaWithoutTextReadsAsContrastOne) {
    const ScreenImage image = ShadedList(kPaleText);
    const TextReading bare = ReadTextOn(image, {4, 2, 4, 4}, kLime);
    EXPECT_EQ(bare.rows, 4);
    EXPECT_EQ(bare.contrast, 1.0);
    EXPECT_EQ(bare.text, bare.background);

    const TextReading elsewhere = ReadTextOn(image, {0, 0, image.width, 2}, kLime);
    EXPECT_EQ(elsewhere.rows, 0);
    EXPECT_EQ(elsewhere.contrast, 1.0);
}

}  // namespace
}  // namespace ardvane::testing
