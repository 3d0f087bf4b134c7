// The text of a Motif compound string.
#include "native/event/compound_string.h"

#include <algorithm>
#include <cstring>

#include <Xm/Xm.h>

#include "zeb/memory.h"
#include "zeb/str.h"

namespace {

// The texts Motif hands out for a segment, freed with XtFree.
struct Segment {
    char* text = nullptr;
    XmStringCharSet tag = nullptr;

    Segment() = default;
    ~Segment()
    {
        // XtFree accepts NULL, so a segment that was never filled can be destroyed as well.
        XtFree(text);
        XtFree(tag);
    }
    // A copy would hold the same pointers, and both destructors would free them.
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
};

bool first_segment(XmString string, Segment& segment)
{
    XmStringContext context = nullptr;
    if (!XmStringInitContext(&context, string))
        return false;
    XmStringDirection direction = XmSTRING_DIRECTION_L_TO_R;
    Boolean separator = False;
    const bool found = XmStringGetNextSegment(context, &segment.text, &segment.tag, &direction,
                                              &separator) != False;
    // Freed whether or not a segment was found; the texts do not depend on it and stay with the
    // Segment.
    XmStringFreeContext(context);
    return found && segment.text != nullptr;
}

}  // namespace

namespace zeb {

char* zebxi_xmstring_get_string(XmString string, char* buffer, int size)
{
    if (string == nullptr)
        return nullptr;
    Segment segment;
    if (!first_segment(string, segment))
        return nullptr;
    const std::size_t length = std::strlen(segment.text);
    if (buffer == nullptr) {
        // The extra byte holds the terminator, which the copy below takes along.
        auto* copy = static_cast<char*>(zebv_mem_alloc(length + 1));
        if (copy != nullptr)
            std::memcpy(copy, segment.text, length + 1);
        return copy;
    }
    // Without room even for a terminator, the buffer is returned untouched.
    if (size <= 0)
        return buffer;
    // A size of 10 leaves 9 bytes for text, and the clamp keeps the terminator within indexes 0 to
    // 9 whatever count comes back.
    const long written = zebv_str_copy_n_size(buffer, segment.text, size - 1);
    buffer[std::clamp(written, 0L, static_cast<long>(size - 1))] = '\0';
    return buffer;
}

}  // namespace zeb
