#pragma once

#include <cstdint>

namespace ardvane {

class EditBox;

// Keeps a value box's text a plain decimal number while the user types. Runs after every
// change of the box's text. A text that is no number reads as 0, and 0 shows as an empty
// box. When active: a text whose second-to-last character is a backspace is left alone, the
// number is kept within minimum..maximum, and while the box has the focus the last character
// (at the minimum) or the whole text (at the maximum) is selected, so the next digit typed
// replaces it. Inactive, it only rewrites the text in its plain form.
void ClampEditValue(EditBox* box, std::int32_t minimum, std::int32_t maximum, bool active);

}  // namespace ardvane
