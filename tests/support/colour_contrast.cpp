#include "tests/support/colour_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ardvane::testing {
namespace {

// Below this share of the brightest channel a colour counts as grey: its hue is noise.
constexpr double kLeastSaturation = 0.25;
// How far apart in degrees two hues may lie and still name one colour; a style's shading
// of a face keeps its hue within a degree or two.
constexpr double kHueTolerance = 10;

double LinearChannel(int value) {
    const double share = value / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double SaturationOf(Rgb colour) {
    const int most = std::max({colour.red, colour.green, colour.blue});
    const int least = std::min({colour.red, colour.green, colour.blue});
    return most == 0 ? 0.0 : static_cast<double>(most - least) / most;
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

std::optional<double> HueOf(Rgb colour) {
    const int most = std::max({colour.red, colour.green, colour.blue});
    const int least = std::min({colour.red, colour.green, colour.blue});
    if (most == least) {
        return std::nullopt;
    }
    const double span = most - least;
    double sixths = 0;
    if (most == colour.red) {
        sixths = (colour.green - colour.blue) / span;
    } else if (most == colour.green) {
        sixths = 2 + (colour.blue - colour.red) / span;
    } else {
        sixths = 4 + (colour.red - colour.green) / span;
    }
    const double degrees = 60 * sixths;
    return degrees < 0 ? degrees + 360 : degrees;
}

bool AreShadesOfOneColour(Rgb a, Rgb b) {
    if (SaturationOf(a) < kLeastSaturation || SaturationOf(b) < kLeastSaturation) {
        return false;
    }
    const double apart = std::abs(*HueOf(a) - *HueOf(b));
    return std::min(apart, 360 - apart) <= kHueTolerance;
}

std::string HexOf(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

}  // namespace ardvane::testing
