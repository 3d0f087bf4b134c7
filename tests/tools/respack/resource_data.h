// A small reader of the portable resource data, kept apart from the toolkit's own, to check
// what the resource compiler writes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zeb::test {

// Big-endian reads within a byte range; a read past the end sets failed and yields zeros.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint16_t u16();
    std::uint32_t u32();
    std::string text();  // 16-bit length, then the bytes
    std::vector<std::uint8_t> bytes(std::size_t n);
    bool failed() const { return failed_; }
    bool at_end() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

struct IndexEntry {
    std::uint16_t id;
    std::uint16_t type;
    std::uint32_t size;
    std::uint32_t offset;
};

struct ResourceData {
    std::uint32_t magic = 0;
    std::uint16_t version = 0;
    std::uint32_t index_offset = 0;
    std::vector<IndexEntry> index;
    std::vector<std::uint8_t> bytes;  // the whole data

    // The bytes of a resource, or nullopt when the index has none of that type and id.
    std::optional<std::vector<std::uint8_t>> find(std::uint16_t type, std::uint16_t id) const;
};

// Reads the header and index; nullopt when they do not fit in the bytes.
std::optional<ResourceData> parse_resource_data(std::vector<std::uint8_t> bytes);

struct TaggedText {
    std::uint16_t tag;
    std::string text;
    bool operator==(const TaggedText&) const = default;
};

// A window, dialog or control entry with its flags converted to the toolkit's bits, the way
// the toolkit reads it.
struct Entry {
    int type = 0;  // W_ or WC_ type; 23 for a text edit
    int x = 0, y = 0, width = 0, height = 0;
    int id = 0;
    int reference = 0;  // menu bar or icon
    long flags = 0;     // toolkit bits by type; text edits: attributes
    int units = 0;
    int font = 0;
    int margin = 0, limit = 0;
    std::string title;
    std::vector<TaggedText> data;
};

std::optional<std::vector<Entry>> decode_layout(std::span<const std::uint8_t> bytes);

struct MenuItem {
    int tag = 0;
    int mnemonic = 0;
    bool enabled = false, checkable = false, checked = false, separator = false;
    std::string title;
    std::vector<TaggedText> data;
    std::vector<MenuItem> submenu;
    bool has_submenu = false;
};

std::optional<std::vector<MenuItem>> decode_menu(std::span<const std::uint8_t> bytes);

// {menu tag, key, modifiers as the toolkit's ACCEL_ bits}.
struct Accelerator {
    int tag, key, modifiers;
    bool operator==(const Accelerator&) const = default;
};
std::optional<std::vector<Accelerator>> decode_accelerators(std::span<const std::uint8_t> bytes);

}  // namespace zeb::test
