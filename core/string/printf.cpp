// Formatting with numbered arguments.
//
// A format whose first conversion names no position is an ordinary one and goes to the system
// library whole. A numbered format never does: each of its conversions is formatted alone,
// with the position taken out and its own argument, so the system library never sees a
// position and never reads an argument that is not there.
#include "core/string/printf.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "core/error/report.h"
#include "zeb/str.h"

namespace {

constexpr MSG_ID kIllegalFormat = 0x0159000A;
constexpr int kMaxPositions = 9;
// Longer conversions are no format a person writes; they are refused like any illegal one.
constexpr std::size_t kMaxConversion = 64;
// So are wider fields and longer precisions: no message needs them, and the system library
// takes seconds to pad a field of a billion characters even when it writes none of them.
constexpr long kMaxField = 9999;
// The destination of the unbounded forms is as large as the caller says it is.
constexpr std::size_t kUnbounded = INT_MAX;

// What a conversion takes from the argument list; none for "%%" and whatever the formatter
// does not understand.
enum class Value : unsigned char {
    none,
    int_value,  // also a short, which the conversion's "h" cuts back
    long_value,
    long_long,
    wide_char,
    double_value,
    long_double,
    pointer,  // a text or a pointer
};

struct TypeRow {
    char type;
    Value plain;
    Value h;
    Value l;
    Value big_l;
};

constexpr TypeRow kTypes[] = {
    {'d', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'i', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'u', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'o', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'x', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'X', Value::int_value, Value::int_value, Value::long_value, Value::long_long},
    {'c', Value::int_value, Value::int_value, Value::wide_char, Value::wide_char},
    {'f', Value::double_value, Value::none, Value::double_value, Value::long_double},
    {'e', Value::double_value, Value::none, Value::double_value, Value::long_double},
    {'E', Value::double_value, Value::none, Value::double_value, Value::long_double},
    {'g', Value::double_value, Value::none, Value::double_value, Value::long_double},
    {'G', Value::double_value, Value::none, Value::double_value, Value::long_double},
    {'s', Value::pointer, Value::pointer, Value::pointer, Value::pointer},
    {'p', Value::pointer, Value::pointer, Value::pointer, Value::pointer},
};

constexpr std::string_view kFlagsWidthPrecision = "-+ #.0123456789";

bool is_in(std::string_view set, char c)
{
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// One conversion as the formatter reads it: "%", an optional position digit and "$", flags,
// width and precision, an optional "h", "l" or "L", and the type.
struct Conversion {
    std::size_t length = 1;  // bytes from the "%" through the type
    int position = 0;        // 1 to 9, or 0 without one
    Value value = Value::none;
    bool percent = false;  // "%%"
};

Conversion read_conversion(const char* at)
{
    Conversion conversion;
    if (at[1] == '%') {
        conversion.length = 2;
        conversion.percent = true;
        return conversion;
    }
    std::size_t i = 1;
    int position = 0;
    if (at[1] >= '1' && at[1] <= '9' && at[2] == '$') {
        position = at[1] - '0';
        i = 3;
    }
    while (is_in(kFlagsWidthPrecision, at[i]))
        ++i;
    const char size = is_in("hlL", at[i]) ? at[i++] : '\0';
    for (const TypeRow& row : kTypes) {
        if (row.type != at[i])
            continue;
        conversion.value = size == 'h'   ? row.h
                           : size == 'l' ? row.l
                           : size == 'L' ? row.big_l
                                         : row.plain;
        if (conversion.value != Value::none) {
            conversion.length = i + 1;
            conversion.position = position;
        }
        break;
    }
    return conversion;
}

// Whether every number in the conversion (its position, width and precision) is at most
// kMaxField.
bool modest_fields(const char* conversion, std::size_t length)
{
    long value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = conversion[i];
        value = c >= '0' && c <= '9' ? value * 10 + (c - '0') : 0;
        if (value > kMaxField)
            return false;
    }
    return true;
}

// The bytes of the character at text; a byte that does not decode is a character of its own.
std::size_t char_bytes(const char* text)
{
    const long bytes = zebv_str_get_n_char_size(text, 1);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
}

const char* first_conversion(const char* format)
{
    const char* p = format;
    while (*p != '\0') {
        if (*p != '%') {
            p += char_bytes(p);
            continue;
        }
        const Conversion conversion = read_conversion(p);
        if (conversion.value != Value::none)
            return p;
        p += conversion.percent ? 2 : 1;
    }
    return nullptr;
}

// Whether the system library would read the format as one with numbered arguments ("%10$s",
// "%*2$d"). It reads these with arguments the caller never passed, or aborts.
bool system_sees_positions(const char* format)
{
    constexpr std::string_view kSpecification = "-+ #0'I123456789.*$hlLqjzZt";
    for (const char* p = std::strchr(format, '%'); p != nullptr; p = std::strchr(p, '%')) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        for (; is_in(kSpecification, *p); ++p) {
            if (*p == '$')
                return true;
        }
    }
    return false;
}

