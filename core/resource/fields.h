// Records of the resource data and the field layouts that decode them.
//
// A layout is a list of steps, each an operation and the offset in the record where
// its value goes (or, for a plain skip, the number of bytes). Numbers are big-endian; a text
// is a 16-bit length and that many bytes, and becomes a new zero-terminated text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/error/report.h"
#include "core/resource/reader.h"
#include "zeb/memory.h"

namespace zeb::furl {

constexpr MSG_ID kNoMemory = 0x01510001;
constexpr MSG_ID kNotFound = 0x01530003;
constexpr MSG_ID kNoStream = 0x01540001;
constexpr MSG_ID kReadFailed = 0x01560001;
constexpr MSG_ID kCorrupted = 0x01570001;

enum class Op : std::uint8_t {
    long32 = 0,        // 4 bytes into a long
    word = 1,          // 2 bytes into a 16-bit field
    byte = 2,          // 1 byte
    text = 3,          // a text into a new zero-terminated one
    skip = 5,          // as many bytes as the offset says
    skip_counted = 6,  // a 16-bit length and that many bytes
    skip_tagged = 7,   // a tagged-string list
    end = 8,
};

struct Step {
    Op op;
    std::uint16_t offset;
};

using Layout = std::span<const Step>;

enum class Outcome { done, corrupt, no_memory, broken_layout };

// Reports a failed decoding once; a broken layout has already been reported.
inline void report(Outcome outcome)
{
    if (outcome == Outcome::corrupt)
        ZEB_REPORT(nullptr, SEV_ERROR, kCorrupted);
    else if (outcome == Outcome::no_memory)
        ZEB_REPORT(nullptr, SEV_ERROR, kNoMemory);
}

// The bytes of one resource, read through the reader; nothing past its end.
class ResourceBytes {
public:
    explicit ResourceBytes(const IndexEntry& entry) : end_(entry.offset + entry.size) {}

