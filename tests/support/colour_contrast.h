#pragma once

#include <optional>
#include <string>

namespace ardvane::testing {

// A colour as the screen shows it, 0 to 255 a channel.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// Text needs at least this contrast against its background to be readable.
inline constexpr double kReadableContrast = 4.5;

// How well one colour reads on the other, as WCAG 2 counts it: from 1 (the same lightness) to
// 21 (black on white), the same either way round.
double ContrastRatio(Rgb a, Rgb b);

// The hue in degrees (0 to 360), or nothing for a grey, which has none.
std::optional<double> HueOf(Rgb colour);

// Both show one colour, lighter or darker: clearly coloured, and of nearly the same hue.
bool AreShadesOfOneColour(Rgb a, Rgb b);

// "#rrggbb", for messages.
std::string HexOf(Rgb colour);

}  // namespace ardvane::testing
