/*
 * Measures how text reads on a coloured background inside a screen image. ReadTextOn walks the
 * area's rows and asks CommonestPixel for each row's background. It skips rows whose background is
 * not a shade of the given colour and keeps the single pixel that contrasts most with its own
 * row's background.
 */
#include "tests/desktop/text_on_colour.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace ardvane::testing {
namespace {

Rgb CommonestPixel(const ScreenImage& image, ScreenArea area, int y) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int x = area.x; x < area.x + area.width; ++x) {
        const Rgb pixel = image.At(x, y);
        ++counts[{pixel.red, pixel.green, pixel.blue}];
    }
    // On a tie the smallest RGB triple wins, because the map is ordered and max_element keeps the
    // first maximum.
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [red, green, blue] = commonest->first;
    return {red, green, blue};
}

}  // namespace

TextReading ReadTextOn(const ScreenImage& image, ScreenArea area, Rgb colour) {
    TextReading reading;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Rgb background = CommonestPixel(image, area, y);
        if (!AreShadesOfOneColour(background, colour)) {
            continue;
        }
        // The first kept row seeds both text and background with that row's background, so a
        // reading without a stand-out pixel still reports a real background at contrast 1.
        if (++reading.rows == 1) {
            reading.text = reading.background = background;
        }
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgb pixel = image.At(x, y);
            const double contrast = ContrastRatio(pixel, background);
            if (contrast > reading.contrast) {
                // Text, background and contrast change together, so they always describe one
                // pixel; the row count carries over.
                reading = {reading.rows, pixel, background, contrast};
            }
        }
    }
    return reading;
}

}  // namespace ardvane::testing
