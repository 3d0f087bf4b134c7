/*
 * Keeps two X properties up to date: the one on the viewer's own window that says whom it listens
 * for, and the list of viewer windows on the root window. presence_of gathers the display, window
 * and atoms that the other functions take, so it comes first. announce and withdraw both read the
 * whole list, change it in memory and write it back whole, and leave the property alone when there
 * is nothing to change.
 */
#include "tools/docshow/announce.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Xatom.h>

namespace docshow {
namespace {

// Eleven entries end at 8 + 12 * 11 = 140, so the last 12 bytes stay zero.
constexpr int kListBytes = 152;
constexpr int kMostWindows = 11;
constexpr int kFieldBytes = 12;
constexpr int kFirstField = 8;
constexpr char kMarker[4] = {'D', 'o', 'Q', '\0'};

// The listed window ids; an absent or foreign property is an empty list.
std::vector<Window> read_list(const Presence& p)
{
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    // Xlib counts the length to read in 32-bit units, so 152 bytes are asked for as 38; False
    // leaves the property in place.
    if (XGetWindowProperty(p.display, DefaultRootWindow(p.display), p.list, 0, kListBytes / 4,
                           False, XA_STRING, &type, &format, &length, &rest, &data) != Success)
        return windows;
    // Zeroed so that a property shorter than the list reads as empty fields instead of stray
    // bytes.
    char bytes[kListBytes] = {};
    if (data != nullptr && format == 8)
        std::memcpy(bytes, data, std::min<unsigned long>(length, kListBytes));
    if (data != nullptr)
        XFree(data);
    if (std::memcmp(bytes, kMarker, sizeof kMarker) != 0)
        return windows;

    auto number = [&](int offset, int size, auto& value) {
        // Stops at the field's end if no NUL comes earlier, so a full field does not run into the
        // next one. An empty field fails to parse.
        const char* end = std::find(bytes + offset, bytes + offset + size, '\0');
        return std::from_chars(bytes + offset, end, value).ec == std::errc{};
    };
    int count = 0;
    if (!number(4, 4, count) || count < 0 || count > kMostWindows)
        return windows;
    for (int i = 0; i < count; ++i) {
        Window window = None;
        // The result is ignored on purpose: an entry that does not parse stays as None, and the
        // count and the order of the others hold.
        number(kFirstField + kFieldBytes * i, kFieldBytes, window);
        windows.push_back(window);
    }
    return windows;
}

void write_list(const Presence& p, const std::vector<Window>& windows)
{
    unsigned char bytes[kListBytes] = {};
    std::memcpy(bytes, kMarker, sizeof kMarker);
    const std::string count = std::to_string(windows.size());
    // Relies on at most 11 windows: the count then takes two of its four bytes, and the zeroed
    // buffer supplies the NUL.
    std::memcpy(bytes + 4, count.c_str(), count.size());
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const std::string id = std::to_string(windows[i]);
        std::memcpy(bytes + kFirstField + kFieldBytes * i, id.c_str(), id.size());
    }
    XChangeProperty(p.display, DefaultRootWindow(p.display), p.list, XA_STRING, 8, PropModeReplace,
                    bytes, kListBytes);
}

}  // namespace

Presence presence_of(Display* display, Window window)
{
    return {display, window, XInternAtom(display, "WIRM_IPC_FLAG", False),
            XInternAtom(display, "WIRM_IPC_ROOT_LIST", False)};
}

void listen_for(const Presence& p, std::string_view id)
{
    // The property is the id and one space with no NUL, so "0" is stored as the two bytes "0 ".
    const std::string text = std::string(id) + " ";
    XChangeProperty(p.display, p.window, p.flag, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

void announce(const Presence& p)
{
    std::vector<Window> windows = read_list(p);
    // A predecessor that died may have left the very id the server has now given this window.
    if (std::find(windows.begin(), windows.end(), p.window) == windows.end() &&
        windows.size() < kMostWindows) {
        windows.push_back(p.window);
        write_list(p, windows);
    }
    // Done even when the list was left alone, as it also sends requests still buffered on this
    // display, such as the one from listen_for.
    XSync(p.display, False);
}

void withdraw(const Presence& p)
{
    std::vector<Window> windows = read_list(p);
    const auto at = std::find(windows.begin(), windows.end(), p.window);
    if (at == windows.end())
        return;
    windows.erase(at);
    write_list(p, windows);
    XSync(p.display, False);
}

}  // namespace docshow
