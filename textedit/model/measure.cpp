// Measuring text in the edit's font, unless a measure of its own was given.
#include "textedit/model/text_view.h"
#include "zeb/font.h"

namespace zeb::tx {

int text_width(const txcb& cb, const char* text, long count)
{
    if (count <= 0)
        return 0;
    if (cb.measure != nullptr)
        return cb.measure->text_width(cb, text, count);
    return zebk_font_get_text_width(cb.font, text, count);
}

}  // namespace zeb::tx
