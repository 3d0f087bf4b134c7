#include "help/ipc/x11/root_list.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>

#include <X11/Xatom.h>

#include "help/ipc/x11/silent_errors.h"
#include "help/ipc/x11/transport.h"

namespace zeb::help::ipc {
namespace {

constexpr unsigned char kMarker[4] = {'D', 'o', 'Q', '\0'};
constexpr std::size_t kCountOffset = 4;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kEntriesOffset = 8;
constexpr std::size_t kEntrySize = 12;

// The decimal number at the start of a field, read no further than the field or its NUL; 0
// when there is none.
template <typename Number>
Number field_number(const unsigned char* field, std::size_t size)
{
    const auto* text = reinterpret_cast<const char*>(field);
    const auto* end = static_cast<const char*>(std::memchr(text, '\0', size));
    Number value = 0;
    if (std::from_chars(text, end != nullptr ? end : text + size, value).ec != std::errc{})
        return 0;
    return value;
}

}  // namespace

bool parse_root_list(std::span<const unsigned char> bytes, RootList& list)
{
    unsigned char padded[kRootListSize] = {};
    if (!bytes.empty())
        std::memcpy(padded, bytes.data(), std::min(bytes.size(), sizeof padded));
    list = RootList{};
    if (std::memcmp(padded, kMarker, sizeof kMarker) != 0)
        return false;
    const int count = field_number<int>(padded + kCountOffset, kCountSize);
    list.count = count >= 0 && count <= kRootListEntries ? count : 0;
    for (int i = 0; i < list.count; ++i)
        list.windows[i] =
            field_number<Window>(padded + kEntriesOffset + kEntrySize * i, kEntrySize);
    return true;
}

void format_root_list(const RootList& list, unsigned char (&bytes)[kRootListSize])
{
    std::memset(bytes, 0, sizeof bytes);
    std::memcpy(bytes, kMarker, sizeof kMarker);
    const int count = std::clamp(list.count, 0, kRootListEntries);
    std::snprintf(reinterpret_cast<char*>(bytes + kCountOffset), kCountSize, "%d", count);
    for (int i = 0; i < count; ++i)
        std::snprintf(reinterpret_cast<char*>(bytes + kEntriesOffset + kEntrySize * i), kEntrySize,
                      "%lu", list.windows[i]);
}

bool remove_entry(RootList& list, Window window)
{
    Window* end = list.windows + list.count;
    Window* at = std::find(list.windows, end, window);
    if (at == end)
        return false;
    std::copy(at + 1, end, at);
    --list.count;
    list.windows[list.count] = 0;
    return true;
}

bool read_root_list(Display* display, Atom property, RootList& list)
{
    list = RootList{};
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, kRootListSize / 4,
                           False, XA_STRING, &type, &format, &items, &after, &data);
    if (status != Success || data == nullptr) {
        if (data != nullptr)
            XFree(data);
        return false;
    }
    // Format 8 gives items in bytes; another format is not a list, whatever it holds.
    const bool present = type == XA_STRING && format == 8 && parse_root_list({data, items}, list);
    XFree(data);
    return present;
}

void write_root_list(Display* display, Atom property, const RootList& list)
{
    unsigned char bytes[kRootListSize];
    format_root_list(list, bytes);
    XChangeProperty(display, DefaultRootWindow(display), property, XA_STRING, 8, PropModeReplace,
                    bytes, static_cast<int>(sizeof bytes));
}

}  // namespace zeb::help::ipc

void ipc_X_root_list_remove(Window window, bool swap_handler)
{
    using namespace zeb::help::ipc;
    const XIpcContext& context = x_ipc_context();
    if (context.display == nullptr)
        return;
    std::optional<SilentErrors> silence;
    if (swap_handler)
        silence.emplace(context.display);
    RootList list{};
    if (read_root_list(context.display, context.root_list_atom, list) && remove_entry(list, window))
        write_root_list(context.display, context.root_list_atom, list);
}
