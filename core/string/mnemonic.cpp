// Labels whose mnemonic character is marked by a preceding "~".
#include <cstring>

#include "core/string/copy.h"
#include "zeb/str.h"

namespace {

constexpr char kMarker = '~';
constexpr char kMarkerText[] = "~";

}  // namespace

extern "C" {

ZEB_API char* zebv_str_get_mnemonic(const char* label, int* position, char* destination, long size)
{
    int unused = 0;
    if (position == nullptr)
        position = &unused;
    *position = -1;
    if (label == nullptr || destination == nullptr || size <= 0 ||
        std::strlen(label) > static_cast<std::size_t>(size))
        return nullptr;
    if (label[0] == kMarker) {
        *position = 0;
        zeb::str::copy_terminated(destination, label + 1, size);
        return destination;
    }
    const char* marker = zebv_str_find_first_char(label, kMarkerText);
    if (marker == nullptr || marker[1] == '\0') {
        zeb::str::copy_terminated(destination, label, size);
        return destination;
    }
    // The label is no longer than size, so what precedes the marker fits.
    const long index = marker - label;
    std::memcpy(destination, label, static_cast<std::size_t>(index));
    zeb::str::copy_terminated(destination + index, marker + 1, size - index);
    *position = static_cast<int>(index);
    return destination;
}

ZEB_API char* zebv_str_set_mnemonic(const char* text, int position, char* destination, long size)
{
    if (text == nullptr || destination == nullptr || size <= 0)
        return nullptr;
    const std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(size) < length + 2)
        return nullptr;
    if (position < 0 || static_cast<std::size_t>(position) >= length) {
        std::memcpy(destination, text, length + 1);
        return destination;
    }
    const auto before = static_cast<std::size_t>(position);
    std::memcpy(destination, text, before);
    destination[before] = kMarker;
    std::memcpy(destination + before + 1, text + before, length - before + 1);
    return destination;
}

}  // extern "C"
