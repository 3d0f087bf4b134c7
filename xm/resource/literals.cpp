// Strings and raw blocks fetched from the UID files as literals.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

#include <Mrm/MrmPublic.h>
#include <Xm/Xm.h>

#include "core/error/frame.h"
#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "xm/app/startup.h"
#include "xm/resource/quiet_mrm.h"
#include "xm/resource/uid.h"
#include "zeb/res.h"
#include "zeb/slist.h"
#include "zeb/str.h"

namespace {

// Looks up text literals by name in the open Mrm hierarchy and hands them out as one string, as a
// list over a range of ids, or as bytes decoded from hexadecimal digits. The lookups go through
// TextLiteral, which finds nothing until zeb_hier and zeb_display are set and frees the text at
// the end of its scope, so callers copy or decode before they return. Single strings and lists
// report a missing literal as an error; raw blocks and zebvi_res_find_str show it by their result
// alone.
constexpr MSG_ID kNotFound = 0x01530003;

struct BlockNameInfo {
    char name[32];
};

constinit zeb::ModuleContext<BlockNameInfo> block_name_info;

// The name lies in block_name_info and is overwritten by the next call, so it must be used before
// another is asked for. Block 12 gives BOK_12; the prefix and the longest int take 16 bytes with
// the terminator, well within the 32.
const char* block_name(int block)
{
    char* name = block_name_info->name;
    std::snprintf(name, sizeof block_name_info->name, "BOK_%d", block);
    return name;
}

// A text literal of the open hierarchy, fetched with Mrm's warnings muted; empty when the
// hierarchy has no literal of that name or it is not plain text. Owns the text, Xt's memory.
class TextLiteral {
public:
    explicit TextLiteral(const char* name)
    {
        if (zeb_hier == nullptr || zeb_display == nullptr)
            return;
        const zeb::MutedWarnings muted(zeb_display);
        XtPointer value = nullptr;
        MrmCode type = 0;
        if (MrmFetchLiteral(zeb_hier, const_cast<char*>(name), zeb_display, &value, &type) !=
                MrmSUCCESS ||
            value == nullptr)
            return;
        // Just an 8-bit text is kept. A value of another type still belongs to this object, so it
        // is released at once: a compound string with XmStringFree, the rest with XtFree.
        if (type == MrmRtypeChar8)
            text_ = static_cast<char*>(value);
        else if (type == MrmRtypeCString)
            XmStringFree(static_cast<XmString>(value));
        else
            XtFree(static_cast<char*>(value));
    }
    // XtFree accepts NULL, so a failed lookup needs no test here.
    ~TextLiteral() { XtFree(text_); }
    // A copy would free the same text a second time.
    TextLiteral(const TextLiteral&) = delete;
    TextLiteral& operator=(const TextLiteral&) = delete;

    explicit operator bool() const { return text_ != nullptr; }
    const char* text() const { return text_; }

private:
    char* text_ = nullptr;
};

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Decodes digit pairs into at most capacity - 1 bytes and terminates them; an odd last digit
// is ignored. The number of bytes, or -1 for a character that is no hexadecimal digit.
long decode_hex(std::string_view text, char* out, long capacity)
{
    // The capacity must be at least 1, as zebk_res_get_rawdata ensures; with 0 the count would be
    // -1 and the terminator would land before the buffer. "4A6F7" with capacity 8 has 2 pairs,
    // gives the bytes 4A and 6F and returns 2. Text beyond the capacity is cut without a sign, and
    // its characters are not checked.
    const long pairs = static_cast<long>(text.size() / 2);
    const long count = std::min(pairs, capacity - 1);
    for (long i = 0; i < count; ++i) {
        const int high = hex_digit(text[static_cast<std::size_t>(2 * i)]);
        const int low = hex_digit(text[static_cast<std::size_t>(2 * i + 1)]);
        if (high < 0 || low < 0) {
            out[0] = '\0';
            return -1;
        }
        out[i] = static_cast<char>(high << 4 | low);
    }
    out[count] = '\0';
    return count;
}

}  // namespace

extern "C" {

ZEB_API char* zebk_res_get_str(int id, char* buffer, int size)
{
    const TextLiteral literal(zeb::zebxi_res_rid_str(id, zeb::kStringName));
    if (!literal) {
        ZEB_REPORT(nullptr, SEV_ERROR, kNotFound);
        return nullptr;
    }
    zebv_str_copy_n_size(buffer, literal.text(), size);
    return buffer;
}

ZEB_API SLIST zebk_res_get_str_list(int first, int last)
{
    SLIST list = zebv_slist_create();
    if (list == nullptr)
        return nullptr;
    // The ids run upwards whichever end is given first: 5 and 3 fetch 3, 4, 5. Where long is wider
    // than int, the long counter lets the loop end after the largest int instead of overflowing.
    for (long id = std::min(first, last); id <= std::max(first, last); ++id) {
        const TextLiteral literal(zeb::zebxi_res_rid_str(static_cast<int>(id), zeb::kStringName));
        if (!literal)
            ZEB_REPORT(nullptr, SEV_ERROR, kNotFound);
        // The list is complete or not returned at all: one missing literal or one failed append
        // discards what was gathered.
        if (!literal || zebv_slist_add_at_pos(list, -1, literal.text(), 0) == FALSE) {
            zebv_slist_destroy(list);
            return nullptr;
        }
    }
    return list;
}

ZEB_API BOOLEAN zebk_res_get_rawdata(int block, char* buffer, long capacity, long* length)
{
    // Set before any test, so that the failure paths leave a length of 0.
    if (length != nullptr)
        *length = 0;
    if (buffer == nullptr || capacity < 1)
        return FALSE;
    const TextLiteral literal(block_name(block));
    if (!literal)
        return FALSE;
    const long decoded = decode_hex(literal.text(), buffer, capacity);
    if (decoded < 0)
        return FALSE;
    if (length != nullptr)
        *length = decoded;
    return TRUE;
}

ZEB_API long zebvi_res_find_str(long id, char* buffer, long size)
{
    // An id that does not fit an int is refused, since the cast below could turn it into the id of
    // another string.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return -1;
    const TextLiteral literal(zeb::zebxi_res_rid_str(static_cast<int>(id), zeb::kStringName));
    if (!literal)
        return -1;
    const zeb::QuietFrame quiet;
    return zebv_str_copy_n_size(buffer, literal.text(), size);
}

}  // extern "C"
