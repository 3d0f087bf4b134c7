// Searching texts for characters, sets of characters and tokens.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/error/report.h"
#include "core/memory/allocator.h"
#include "core/string/decode.h"
#include "core/string/messages.h"
#include "core/string/strinfo.h"
#include "zeb/str.h"

namespace {

using zeb::str::Char;
using zeb::str::next;

using WideSet = zeb::Vector<wchar_t>;

// Decodes the characters of set once for a search. An invalid byte of the set is left out:
// it could only meet an invalid byte of the text, which ends the search anyway.
bool decode_set(const char* set, WideSet& wide)
{
    // The byte length is room enough, since a character takes at least one byte, so the push_back
    // calls below do not reallocate.
    const bool grown = zeb::try_grow([&] {
        wide.reserve(std::strlen(set));
        while (*set != '\0') {
            const Char c = next(set);
            if (c.valid)
                wide.push_back(c.wc);
            set += c.length;
        }
    });
    if (!grown)
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::str::kOutOfMemory);
    return grown;
}

// The first character of text that is (or is not) in set; NULL at the end of text or at an
// invalid character.
const char* scan(const char* text, std::span<const wchar_t> set, bool member)
{
    while (*text != '\0') {
        const Char c = next(text);
        if (!c.valid)
            return nullptr;
        // One comparison serves both searches: with member true it stops at a character in the
        // set, with member false at one outside it.
        if ((std::find(set.begin(), set.end(), c.wc) != set.end()) == member)
            return text;
        text += c.length;
    }
    return nullptr;
}

// NULL covers three outcomes here: no match, an invalid character in text, or no memory for the
// decoded set, which decode_set has already reported.
const char* scan_multibyte(const char* text, const char* set, bool member)
{
    WideSet wide;
    if (!decode_set(set, wide))
        return nullptr;
    return scan(text, wide, member);
}

// The public functions take const text and return char*, as strchr does in C. Whether the result
// may be written through depends on what the caller passed in.
char* mutable_text(const char* text)
{
    return const_cast<char*>(text);
}

char* end_of(const char* text)
{
    return mutable_text(text + std::strlen(text));
}

}  // namespace

extern "C" {

ZEB_API char* zebv_str_find_char_set(const char* text, const char* set)
{
    if (text == nullptr || set == nullptr)
        return nullptr;
    if (!zeb::str::multibyte_mode())
        return mutable_text(std::strpbrk(text, set));
    return mutable_text(scan_multibyte(text, set, true));
}

// The modes differ for a text made up wholly of set characters: strspn leads to the terminator,
// while the multibyte scan gives NULL.
ZEB_API char* zebv_str_find_not_char_set(const char* text, const char* set)
{
    if (text == nullptr)
        return nullptr;
    set = zeb::str::or_empty(set);
    if (!zeb::str::multibyte_mode())
        return mutable_text(text + std::strspn(text, set));
    return mutable_text(scan_multibyte(text, set, false));
}

// Looks for the first character of character_text and ignores what follows it. An empty or NULL
// one finds the terminator, as strchr does for a zero.
ZEB_API char* zebv_str_find_first_char(const char* text, const char* character_text)
{
    if (text == nullptr)
        return nullptr;
    if (character_text == nullptr || *character_text == '\0')
        return end_of(text);
    if (!zeb::str::multibyte_mode())
        return mutable_text(std::strchr(text, *character_text));
    const Char c = next(character_text);
    if (!c.valid)
        return nullptr;
    return mutable_text(scan(text, std::span(&c.wc, 1), true));
}

ZEB_API char* zebv_str_find_first_wchar(const char* text, wchar_t character)
{
    // wctomb adds no terminator, so the array is zeroed and one byte longer than the longest
    // character. A zero character leaves it empty, and the search then gives the end of text.
    char encoded[MB_LEN_MAX + 1] = {};
    if (std::wctomb(encoded, character) < 0) {
        zeb::str::warn_invalid();
        return nullptr;
    }
    return zebv_str_find_first_char(text, encoded);
}

// Repeats the forward search and keeps the last hit. In "abca" an 'a' is found at 0, then from 1
// at 3, then from 4 not at all, so the answer is 3.
ZEB_API char* zebv_str_find_last_wchar(const char* text, wchar_t character)
{
    if (text == nullptr)
        return nullptr;
    // Has to come before the loop: a search for zero finds the terminator, and stepping on from
    // there would leave the text.
    if (character == 0)
        return end_of(text);
    const bool multibyte = zeb::str::multibyte_mode();
    char* last = nullptr;
    for (char* found = zebv_str_find_first_wchar(text, character); found != nullptr;
         found = zebv_str_find_first_wchar(found + (multibyte ? next(found).length : 1), character))
        last = found;
    return last;
}

ZEB_API char* zebv_str_find_last_char(const char* text, const char* character_text)
{
    if (text == nullptr)
        return nullptr;
    character_text = zeb::str::or_empty(character_text);
    if (!zeb::str::multibyte_mode())
        return mutable_text(std::strrchr(text, *character_text));
    const Char c = next(character_text);
    if (!c.valid)
        return nullptr;
    return zebv_str_find_last_wchar(text, c.wc);
}

// The length is in bytes, not characters. In "  ab c" with a blank as delimiter the result points
// at offset 2 and *length is 2, so a caller goes on from the result plus *length.
ZEB_API char* zebv_str_find_token(const char* text, const char* delimiters, long* length)
{
    // Takes the length for a caller that does not want it, so the code below can write through the
    // pointer without asking.
    long token = 0;
    if (length == nullptr)
        length = &token;
    *length = 0;
    if (text == nullptr || delimiters == nullptr) {
        ZEB_REPORT(nullptr, SEV_ERROR, zeb::str::kNullBuffer);
        return nullptr;
    }
    if (*text == '\0')
        return nullptr;
    if (*delimiters == '\0') {
        *length = static_cast<long>(std::strlen(text));
        return mutable_text(text);
    }
    if (!zeb::str::multibyte_mode()) {
        // If the text holds nothing but delimiters, start is the terminator and the length 0, not
        // NULL.
        const char* start = text + std::strspn(text, delimiters);
        *length = static_cast<long>(std::strcspn(start, delimiters));
        return mutable_text(start);
    }
    WideSet set;
    if (!decode_set(delimiters, set))
        return nullptr;
    const char* start = scan(text, set, false);
    if (start == nullptr)
        return nullptr;
    // NULL means the end of text or an invalid character; in both cases the token takes the rest
    // of the text.
    const char* end = scan(start, set, true);
    *length = static_cast<long>(end != nullptr ? end - start : std::strlen(start));
    return mutable_text(start);
}

}  // extern "C"