union Argument {
    int int_value;
    long long_value;
    long long long_long;
    wint_t wide_char;
    double double_value;
    long double long_double;
    const void* pointer;
};

Argument fetch(Value value, va_list* arguments)
{
    Argument argument{};
    switch (value) {
        case Value::none:
            break;
        case Value::int_value:
            argument.int_value = va_arg(*arguments, int);
            break;
        case Value::long_value:
            argument.long_value = va_arg(*arguments, long);
            break;
        case Value::long_long:
            argument.long_long = va_arg(*arguments, long long);
            break;
        case Value::wide_char:
            argument.wide_char = va_arg(*arguments, wint_t);
            break;
        case Value::double_value:
            argument.double_value = va_arg(*arguments, double);
            break;
        case Value::long_double:
            argument.long_double = va_arg(*arguments, long double);
            break;
        case Value::pointer:
            argument.pointer = va_arg(*arguments, const void*);
            break;
    }
    return argument;
}

// The system library's formatting of one conversion that the formatter has read and checked,
// with the argument of the type that conversion takes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
int format_one(char* out, std::size_t room, const char* conversion, Value value,
               const Argument& argument)
{
    switch (value) {
        case Value::none:
            break;
        case Value::int_value:
            return std::snprintf(out, room, conversion, argument.int_value);
        case Value::long_value:
            return std::snprintf(out, room, conversion, argument.long_value);
        case Value::long_long:
            return std::snprintf(out, room, conversion, argument.long_long);
        case Value::wide_char:
            return std::snprintf(out, room, conversion, argument.wide_char);
        case Value::double_value:
            return std::snprintf(out, room, conversion, argument.double_value);
        case Value::long_double:
            return std::snprintf(out, room, conversion, argument.long_double);
        case Value::pointer:
            return std::snprintf(out, room, conversion, argument.pointer);
    }
    return -1;
}
#pragma GCC diagnostic pop

// Output into a buffer of fixed capacity. It never writes past the capacity, keeps what it
// wrote terminated, and counts the length of everything it was given.
class Sink {
public:
    Sink(char* data, std::size_t capacity) : data_(data), capacity_(capacity)
    {
        if (capacity_ > 0)
            data_[0] = '\0';
    }

    void put(const char* bytes, std::size_t count)
    {
        if (capacity_ > 0) {
            const std::size_t at = written();
            const std::size_t fits = std::min(count, capacity_ - 1 - at);
            std::memcpy(data_ + at, bytes, fits);
            data_[at + fits] = '\0';
        }
        length_ += count;
    }

    bool put_conversion(const char* conversion, Value value, const Argument& argument)
    {
        const std::size_t at = written();
        char* out = capacity_ > 0 ? data_ + at : nullptr;
        const int count = format_one(out, capacity_ - at, conversion, value, argument);
        if (count < 0)
            return false;
        length_ += static_cast<std::size_t>(count);
        return true;
    }

    std::size_t length() const { return length_; }

private:
    std::size_t written() const { return capacity_ > 0 ? std::min(length_, capacity_ - 1) : 0; }

    char* data_;
    std::size_t capacity_;
    std::size_t length_ = 0;
};

// A numbered conversion and the literal text that follows it up to the next one.
struct Piece {
    const char* conversion{};
    Conversion read;
    const char* text_end{};
};

struct Layout {
    Piece pieces[kMaxPositions];
    int count = 0;
};

