#include "tests/textedit/model/edit_doubles.h"

#include <gtest/gtest.h>

#include "textedit/model/positions.h"

namespace zeb::test {

void RecordingHost::text_changed(tx::txcb&)
{
    ++changes;
    if (on_change)
        on_change();
}

void RecordingHost::call_scroll_callback(tx::txcb& cb, unsigned short first_line,
                                         unsigned short line_total, long origin)
{
    EXPECT_NE(cb.scroll_callback, nullptr);
    scrolls.push_back(ScrollCall{first_line, line_total, origin});
    if (on_scroll)
        on_scroll();
}

bool MemoryClipboard::open(bool)
{
    EXPECT_FALSE(is_open) << "the clipboard is opened twice";
    ++opens;
    if (refuse_open)
        return false;
    is_open = true;
    return true;
}

void MemoryClipboard::close()
{
    EXPECT_TRUE(is_open);
    is_open = false;
    buffer.clear();
}

void* MemoryClipboard::alloc_data(long length)
{
    EXPECT_TRUE(is_open);
    if (refuse_alloc)
        return nullptr;
    buffer.assign(static_cast<std::size_t>(length), '?');
    return buffer.data();
}

bool MemoryClipboard::put_text(long length)
{
    EXPECT_TRUE(is_open);
    if (refuse_put)
        return false;
    text.assign(buffer.data(), static_cast<std::size_t>(length));
    has_text = true;
    return true;
}

const char* MemoryClipboard::get_text(long& length)
{
    EXPECT_TRUE(is_open);
    length = has_text ? static_cast<long>(text.size()) : 0;
    served.assign(text.begin(), text.end());
    served.shrink_to_fit();
    return has_text ? served.data() : nullptr;
}

tx::TextPos at(const tx::txcb& cb, Place place)
{
    tx::TextPos pos{};
    EXPECT_TRUE(tx::set_position(cb, place.par, place.offset, pos));
    return pos;
}

Place place_of(const tx::txcb& cb, const tx::TextPos& pos)
{
    const tx::TextPos clamped = tx::clamp_position(cb, pos);
    if (cb.par_count == 0)
        return Place{0, 0};
    return Place{clamped.par, tx::byte_offset(cb, clamped)};
}

std::ostream& operator<<(std::ostream& out, const Place& place)
{
    return out << "(" << place.par << ", " << place.offset << ")";
}

}  // namespace zeb::test
