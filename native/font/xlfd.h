// X logical font description names: fields, wildcards and sizes.
//
// Fields are numbered from 0 after the name's first '-': 0 foundry, 1 family, 2 weight,
// 3 slant, 4 set width, 5 additional style, 6 pixel size, 7 point size (tenths), 8 and 9
// resolutions, 10 spacing, 11 average width, 12 registry, 13 encoding.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zeb::xlfd {

// X font names are at most this long; every buffer for one has room for it and the end.
constexpr std::size_t kMaxName = 199;
constexpr std::size_t kNameBuffer = kMaxName + 1;

constexpr int kPointSizeField = 7;

// The platform token that starts the native descriptor of every X font.
constexpr char kPlatformName[] = "X1101";
constexpr std::size_t kPlatformLength = sizeof kPlatformName - 1;

// Fields that font sets of multibyte text leave open, that a foundry-neutral search leaves
// open, and that a search for any size leaves open.
constexpr int kFontSetFields[] = {0, 5, 6, 8, 9, 10, 11, 12, 13};
constexpr int kFoundryFields[] = {0, 5, 8, 9};
constexpr int kSizeFields[] = {6, 7, 11};

// Field n of the name, up to the next separator or the end; a null view, which reads as
// empty, when the name has fewer fields.
std::string_view field(std::string_view name, int n, char separator = '-');

// The decimal value of a field, or -1 when it is not a number.
long number(std::string_view text);

// Writes the name with each listed field (ascending) replaced by "*", terminated, into out;
// false when it does not fit.
bool wildcard_fields(std::string_view name, std::span<const int> fields, std::span<char> out);

// Writes the name with field n replaced by the text into out; the fields are separated by
// the separator ('-' in names, '/' in descriptors). A name without that field is written
// unchanged. false when it does not fit.
bool replace_field(std::string_view name, int n, std::string_view text, std::span<char> out,
                   char separator = '-');

// Writes the name with size x 10 in its point-size field into out. false when it does not
// fit; a name with fewer than eight '-' is a fatal internal assertion.
bool sized_name(std::string_view name, long size, std::span<char> out);

// Writes the X font name of a native descriptor ("X1101" and the name with '/' for '-') into
// out; false for a descriptor of fewer than 6 characters or a name that does not fit.
bool name_of_desc(std::string_view desc, std::span<char> out);

}  // namespace zeb::xlfd