// Cuts a numbered format into its pieces, from its first conversion on. False when the
// format is refused: a conversion without a position or beyond the ninth, a position that
// leaves one of 1 to n unused, a conversion between them that takes no argument of its own
// ("%n", "%*d"), which the system library would feed from nothing, or a field too wide.
bool lay_out(const char* first, Layout& layout)
{
    const char* p = first;
    while (*p != '\0') {
        if (*p != '%') {
            p += char_bytes(p);
            continue;
        }
        const Conversion conversion = read_conversion(p);
        if (conversion.percent) {
            p += 2;
            continue;
        }
        if (conversion.value == Value::none || conversion.position == 0 ||
            layout.count == kMaxPositions || !modest_fields(p, conversion.length))
            return false;
        if (layout.count > 0)
            layout.pieces[layout.count - 1].text_end = p;
        layout.pieces[layout.count++] = {p, conversion, nullptr};
        p += conversion.length;
    }
    layout.pieces[layout.count - 1].text_end = p;

    bool used[kMaxPositions + 1] = {};
    for (int i = 0; i < layout.count; ++i)
        used[layout.pieces[i].read.position] = true;
    for (int position = 1; position <= layout.count; ++position) {
        if (!used[position])
            return false;
    }
    return true;
}

// The conversion of a piece without its position, as a format of its own.
bool unnumbered(const Piece& piece, char (&out)[kMaxConversion])
{
    const std::size_t skip = piece.read.position != 0 ? 3 : 1;
    const std::size_t rest = piece.read.length - skip;
    if (rest + 2 > kMaxConversion)
        return false;
    out[0] = '%';
    std::memcpy(out + 1, piece.conversion + skip, rest);
    out[rest + 1] = '\0';
    return true;
}

// Literal text after a conversion, where the only "%" left are the pairs of "%%".
void put_literal(Sink& sink, const char* begin, const char* end)
{
    const char* run = begin;
    const char* p = begin;
    while (p < end) {
        if (*p == '%') {
            sink.put(run, static_cast<std::size_t>(p - run) + 1);
            p += 2;
            run = p;
        } else {
            p += char_bytes(p);
        }
    }
    if (run < end)
        sink.put(run, static_cast<std::size_t>(end - run));
}

int refuse(char* destination, std::size_t capacity)
{
    if (capacity > 0)
        destination[0] = '\0';
    ZEB_REPORT(nullptr, SEV_WARNING, kIllegalFormat);
    return -1;
}

int format_numbered(char* destination, std::size_t capacity, const char* format, const char* first,
                    va_list* arguments)
{
    Layout layout;
    if (!lay_out(first, layout))
        return refuse(destination, capacity);

    char conversions[kMaxPositions][kMaxConversion];
    for (int i = 0; i < layout.count; ++i) {
        if (!unnumbered(layout.pieces[i], conversions[i]))
            return refuse(destination, capacity);
    }

    // Arguments come off the list in the order of their positions, whatever the order of the
    // conversions in the text.
    Argument values[kMaxPositions + 1]{};
    for (int position = 1; position <= layout.count; ++position) {
        for (int i = 0; i < layout.count; ++i) {
            if (layout.pieces[i].read.position == position)
                values[position] = fetch(layout.pieces[i].read.value, arguments);
        }
    }

    Sink sink(destination, capacity);
    sink.put(format, static_cast<std::size_t>(first - format));
    for (int i = 0; i < layout.count; ++i) {
        const Piece& piece = layout.pieces[i];
        if (!sink.put_conversion(conversions[i], piece.read.value, values[piece.read.position]))
            return refuse(destination, capacity);
        put_literal(sink, piece.conversion + piece.read.length, piece.text_end);
    }
    if (sink.length() > static_cast<std::size_t>(INT_MAX))
        return refuse(destination, capacity);
    return static_cast<int>(sink.length());
}

int formatted_length(int length)
{
    return length < 0 ? 0 : length;
}

}  // namespace

extern "C" {

int zebvi_printf_bounded(char* destination, std::size_t capacity, const char* format,
                         va_list arguments)
{
    if (format == nullptr || (destination == nullptr && capacity > 0))
        return refuse(destination, 0);

    const char* first = first_conversion(format);
    if (first == nullptr || read_conversion(first).position == 0) {
        if (system_sees_positions(format))
            return refuse(destination, capacity);
        const int length = std::vsnprintf(destination, capacity, format, arguments);
        return length < 0 ? refuse(destination, capacity) : length;
    }

    va_list copy;
    va_copy(copy, arguments);
    const int length = format_numbered(destination, capacity, format, first, &copy);
    va_end(copy);
    return length;
}

ZEB_API int zebv_str_vsprintf(char* destination, const char* format, va_list arguments)
{
    return formatted_length(zebvi_printf_bounded(destination, kUnbounded, format, arguments));
}

ZEB_API int zebv_str_sprintf(char* destination, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = zebvi_printf_bounded(destination, kUnbounded, format, arguments);
    va_end(arguments);
    return formatted_length(length);
}

}  // extern "C"
