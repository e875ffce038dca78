#pragma once

#include "tests/desktop/screen_capture.h"
#include "tests/support/colour_contrast.h"

namespace ardvane::testing {

// A rectangle of the screen, in pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How the text drawn on a coloured background reads.
struct TextReading {
    // The area's rows whose background is the colour, or a shade of it.
    int rows = 0;
    // The pixel that stands out most from its row's background, that background, and the
    // contrast between the two: 1 where no text was drawn.
    Rgb text;
    Rgb background;
    double contrast = 1;
};

// Reads the text inside the area that stands on the colour. Row by row, the commonest pixel
// is the background; a row whose background is not a shade of the colour (a frame, a selected
// item) is left out, and so a style may shade the colour from top to bottom. The text is the
// pixel of the other rows that stands out most from its row's background.
TextReading ReadTextOn(const ScreenImage& image, ScreenArea area, Rgb colour);

}  // namespace ardvane::testing
