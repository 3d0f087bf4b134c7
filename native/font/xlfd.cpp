// X logical font description names, and the native descriptors that carry them through the
// portable layer.
#include "native/font/xlfd.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "core/error/report.h"
#include "zeb/font.h"
#include "zeb/memory.h"

namespace zeb::xlfd {
namespace {

// Appends to a fixed buffer and remembers whether everything fitted.
class Writer {
public:
    explicit Writer(std::span<char> out) : out_(out) {}

    void put(std::string_view text)
    {
        // The empty buffer is tested before the subtraction, which would wrap. One byte is kept
        // for the terminator: with "ab" in 4 bytes, "c" still fits and "cd" does not. After a
        // failure later pieces are refused too, so no name comes out with a gap.
        if (!fits_ || out_.empty() || text.size() > out_.size() - 1 - length_) {
            fits_ = false;
            return;
        }
        std::memcpy(out_.data() + length_, text.data(), text.size());
        length_ += text.size();
    }
    bool finish()
    {
        // On failure the buffer becomes an empty string, so a cut name is not left behind.
        if (!out_.empty())
            out_[fits_ ? length_ : 0] = '\0';
        return fits_ && !out_.empty();
    }

private:
    std::span<char> out_;
    std::size_t length_ = 0;
    bool fits_ = true;
};

// The position just after the nth separator (1-based), or npos.
std::size_t after_dash(std::string_view name, int n, char separator = '-')
{
    std::size_t at = 0;
    for (; n > 0; --n) {
        at = name.find(separator, at);
        if (at == std::string_view::npos)
            return at;
        ++at;
    }
    return at;
}

}  // namespace

// Field n begins after separator n + 1, because a name starts with one. In "-adobe-courier-bold"
// field 1 runs from position 7 up to 14, "courier". A field that is present but empty has a
// non-null data(), which is how the callers here tell it from a missing one.
std::string_view field(std::string_view name, int n, char separator)
{
    const std::size_t start = after_dash(name, n + 1, separator);
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = std::min(name.find(separator, start), name.size());
    return name.substr(start, end - start);
}

long number(std::string_view text)
{
    long value = 0;
    // The whole text must be consumed: "120" gives 120, while "12a", "*" and a value too large for
    // a long give -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : -1;
}

bool wildcard_fields(std::string_view name, std::span<const int> fields, std::span<char> out)
{
    Writer writer(out);
    std::size_t at = 0;
    // at is the end of the last field replaced; with fields out of order start - at would wrap.
    // For fields 0 and 2, "-a-b-c" becomes "-*-b-*". The loop stops at the first field the name
    // lacks.
    for (const int n : fields) {
        const std::string_view text = field(name, n);
        if (text.data() == nullptr)
            break;
        const auto start = static_cast<std::size_t>(text.data() - name.data());
        writer.put(name.substr(at, start - at));
        writer.put("*");
        at = start + text.size();
    }
    writer.put(name.substr(at));
    return writer.finish();
}

bool replace_field(std::string_view name, int n, std::string_view text, std::span<char> out,
                   char separator)
{
    Writer writer(out);
    const std::string_view old = field(name, n, separator);
    if (old.data() == nullptr) {
        writer.put(name);
        return writer.finish();
    }
    // old is a view into name, so its offset splits name into the parts before and after it; out
    // must not overlap name.
    const auto start = static_cast<std::size_t>(old.data() - name.data());
    writer.put(name.substr(0, start));
    writer.put(text);
    writer.put(name.substr(start + old.size()));
    return writer.finish();
}

bool sized_name(std::string_view name, long size, std::span<char> out)
{
    ZEB_REQUIRE(after_dash(name, kPointSizeField + 1) != std::string_view::npos, 0x0034A101, false);
    char digits[24];
    constexpr long kLargest = std::numeric_limits<long>::max() / 10;
    // The range is checked before multiplying, since signed overflow is undefined. A size outside
    // it leaves an empty string in out.
    const bool representable = size <= kLargest && size >= -kLargest;
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, representable ? size * 10 : 0);
    if (!representable || error != std::errc{}) {
        Writer(out).finish();
        return false;
    }
    return replace_field(name, kPointSizeField,
                         std::string_view(digits, static_cast<std::size_t>(end - digits)), out);
}

bool name_of_desc(std::string_view desc, std::span<char> out)
{
    Writer writer(out);
    if (desc.size() <= kPlatformLength) {
        writer.finish();
        return false;
    }
    writer.put(desc.substr(kPlatformLength));
    if (!writer.finish())
        return false;
    // Only the characters just written are changed, not the rest of the buffer.
    // "X1101/adobe/courier" gives "-adobe-courier"; the token is skipped by length and not
    // compared.
    std::replace(out.data(), out.data() + (desc.size() - kPlatformLength), '/', '-');
    return true;
}

}  // namespace zeb::xlfd

extern "C" {

ZEB_API char* zebk_font_XLFD_cvt(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const std::size_t length = std::strlen(name);
    // Five bytes for the token and one for the terminator: "-a-b" takes 10 bytes as "X1101/a/b".
    // The caller owns the result.
    auto* desc = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(length + 6)));
    if (desc == nullptr)
        return nullptr;
    std::memcpy(desc, zeb::xlfd::kPlatformName, zeb::xlfd::kPlatformLength);
    std::replace_copy(name, name + length, desc + zeb::xlfd::kPlatformLength, '-', '/');
    desc[length + zeb::xlfd::kPlatformLength] = '\0';
    return desc;
}

ZEB_API char* zebk_font_native_desc_cvt(const char* desc)
{
    if (desc == nullptr)
        return nullptr;
    const std::size_t length = std::strlen(desc);
    if (length <= zeb::xlfd::kPlatformLength)
        return nullptr;
    // The size counts the terminator: the 9 characters of "X1101/a/b" give 5 bytes for "-a-b".
    const std::size_t size = length - zeb::xlfd::kPlatformLength + 1;
    auto* name = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    if (name == nullptr)
        return nullptr;
    std::replace_copy(desc + zeb::xlfd::kPlatformLength, desc + length, name, '/', '-');
    name[size - 1] = '\0';
    return name;
}

}  // extern "C"
