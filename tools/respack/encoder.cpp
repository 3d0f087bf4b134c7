/*
 * Lays out the resource data in one pass: a 12-byte header with two placeholders, the resources
 * kind by kind, then the index. put_all calls the writer for a kind on each resource and notes its
 * type, id, size and offset in the index entries, which encode sorts, writes and pads. Only then
 * are the count and the index offset known, and they are patched into the header. The put
 * functions write fields without names or padding, so their order is the format and a reader must
 * follow it exactly.
 */
#include "tools/respack/encoder.h"

#include <algorithm>
#include <functional>

#include "tools/respack/byte_writer.h"
#include "tools/respack/keys.h"

namespace respack {
namespace {

constexpr std::uint16_t kItemDisabled = 0x1;
constexpr std::uint16_t kItemCheckable = 0x2;
constexpr std::uint16_t kItemChecked = 0x4;
constexpr std::uint16_t kItemSeparator = 0x8;
constexpr std::uint16_t kItemSubmenu = 0x10;

constexpr std::uint32_t kImageExternal = 0x1;

struct IndexEntry {
    ResourceType type;
    std::uint16_t id;
    std::uint32_t size;
    std::uint32_t offset;
};

// The casts keep the low 16 bits, so a coordinate of -1 goes out as FFFF.
void put_entry(ByteWriter& out, const Entry& e)
{
    out.u16(e.kind);
    out.u16(e.id);
    out.u16(static_cast<std::uint16_t>(e.x));
    out.u16(static_cast<std::uint16_t>(e.y));
    out.u16(static_cast<std::uint16_t>(e.width));
    out.u16(static_cast<std::uint16_t>(e.height));
    out.u16(e.reference);
    out.u32(e.flags);
    out.u16(e.units);
    out.u16(e.font);
    out.text(e.title);
    out.tagged(e.data);
    // Nothing written here marks these three fields as present, so a reader must conclude it from
    // the fields before them.
    if (e.text_edit) {
        out.u32(e.attributes);
        out.u16(e.margin);
        out.u16(e.limit);
    }
}

void put_layout(ByteWriter& out, const Layout& layout)
{
    out.u16(static_cast<std::uint16_t>(layout.entries.size()));
    for (const Entry& e : layout.entries)
        put_entry(out, e);
}

// Writes a menu depth first: the count, then each item with its whole submenu directly behind it.
// The submenu flag tells a reader that another counted list follows, so an empty cascade still
// writes a count of 0. Flags add up: a disabled, checked item has 0x1 | 0x4 = 0x5.
void put_items(ByteWriter& out, const std::vector<MenuItem>& items)
{
    out.u16(static_cast<std::uint16_t>(items.size()));
    for (const MenuItem& item : items) {
        std::uint16_t flags = 0;
        if (item.disabled)
            flags |= kItemDisabled;
        if (item.checkable)
            flags |= kItemCheckable;
        if (item.checked)
            flags |= kItemChecked;
        if (item.separator)
            flags |= kItemSeparator;
        if (item.cascade)
            flags |= kItemSubmenu;
        out.u16(item.tag);
        out.u16(item.mnemonic);
        out.u16(flags);
        out.text(item.title);
        out.tagged(item.data);
        if (item.cascade)
            put_items(out, item.submenu);
    }
}

void put_accelerators(ByteWriter& out, const AcceleratorTable& table)
{
    out.u16(static_cast<std::uint16_t>(table.entries.size()));
    for (const Accelerator& a : table.entries) {
        out.u16(a.tag);
        out.u16(a.key.code);
        // The modifier bits used in memory are translated to those of the file, so the format does
        // not depend on the ACCEL_ values.
        out.u16(file_modifiers(a.key.modifiers));
    }
}

void put_font(ByteWriter& out, const Font& font)
{
    out.u16(font.size);
    out.u32(font.style);
    out.text(font.family);
    out.text(font.native);
}

void put_image(ByteWriter& out, const Image& image)
{
    out.u32(image.external ? kImageExternal : 0);
    out.text(image.file_name);
    out.tagged(image.data);
    out.u32(static_cast<std::uint32_t>(image.bytes.size()));
    out.raw(image.bytes);
}

// Writes every resource of one kind and notes where each went.
template <typename Resource>
void put_all(ByteWriter& out, std::vector<IndexEntry>& index, ResourceType type,
             const std::vector<Resource>& resources,
             const std::function<void(ByteWriter&, const Resource&)>& put)
{
    for (const Resource& r : resources) {
        // Offsets count from the start of the data, header included, so the first resource lies at
        // 12.
        const std::size_t start = out.size();
        put(out, r);
        index.push_back({type, r.id, static_cast<std::uint32_t>(out.size() - start),
                         static_cast<std::uint32_t>(start)});
    }
}

}  // namespace

std::vector<std::uint8_t> encode(const Description& d)
{
    ByteWriter out;
    out.u32(kMagic);
    out.u16(kVersion);
    out.u16(0);  // resource count, known at the end
    out.u32(0);  // index offset, likewise

    std::vector<IndexEntry> index;
    using T = ResourceType;
    // The resource type is named in each call because it cannot be deduced from a lambda through
    // std::function.
    put_all<Menu>(out, index, T::menu, d.menus,
                  [](ByteWriter& w, const Menu& m) { put_items(w, m.items); });
    put_all<Layout>(out, index, T::dialog, d.dialogs, put_layout);
    put_all<AcceleratorTable>(out, index, T::accelerators, d.accelerators, put_accelerators);
    put_all<Blob>(out, index, T::string, d.strings,
                  [](ByteWriter& w, const Blob& b) { w.raw(b.bytes); });
    put_all<Blob>(out, index, T::raw, d.raw, [](ByteWriter& w, const Blob& b) { w.raw(b.bytes); });
    put_all<Layout>(out, index, T::window, d.windows, put_layout);
    put_all<Font>(out, index, T::font, d.fonts, put_font);
    put_all<Image>(out, index, T::image, d.images, put_image);

    // Resources stay where they were written; only the index is ordered, and each entry carries
    // its own offset.
    std::sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return a.type != b.type ? a.type < b.type : a.id < b.id;
    });

    const std::size_t index_offset = out.size();
    for (const IndexEntry& e : index) {
        out.u16(e.id);
        out.u16(static_cast<std::uint16_t>(e.type));
        out.u32(e.size);
        out.u32(e.offset);
    }
    // Rounds up to whole pages: 3 entries give (3 + 255) / 256 = 1 page and 253 * 12 = 3036 zero
    // bytes. 256 entries need no padding, and an empty index has no page at all.
    const std::size_t pages = (index.size() + kIndexPage - 1) / kIndexPage;
    out.zeros((pages * kIndexPage - index.size()) * kIndexEntrySize);

    // Position 6 follows the 4-byte magic and the 2-byte version, and 8 follows the count. The
    // count leaves out the padding entries.
    out.patch16(6, static_cast<std::uint16_t>(index.size()));
    out.patch32(8, static_cast<std::uint32_t>(index_offset));
    return out.take();
}

}  // namespace respack
