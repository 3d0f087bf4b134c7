// X resources looked up under the application's name.
#include "native/event/xresources.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "xm/app/startup.h"
#include "zeb/str.h"

namespace {

constexpr std::size_t kWordSize = 80;

// A word of a resource name, cut to fit, and its class with the first character upper-cased.
struct Word {
    char name[kWordSize];
    char klass[kWordSize];
};

void split_word(const char* text, Word& word)
{
    const std::string_view view(text != nullptr ? text : "");
    const std::size_t length = std::min(view.size(), kWordSize - 1);
    std::memcpy(word.name, view.data(), length);
    word.name[length] = '\0';
    std::memcpy(word.klass, word.name, length + 1);
    if (length > 0)
        zebk_str_convert_to_upper(word.klass, word.name, 1);
}

// Copies the value into out, terminated, reading no further than the value's own size; a
// value too long for out keeps its whole characters that fit.
void copy_value(const XrmValue& value, std::span<char> out)
{
    if (out.empty())
        return;
    const auto* text = reinterpret_cast<const char*>(value.addr);
    const std::size_t room = out.size() - 1;
    const std::size_t readable = std::min<std::size_t>(value.size, room + 1);
    const std::size_t length = text != nullptr ? ::strnlen(text, readable) : 0;
    if (length <= room) {
        if (length > 0)
            std::memcpy(out.data(), text, length);
        out[length] = '\0';
        return;
    }
    const long written = zebv_str_copy_n_size(out.data(), text, static_cast<long>(room));
    out[static_cast<std::size_t>(std::clamp(written, 0L, static_cast<long>(room)))] = '\0';
}

}  // namespace

namespace zeb {

BOOLEAN zebx_xrm_get_res(const char* name, const char* resource, std::span<char> out)
{
    if (zeb_display == nullptr || resource == nullptr)
        return FALSE;
    XrmDatabase database = XrmGetDatabase(zeb_display);
    if (database == nullptr)
        return FALSE;
    Word first{};
    Word second{};
    split_word(name != nullptr ? name : _GS.app_name, first);
    split_word(resource, second);
    XrmQuark names[] = {XrmStringToQuark(first.name), XrmStringToQuark(second.name), NULLQUARK};
    XrmQuark classes[] = {XrmStringToQuark(first.klass), XrmStringToQuark(second.klass), NULLQUARK};
    XrmRepresentation type = NULLQUARK;
    XrmValue value{};
    if (!XrmQGetResource(database, names, classes, &type, &value) ||
        type != XrmPermStringToQuark("String"))
        return FALSE;
    copy_value(value, out);
    return TRUE;
}

BOOLEAN zebx_xrm_get_int_res(const char* name, const char* resource, int* out)
{
    char text[kXrmValueSize];
    if (out == nullptr || zebx_xrm_get_res(name, resource, text) == FALSE)
        return FALSE;
    char* end = text;
    const long number = zebv_str_parse_long(text, &end, 10);
    if (number == 0 && end == text)
        return FALSE;
    *out = static_cast<int>(number);
    return TRUE;
}

}  // namespace zeb
