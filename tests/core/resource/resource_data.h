// Resource data written for the tests, from the format the reader reads, and served as the raw
// blocks of a block stream in place of the UID files.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "zeb/types.h"

namespace zeb::test {

using Bytes = std::vector<unsigned char>;

// Big-endian numbers, counted strings and tagged-string lists.
struct Writer {
    Bytes bytes;

    Writer& u8(unsigned value);
    Writer& u16(unsigned value);
    Writer& u32(unsigned long value);
    Writer& text(const std::string& value);
    Writer& raw(const Bytes& value);
};

struct Tagged {
    std::uint16_t tag;
    std::string text;
};

Writer& tagged(Writer& w, const std::vector<Tagged>& list);

// One entry of a window or dialog resource.
struct Entry {
    std::uint16_t kind = 0;
    std::uint16_t id = 0;
    std::int16_t x = 0, y = 0, width = 0, height = 0;
    std::uint16_t extra_id = 0;  // menu bar of a window, icon of an icon control
    std::uint32_t flags = 0;
    std::uint16_t units = 0;
    std::uint16_t font_id = 0;
    std::string title;
    std::vector<Tagged> data;
    // Text edits (kind 14) only.
    std::uint32_t attributes = 0;
    std::uint16_t margin = 0;
    std::uint16_t limit = 0;
};

struct Item {
    std::uint16_t tag = 0;
    std::uint16_t key = 0;
    std::uint16_t flags = 0;  // 0x10 writes the submenu after the item
    std::string title;
    std::vector<Tagged> data;
    std::vector<Item> submenu;
};

struct Accel {
    std::uint16_t tag, key, modifiers;
};

Bytes entries(const std::vector<Entry>& list);
Bytes menu(const std::vector<Item>& items);
Bytes accels(const std::vector<Accel>& list);
Bytes font(std::uint16_t size, std::uint32_t style, const std::string& family,
           const std::string& native);
Bytes image(std::uint32_t flags, const std::string& file, const std::vector<Tagged>& data,
            const Bytes& pixels);

// Resource types.
constexpr std::uint16_t kMenu = 0, kDialog = 1, kAccels = 2, kString = 3, kRaw = 4, kWindow = 5,
                        kFont = 6, kImage = 7;

// A whole file: header, the resources in order of addition, then the index sorted by type
// and id.
class ResourceFile {
public:
    ResourceFile& add(std::uint16_t type, std::uint16_t id, const Bytes& bytes);
    ResourceFile& add(std::uint16_t type, std::uint16_t id, const std::string& text);
    Bytes bytes(std::uint32_t magic = 0xDEADC0DE, std::uint16_t version = 4) const;

private:
    std::map<std::uint32_t, Bytes> resources_;  // by type << 16 | id
};

// Serves data as raw blocks while it lives: block 10000 holds the header text, blocks
// first, first + 1, ... the data. Records what is fetched.
class BlockServer {
public:
    explicit BlockServer(Bytes data, long block_size = 37, long first_block = 1);
    ~BlockServer();
    BlockServer(const BlockServer&) = delete;
    BlockServer& operator=(const BlockServer&) = delete;

    std::string header;            // the text of block 10000; set from the data at first
    std::set<int> missing;         // blocks that the server does not have
    std::map<int, long> short_by;  // blocks served that many bytes short
    long fetches = 0;
    std::vector<long> capacities;  // the capacity given with each fetch

private:
    static BOOLEAN fetch(int block, char* buffer, long capacity, long* length);
    BOOLEAN serve(int block, char* buffer, long capacity, long* length);

    Bytes data_;
    long block_size_;
    long first_block_;
    BOOLEAN (*previous_)(int, char*, long, long*);
};

}  // namespace zeb::test
