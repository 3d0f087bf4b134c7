// Measuring text in the edit's font, unless a measure of its own was given.
#include <algorithm>
#include <climits>

#include "core/string/strinfo.h"
#include "textedit/model/text_view.h"
#include "zeb/font.h"

namespace zeb::tx {
namespace {

int measured_width(const txcb& cb, const char* text, long count)
{
    if (cb.measure != nullptr)
        return cb.measure->text_width(cb, text, count);
    return zebk_font_get_text_width(cb.font, text, count);
}

}  // namespace

// Asking the font makes it ready and finds it in the font cache, which costs far more than
// the measuring: a wrap would spend its time there.
std::int32_t measure_char(const txcb& cb, char c)
{
    CharWidths& widths = cb.char_widths;
    const auto u = static_cast<unsigned char>(c);
    widths.width[u] = measured_width(cb, &c, 1);
    widths.known[u / 64] |= std::uint64_t{1} << (u % 64);
    return widths.width[u];
}

int text_width(const txcb& cb, const char* text, long count)
{
    if (count <= 0)
        return 0;
    if (str::multibyte_mode())
        return measured_width(cb, text, count);
    long x = 0;
    for (long i = 0; i < count; ++i)
        x += char_width(cb, text[i]);
    return static_cast<int>(std::clamp<long>(x, INT_MIN, INT_MAX));
}

}  // namespace zeb::tx