    long remaining() const { return end_ - tell(); }
    bool read(void* out, long length) const
    {
        return length >= 0 && length <= remaining() && furl::read(out, length);
    }
    bool skip(long length) const
    {
        if (length < 0 || length > remaining())
            return false;
        seek(tell() + length);
        return true;
    }

private:
    long end_;
};

// Bytes already in memory.
class MemoryBytes {
public:
    explicit MemoryBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    long remaining() const { return static_cast<long>(bytes_.size() - at_); }
    bool read(void* out, long length)
    {
        if (length < 0 || length > remaining())
            return false;
        std::memcpy(out, bytes_.data() + at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return true;
    }
    bool skip(long length)
    {
        if (length < 0 || length > remaining())
            return false;
        at_ += static_cast<std::size_t>(length);
        return true;
    }

private:
    std::span<const unsigned char> bytes_;
    std::size_t at_ = 0;
};

template <typename Source>
bool read_word(Source& in, std::uint16_t& value)
{
    unsigned char b[2];
    if (!in.read(b, 2))
        return false;
    value = static_cast<std::uint16_t>(b[0] << 8 | b[1]);
    return true;
}

template <typename Source>
bool read_long(Source& in, long& value)
{
    unsigned char b[4];
    if (!in.read(b, 4))
        return false;
    value = static_cast<long>(static_cast<std::uint32_t>(b[0]) << 24 |
                              static_cast<std::uint32_t>(b[1]) << 16 |
                              static_cast<std::uint32_t>(b[2]) << 8 | b[3]);
    return true;
}

template <typename Source>
bool skip_counted(Source& in)
{
    std::uint16_t length = 0;
    return read_word(in, length) && in.skip(length);
}

template <typename Source>
bool skip_tagged(Source& in)
{
    std::uint16_t count = 0;
    if (!read_word(in, count))
        return false;
    for (std::uint16_t i = 0; i < count; ++i) {
        if (!in.skip(2) || !skip_counted(in))
            return false;
    }
    return true;
}

// A text of the data as a new zero-terminated text, its length checked before it is made.
template <typename Source>
Outcome read_text(Source& in, char*& text)
{
    std::uint16_t length = 0;
    if (!read_word(in, length) || length > in.remaining())
        return Outcome::corrupt;
    text = static_cast<char*>(zebv_mem_alloc(length + 1UL));
    if (text == nullptr)
        return Outcome::no_memory;
    if (!in.read(text, length)) {
        zebv_mem_free(text);
        text = nullptr;
        return Outcome::corrupt;
    }
    text[length] = '\0';
    return Outcome::done;
}

// Decodes one record. The record starts zeroed; on failure the texts already decoded stay in
// it for free_texts.
template <typename Source>
Outcome decode(Source& in, Layout layout, void* record)
{
    auto* base = static_cast<unsigned char*>(record);
    for (const Step& step : layout) {
        unsigned char* field = base + step.offset;
        switch (step.op) {
            case Op::long32: {
                long value = 0;
                if (!read_long(in, value))
                    return Outcome::corrupt;
                std::memcpy(field, &value, sizeof value);
                break;
            }
            case Op::word: {
                std::uint16_t value = 0;
                if (!read_word(in, value))
                    return Outcome::corrupt;
                std::memcpy(field, &value, sizeof value);
                break;
            }
            case Op::byte:
                if (!in.read(field, 1))
                    return Outcome::corrupt;
                break;
            case Op::text: {
                char* text = nullptr;
                const Outcome outcome = read_text(in, text);
                if (outcome != Outcome::done)
                    return outcome;
                std::memcpy(field, &text, sizeof text);
                break;
            }
            case Op::skip:
                if (!in.skip(step.offset))
                    return Outcome::corrupt;
                break;
            case Op::skip_counted:
                if (!skip_counted(in))
                    return Outcome::corrupt;
                break;
            case Op::skip_tagged:
                if (!skip_tagged(in))
                    return Outcome::corrupt;
                break;
            case Op::end:
                return Outcome::done;
            default:
                ZEB_REPORT(nullptr, SEV_FATAL, kCorrupted);
                return Outcome::broken_layout;
        }
    }
    ZEB_REPORT(nullptr, SEV_FATAL, kCorrupted);
    return Outcome::broken_layout;
}

// Frees the texts that the layout put into the record, and clears them.
void free_texts(Layout layout, void* record);

// The records, each with its layout.

struct HeaderFields {
    long magic;
    std::uint16_t version;
    std::uint16_t count;
    long index_offset;
};

constexpr std::size_t kIndexEntrySize = 12;

struct IndexFields {
    std::uint16_t id;
    std::uint16_t type;
    long size;
    long offset;
};

struct EntryFields {
    std::uint16_t kind;
    std::uint16_t id;
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t extra_id;  // a window's menu bar, an icon control's icon
    long flags;
    std::uint16_t units;
    std::uint16_t font_id;  // a text edit's font
    char* title;
};

// The least an entry takes: its fixed fields, an empty title and an empty tagged list.
constexpr long kEntryMinimum = 26;
constexpr std::uint16_t kTextEditKind = 14;

struct TailFields {
    long attributes;
    std::uint16_t margin;
    std::uint16_t limit;
};

struct ItemFields {
    std::uint16_t tag;
    std::uint16_t key;
    std::uint16_t flags;
    char* title;
};

constexpr long kItemMinimum = 10;
// Menus nested deeper than this are taken for corrupt data, not followed.
constexpr int kMaxMenuDepth = 32;
constexpr std::uint16_t kItemHasSubmenu = 0x10;

struct AccelFields {
    std::uint16_t tag;
    std::uint16_t key;
    std::uint16_t modifiers;
};

constexpr long kAccelSize = 6;

struct FontFields {
    std::uint16_t size;
    long style;
    char* family;
    char* native;
};

struct ImageFields {
    long flags;
    char* filename;
};

struct TagFields {
    std::uint16_t tag;
};

#define ZEB_FIELD(op, record, field)                                \
    Step                                                            \
    {                                                               \
        Op::op, static_cast<std::uint16_t>(offsetof(record, field)) \
    }

constexpr Step kHeaderLayout[] = {
    ZEB_FIELD(long32, HeaderFields, magic),
    ZEB_FIELD(word, HeaderFields, version),
    ZEB_FIELD(word, HeaderFields, count),
    ZEB_FIELD(long32, HeaderFields, index_offset),
    {Op::end, 0},
};

constexpr Step kIndexLayout[] = {
    ZEB_FIELD(word, IndexFields, id),
    ZEB_FIELD(word, IndexFields, type),
    ZEB_FIELD(long32, IndexFields, size),
    ZEB_FIELD(long32, IndexFields, offset),
    {Op::end, 0},
};

constexpr Step kEntryLayout[] = {
    ZEB_FIELD(word, EntryFields, kind),
    ZEB_FIELD(word, EntryFields, id),
    ZEB_FIELD(word, EntryFields, x),
    ZEB_FIELD(word, EntryFields, y),
    ZEB_FIELD(word, EntryFields, width),
    ZEB_FIELD(word, EntryFields, height),
    ZEB_FIELD(word, EntryFields, extra_id),
    ZEB_FIELD(long32, EntryFields, flags),
    ZEB_FIELD(word, EntryFields, units),
    ZEB_FIELD(word, EntryFields, font_id),
    ZEB_FIELD(text, EntryFields, title),
    {Op::skip_tagged, 0},
    {Op::end, 0},
};

// Kind and id only; the tagged list after the title is left to the caller.
constexpr Step kEntryScanLayout[] = {
    ZEB_FIELD(word, EntryFields, kind),
    ZEB_FIELD(word, EntryFields, id),
    {Op::skip, 18},
    {Op::skip_counted, 0},
    {Op::end, 0},
};

constexpr Step kTailLayout[] = {
    ZEB_FIELD(long32, TailFields, attributes),
    ZEB_FIELD(word, TailFields, margin),
    ZEB_FIELD(word, TailFields, limit),
    {Op::end, 0},
};

constexpr Step kTailSkipLayout[] = {{Op::skip, 8}, {Op::end, 0}};

constexpr Step kItemLayout[] = {
    ZEB_FIELD(word, ItemFields, tag),
    ZEB_FIELD(word, ItemFields, key),
    ZEB_FIELD(word, ItemFields, flags),
    ZEB_FIELD(text, ItemFields, title),
    {Op::skip_tagged, 0},
    {Op::end, 0},
};

// Tag and flags only; the tagged list after the title is left to the caller.
constexpr Step kItemScanLayout[] = {
    ZEB_FIELD(word, ItemFields, tag),
    {Op::skip, 2},
    ZEB_FIELD(word, ItemFields, flags),
    {Op::skip_counted, 0},
    {Op::end, 0},
};

constexpr Step kAccelLayout[] = {
    ZEB_FIELD(word, AccelFields, tag),
    ZEB_FIELD(word, AccelFields, key),
    ZEB_FIELD(word, AccelFields, modifiers),
    {Op::end, 0},
};

constexpr Step kFontLayout[] = {
    ZEB_FIELD(word, FontFields, size),
    ZEB_FIELD(long32, FontFields, style),
    ZEB_FIELD(text, FontFields, family),
    ZEB_FIELD(text, FontFields, native),
    {Op::end, 0},
};

// Flags and file name; the tagged list that follows is the image's user data.
constexpr Step kImageLayout[] = {
    ZEB_FIELD(long32, ImageFields, flags),
    ZEB_FIELD(text, ImageFields, filename),
    {Op::end, 0},
};

constexpr Step kImageScanLayout[] = {{Op::skip, 4}, {Op::skip_counted, 0}, {Op::end, 0}};

// One entry of a tagged-string list up to its text.
constexpr Step kTagLayout[] = {ZEB_FIELD(word, TagFields, tag), {Op::end, 0}};

#undef ZEB_FIELD

}  // namespace zeb::furl
