// X logical font description names, and the native descriptors that carry them through the
// portable layer.
#include "native/font/xlfd.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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
        if (!fits_ || out_.empty() || text.size() > out_.size() - 1 - length_) {
            fits_ = false;
            return;
        }
        std::memcpy(out_.data() + length_, text.data(), text.size());
        length_ += text.size();
    }
    bool finish()
    {
        if (!out_.empty())
            out_[fits_ ? length_ : 0] = '\0';
        return fits_ && !out_.empty();
    }

private:
    std::span<char> out_;
    std::size_t length_ = 0;
    bool fits_ = true;
};

// The position just after the nth '-' (1-based), or npos.
std::size_t after_dash(std::string_view name, int n)
{
    std::size_t at = 0;
    for (; n > 0; --n) {
        at = name.find('-', at);
        if (at == std::string_view::npos)
            return at;
        ++at;
    }
    return at;
}

}  // namespace

std::string_view field(std::string_view name, int n)
{
    const std::size_t start = after_dash(name, n + 1);
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = std::min(name.find('-', start), name.size());
    return name.substr(start, end - start);
}

long number(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : -1;
}

bool wildcard_fields(std::string_view name, std::span<const int> fields, std::span<char> out)
{
    Writer writer(out);
    std::size_t at = 0;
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

bool sized_name(std::string_view name, long size, std::span<char> out)
{
    const std::size_t start = after_dash(name, 8);
    ZEB_REQUIRE(start != std::string_view::npos, 0x0034A101, false);
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, size * 10);
    Writer writer(out);
    writer.put(name.substr(0, start));
    writer.put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    writer.put(name.substr(std::min(start + 1, name.size())));
    return error == std::errc{} && writer.finish();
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
    const std::size_t size = length - zeb::xlfd::kPlatformLength + 1;
    auto* name = static_cast<char*>(zebv_mem_alloc(static_cast<unsigned long>(size)));
    if (name == nullptr)
        return nullptr;
    std::replace_copy(desc + zeb::xlfd::kPlatformLength, desc + length, name, '/', '-');
    name[size - 1] = '\0';
    return name;
}

}  // extern "C"
