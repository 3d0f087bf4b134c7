// Measuring many texts in one font; the window-system layer measures them.
#pragma once

#include "zeb/types.h"

namespace zeb {

// Measures many texts in one font, each as zebk_font_get_text_width does. That function makes
// the font ready, finds it in the font cache and looks its window up for every text, which
// costs more than the measuring when a tree view measures thousands of rows. This does so for
// the first text only and measures the others in the X font found then, so nothing may change
// the font, its window or the font cache while a measure is in use.
class TextMeasure {
public:
    explicit TextMeasure(FONT font) : font_(font) {}
    int width(const char* text, long count);

private:
    FONT font_;
    void* x_font_ = nullptr;  // found by the first text that reached the X font
};

}  // namespace zeb
