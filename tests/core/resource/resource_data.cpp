/*
 * Builds resource files in memory and feeds them to the block stream in place of real files. The
 * format functions write single resources through Writer; ResourceFile collects them and lays out
 * header, bodies and index; BlockServer cuts the result into numbered blocks. While a server
 * lives, its static fetch function is installed in the stream and passes requests on through the
 * file-wide pointer current. For that reason only one server may live at a time, and it must exist
 * before a stream is opened.
 */
#include "tests/core/resource/resource_data.h"

#include <algorithm>
#include <cstring>

#include "core/resource/block_stream.h"

namespace zeb::test {

Writer& Writer::u8(unsigned value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    return *this;
}

// High byte first: 0x0153 goes out as 01 53. Bits above the lower 16 are dropped.
Writer& Writer::u16(unsigned value)
{
    return u8(value >> 8 & 0xFF).u8(value & 0xFF);
}

Writer& Writer::u32(unsigned long value)
{
    return u16(static_cast<unsigned>(value >> 16 & 0xFFFF))
        .u16(static_cast<unsigned>(value & 0xFFFF));
}

// A 16-bit count and then the bytes, with no terminator: "OK" becomes 00 02 4F 4B. The value must
// stay below 65536 bytes for the count to match.
Writer& Writer::text(const std::string& value)
{
    u16(static_cast<unsigned>(value.size()));
    bytes.insert(bytes.end(), value.begin(), value.end());
    return *this;
}

Writer& Writer::raw(const Bytes& value)
{
    bytes.insert(bytes.end(), value.begin(), value.end());
    return *this;
}

Writer& tagged(Writer& w, const std::vector<Tagged>& list)
{
    w.u16(static_cast<unsigned>(list.size()));
    for (const Tagged& t : list)
        w.u16(t.tag).text(t.text);
    return w;
}

// A count, then the entries back to back. Coordinates go out as 16-bit two's complement, so -5
// becomes FF FB.
Bytes entries(const std::vector<Entry>& list)
{
    Writer w;
    w.u16(static_cast<unsigned>(list.size()));
    for (const Entry& e : list) {
        w.u16(e.kind)
            .u16(e.id)
            .u16(static_cast<std::uint16_t>(e.x))
            .u16(static_cast<std::uint16_t>(e.y))
            .u16(static_cast<std::uint16_t>(e.width))
            .u16(static_cast<std::uint16_t>(e.height))
            .u16(e.extra_id)
            .u32(e.flags)
            .u16(e.units)
            .u16(e.font_id)
            .text(e.title);
        tagged(w, e.data);
        // These 8 bytes have no count or marker; a reader knows of them from the kind alone.
        if (e.kind == 14)
            w.u32(e.attributes).u16(e.margin).u16(e.limit);
    }
    return w.bytes;
}

namespace {

// Calls itself for submenus, which land between an item and its next sibling. The 0x10 flag
// decides, not the list: a submenu without the flag is left out, and the flag with an empty list
// writes a count of 0.
void write_menu(Writer& w, const std::vector<Item>& items)
{
    w.u16(static_cast<unsigned>(items.size()));
    for (const Item& item : items) {
        w.u16(item.tag).u16(item.key).u16(item.flags).text(item.title);
        tagged(w, item.data);
        if ((item.flags & 0x10) != 0)
            write_menu(w, item.submenu);
    }
}

}  // namespace

Bytes menu(const std::vector<Item>& items)
{
    Writer w;
    write_menu(w, items);
    return w.bytes;
}

Bytes accels(const std::vector<Accel>& list)
{
    Writer w;
    w.u16(static_cast<unsigned>(list.size()));
    for (const Accel& a : list)
        w.u16(a.tag).u16(a.key).u16(a.modifiers);
    return w.bytes;
}

Bytes font(std::uint16_t size, std::uint32_t style, const std::string& family,
           const std::string& native)
{
    Writer w;
    w.u16(size).u32(style).text(family).text(native);
    return w.bytes;
}

Bytes image(std::uint32_t flags, const std::string& file, const std::vector<Tagged>& data,
            const Bytes& pixels)
{
    Writer w;
    w.u32(flags).text(file);
    tagged(w, data);
    // The pixel count is written even when it is 0, as for an external image.
    w.u32(static_cast<unsigned long>(pixels.size())).raw(pixels);
    return w.bytes;
}

ResourceFile& ResourceFile::add(std::uint16_t type, std::uint16_t id, const Bytes& bytes)
{
    // Type in the upper half, id in the lower: string 7 gets 0x00030007. Adding the same pair
    // again replaces the earlier bytes.
    resources_[static_cast<std::uint32_t>(type) << 16 | id] = bytes;
    return *this;
}

ResourceFile& ResourceFile::add(std::uint16_t type, std::uint16_t id, const std::string& text)
{
    return add(type, id, Bytes(text.begin(), text.end()));
}

// The map yields its keys in order, so the index comes out sorted by type and then id, as a search
// by key needs, and the bodies follow the same order.
Bytes ResourceFile::bytes(std::uint32_t magic, std::uint16_t version) const
{
    Writer body;
    Writer index;
    for (const auto& [key, bytes] : resources_) {
        // Offsets count from the start of the file, past the 12 header bytes, and are taken before
        // the body is appended. "one" and "two" get 12 and 15, and the index follows at 18.
        const unsigned long offset = 12 + body.bytes.size();
        body.raw(bytes);
        index.u16(key & 0xFFFF).u16(key >> 16).u32(bytes.size()).u32(offset);
    }
    Writer file;
    file.u32(magic)
        .u16(version)
        .u16(static_cast<unsigned>(resources_.size()))
        .u32(12 + body.bytes.size())
        .raw(body.bytes)
        .raw(index.bytes);
    return file.bytes;
}

namespace {

// The fetch hook is a plain function without a context argument, so the live server has to be
// reachable from here.
BlockServer* current = nullptr;

}  // namespace

// The header text needs data's size before data is moved from. That holds because header is
// declared ahead of data_ and so is initialised first. 100 bytes with the defaults give "100 1
// 37".
BlockServer::BlockServer(Bytes data, long block_size, long first_block)
    : header(std::to_string(data.size()) + " " + std::to_string(first_block) + " " +
             std::to_string(block_size)),
      data_(std::move(data)),
      block_size_(block_size),
      first_block_(first_block)
{
    current = this;
    previous_ = zeb::res::set_block_fetch(fetch);
}

BlockServer::~BlockServer()
{
    zeb::res::set_block_fetch(previous_);
    current = nullptr;
}

BOOLEAN BlockServer::fetch(int block, char* buffer, long capacity, long* length)
{
    return current->serve(block, buffer, capacity, length);
}

// Attempts are recorded before anything can fail, so refused blocks count as fetches too. A
// refused block leaves the length at 0.
BOOLEAN BlockServer::serve(int block, char* buffer, long capacity, long* length)
{
    ++fetches;
    capacities.push_back(capacity);
    *length = 0;
    if (missing.contains(block))
        return FALSE;
    std::string bytes;
    if (block == 10000) {
        bytes = header;
    } else {
        // With first block 1 and size 37, block 3 starts at 74 and ends at the smaller of 111 and
        // 100, which gives 26 bytes.
        const long start = (block - first_block_) * block_size_;
        if (block < first_block_ || start >= static_cast<long>(data_.size()))
            return FALSE;
        const long end = std::min<long>(start + block_size_, static_cast<long>(data_.size()));
        bytes.assign(data_.begin() + start, data_.begin() + end);
        const auto cut = short_by.find(block);
        // The cut is limited to the block's size, so the subtraction cannot go below zero.
        if (cut != short_by.end())
            bytes.resize(bytes.size() - static_cast<std::size_t>(std::min<long>(
                                            cut->second, static_cast<long>(bytes.size()))));
    }
    // One byte of the capacity is kept for the terminator, so a full block of 37 needs a capacity
    // of 38; the capacity must be at least 1.
    const long n = std::min<long>(static_cast<long>(bytes.size()), capacity - 1);
    std::memcpy(buffer, bytes.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    *length = n;
    return TRUE;
}

}  // namespace zeb::test
